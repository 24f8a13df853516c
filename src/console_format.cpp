#include "console_format.h"

#include <charconv>

namespace {

// Room for the longest of the three forms: a 64-bit pointer in hexadecimal
// with its 0x, or a float such as -1.17549e-38.
constexpr int kMaxFormatted = 32;

// Writes value from first on as printf does with "%.6g", which is what the
// stream's default float format is defined as. Returns the end.
char* formatgeneral(char* first, float value) {
  return std::to_chars(first, first + kMaxFormatted, value,
                       std::chars_format::general, 6)
      .ptr;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, General number) {
  char text[kMaxFormatted];
  return out.write(text, formatgeneral(text, number.value) - text);
}

void appendint(std::string* text, std::int32_t value) {
  char digits[kMaxFormatted];
  text->append(digits,
               std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void appendfloat(std::string* text, float value) {
  char digits[kMaxFormatted];
  text->append(digits, formatgeneral(digits, value));
}

void appendlink(std::string* text, const void* link) {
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
