#include "console_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Room for the longest of the three forms: a 64-bit pointer in hexadecimal
// with its 0x, or a float such as -1.17549e-38.
constexpr int kMaxFormatted = 32;

// Six significant digits of a float, as a whole number from 100000 to
// 999999, and the power of ten of the first: the float rounds to
// digits / 100000 times ten to the exponent.
struct SixDigits {
  std::uint32_t digits;
  int exponent;
};

// Rounds the magnitude of value to six significant digits exactly as printf
// does (to nearest, ties to even), with integer arithmetic. That is quick
// for a normal float from 0.0001 up to below 10^6 that has a fractional
// part; returns false for any other.
//
// Such a float is mantissa / 2^shift, so value times 10^k is the whole
// number mantissa * 10^k shifted right, and the bits shifted out are the
// exact fraction to round on.
bool roundtosix(float value, SixDigits* six) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>(bits >> 23 & 0xff);
  const int shift = 150 - biased;
  if (biased == 0 || shift <= 0 || shift >= 64) return false;
  const std::uint64_t mantissa = (bits & 0x7fffff) | 0x800000;
  std::uint64_t scaled = mantissa;  // mantissa * 10^k
  for (int k = 0; k <= 9; ++k, scaled *= 10) {
    const std::uint64_t whole = scaled >> shift;
    if (whole < 100000) continue;
    if (whole >= 1000000) return false;  // 10^6 or more
    const std::uint64_t fraction = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const bool up = fraction > half || (fraction == half && (whole & 1) != 0);
    six->digits = static_cast<std::uint32_t>(whole + up);
    six->exponent = 5 - k;
    if (six->digits == 1000000) {
      six->digits = 100000;
      ++six->exponent;
    }
    return true;
  }
  return false;  // below 0.0001
}

// Writes six, trailing zeros dropped, in plain notation from out on: the
// layout of "%g" for exponents from -4 to 5. Returns the end.
char* layoutplain(SixDigits six, char* out) {
  int count = 6;
  for (; six.digits % 10 == 0; six.digits /= 10) --count;
  char digits[6];
  std::to_chars(digits, digits + count, six.digits);
  if (six.exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -six.exponent - 1, '0');
    return std::copy(digits, digits + count, out);
  }
  const int whole = six.exponent + 1;  // digits before the point
  if (count <= whole) {
    out = std::copy(digits, digits + count, out);
    return std::fill_n(out, whole - count, '0');
  }
  out = std::copy(digits, digits + whole, out);
  *out++ = '.';
  return std::copy(digits + whole, digits + count, out);
}

// Writes value from first on as printf does with "%.6g", which is what the
// stream's default float format is defined as: six significant digits,
// trailing zeros and a trailing point dropped, plain notation for exponents
// from -4 to 5 and scientific otherwise. Prices take the quick way above;
// to_chars does the rest, at several times the cost. Returns the end.
char* formatgeneral(char* first, float value) {
  SixDigits six;
  if (roundtosix(value, &six) && six.exponent <= 5) {
    if (std::signbit(value)) *first++ = '-';
    return layoutplain(six, first);
  }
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
