#include "console_format.h"

#include <charconv>

std::ostream& operator<<(std::ostream& out, General number) {
  // std::to_chars with a precision prints as printf does with "%.6g", which
  // is what the stream's default float format is defined as.
  char text[32];
  const std::to_chars_result end = std::to_chars(
      text, text + sizeof text, number.value, std::chars_format::general, 6);
  return out.write(text, end.ptr - text);
}
