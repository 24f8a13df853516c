#include "number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Whether c may stand in a spelling that "%f" reads: digits, signs, the
// point, and the letters of hexadecimal numbers, exponents, "nan", "inf"
// and "infinity". Not 'R', so that one price ends before a next 'R'.
bool may_spell_float(char c) {
  return (c != '\0' && std::strchr("abcdefinptxy", c | 0x20) != nullptr) ||
         is_digit(c) || c == '+' || c == '-' || c == '.';
}

}  // namespace

std::size_t scan_whole(std::string_view text, std::int32_t* value,
                       bool* out_of_range) {
  const std::size_t sign = sign_of(text);
  if (sign == text.size() || !is_digit(text[sign])) return 0;
  // from_chars takes a '-' but no '+'.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  std::int32_t number = 0;
  const auto [end, error] =
      std::from_chars(first, text.data() + text.size(), number);
  if (error == std::errc::result_out_of_range) {
    *out_of_range = true;
  } else {
    *value = number;
  }
  return static_cast<std::size_t>(end - text.data());
}

std::size_t scan_price(std::string_view text, float* value) {
  // from_chars reads a plain decimal spelling ("-12.50", "3e-2") as "%f"
  // does. The C library reads the rest: a '+' or an exponent without digits
  // (which from_chars leaves unread), hexadecimal (from_chars reads its
  // "0"), "inf" and "nan", and values that are not normal floats: zero,
  // subnormal and out of range.
  float plain = 0.0f;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), plain);
  if (error == std::errc() && std::isnormal(plain) &&
      (end == text.data() + text.size() || (*end | 0x20) != 'e')) {
    *value = plain;
    return static_cast<std::size_t>(end - text.data());
  }
  // "%f" reads nothing past the bytes that may spell a float, so a copy of
  // just those gives it all it can read, and sscanf no more to measure.
  std::size_t length = 0;
  while (length < text.size() && may_spell_float(text[length])) ++length;
  const std::string copy(text.substr(0, length));
  int used = 0;
  errno = 0;
  if (std::sscanf(copy.c_str(), "%f%n", value, &used) == 1) {
    return static_cast<std::size_t>(used);
  }
  return 0;
}
