#include "console_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// 10^k for k from 0 to 9, each exact in a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4,
                                   1e5, 1e6, 1e7, 1e8, 1e9};

// Writes value as format_float() does where that is plain decimal without
// an exponent, |value| from 1e-4 to below 1e6 once rounded: the prices that
// people write. Returns null, having written nothing, for any other value.
// Six significant digits are value * 10^(5 - e) rounded to an integer,
// where e is the exponent of the leading digit. The product is exact in a
// double (10^k is 5^k * 2^k, 5^9 < 2^21, and a float has 24 significant
// bits), so rounding it to nearest, ties to even (rint in the rounding
// mode that the program never changes), rounds the exact value of the
// float as the general notation does.
char* format_plain(char* out, float value) {
  const double magnitude = std::fabs(static_cast<double>(value));
  // The magnitude in units of 1e-4, compared with powers of ten exactly.
  const double units = magnitude * 1e4;
  if (!(units >= 1 && units < 1e10)) return nullptr;
  int exponent = -4;
  while (exponent < 5 && units >= kPowersOfTen[exponent + 5]) ++exponent;
  auto digits = static_cast<std::int32_t>(
      std::rint(magnitude * kPowersOfTen[5 - exponent]));
  if (digits == 1000000) {  // rounded up into the next power of ten
    if (++exponent > 5) return nullptr;
    digits = 100000;
  }
  char text[6];
  std::to_chars(text, text + 6, digits);
  // Trailing zeros behind the point are dropped, and then a bare point.
  int kept = 6;
  while (kept > std::max(exponent + 1, 1) && text[kept - 1] == '0') --kept;
  if (value < 0) *out++ = '-';
  if (exponent < 0) {
    out = format_text(out, "0.");
    for (int zero = exponent + 1; zero < 0; ++zero) *out++ = '0';
    return std::copy(text, text + kept, out);
  }
  out = std::copy(text, text + exponent + 1, out);
  if (kept == exponent + 1) return out;
  *out++ = '.';
  return std::copy(text + exponent + 1, text + kept, out);
}

}  // namespace

char* format_int(char* out, std::int32_t value) {
  return std::to_chars(out, out + kMaxFormatted, value).ptr;
}

char* format_float(char* out, float value) {
  if (char* end = format_plain(out, value)) return end;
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
