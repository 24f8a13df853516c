#include "console_format.h"

#include <charconv>

namespace {

// Room for the longest of the three forms: a 64-bit pointer in hexadecimal,
// or a float such as -1.17549e-38.
constexpr int kMaxFormatted = 32;

}  // namespace

void append_int(std::string* text, std::int32_t value) {
  char digits[kMaxFormatted];
  text->append(digits,
               std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void append_float(std::string* text, float value) {
  char digits[kMaxFormatted];
  text->append(digits, std::to_chars(digits, digits + sizeof digits, value,
                                     std::chars_format::general, 6)
                           .ptr);
}

void append_link(std::string* text, const void* link) {
  if (link == nullptr) {
    *text += '0';
    return;
  }
  char digits[kMaxFormatted];
  const auto address = reinterpret_cast<std::uintptr_t>(link);
  *text += "0x";
  text->append(digits,
               std::to_chars(digits, digits + sizeof digits, address, 16).ptr);
}
