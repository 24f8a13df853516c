/*
 * Writes numbers and pointers with std::to_chars straight into the caller's buffer, adding no
 * terminating null, so the returned end is the only mark of the text's length.
 */
#include "console_format.h"

#include <charconv>
#include <cstdint>

char* format_int(char* out, std::int32_t value) {
  return std::to_chars(out, out + kMaxFormatted, value).ptr;
}

char* format_float(char* out, float value) {
  // Six significant digits: 1234567 becomes 1.23457e+06.
  return std::to_chars(out, out + kMaxFormatted, value,
                       std::chars_format::general, 6)
      .ptr;
}

char* format_link(char* out, const void* link) {
  if (link == nullptr) {
    *out = '0';
    return out + 1;
  }
  out[0] = '0';
  out[1] = 'x';
  const auto address = reinterpret_cast<std::uintptr_t>(link);
  return std::to_chars(out + 2, out + kMaxFormatted, address, 16).ptr;
}
