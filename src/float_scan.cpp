#include "float_scan.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// Letters and hexadecimal digits of the "C" locale, with EOF in none.
int lowercase(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
bool is_xdigit(int c) {
  return is_digit(c) || (lowercase(c) >= 'a' && lowercase(c) <= 'f');
}

// Reads one character and appends it to *text if it is expected (a
// lowercase letter, matched in either case). Returns whether it was; a
// character that was not expected is consumed all the same.
bool take_letter(CharSource* source, char expected, std::string* text) {
  const int c = source->get();
  if (lowercase(c) != expected) return false;
  *text += static_cast<char>(c);
  return true;
}

// Reads the rest of "nan", "inf" or "infinity", whose first letter is the
// last character of *text, appending it. Returns false if the spelling
// breaks off before "nan", before "inf", or between "inf" and "infinity".
bool take_word(CharSource* source, std::string* text) {
  if (lowercase(text->back()) == 'n') {
    return take_letter(source, 'a', text) && take_letter(source, 'n', text);
  }
  if (!take_letter(source, 'n', text) || !take_letter(source, 'f', text)) {
    return false;
  }
  if (lowercase(source->peek()) != 'i') return true;
  *text += static_cast<char>(source->get());
  return take_letter(source, 'n', text) && take_letter(source, 'i', text) &&
         take_letter(source, 't', text) && take_letter(source, 'y', text);
}

// Reads digits (hexadecimal ones too if hex), one point and an exponent
// ('e', or 'p' if hex, allowed once a digit has been seen, with a sign
// right after it), appending them to *text, and leaves the first character
// that does not belong unread. digit tells whether *text already holds a
// digit.
void take_number(CharSource* source, bool hex, bool digit, std::string* text) {
  const char exponent = hex ? 'p' : 'e';
  bool dot = false;
  bool in_exponent = false;
  for (;; source->get()) {
    int c = source->peek();
    const bool sign_of_exponent =
        in_exponent && text->back() == exponent && (c == '+' || c == '-');
    if (is_digit(c) || (hex && !in_exponent && is_xdigit(c))) {
      digit = true;
    } else if (digit && !in_exponent && lowercase(c) == exponent) {
      c = exponent;  // kept in lowercase, as fscanf keeps it
      in_exponent = dot = true;
    } else if (!dot && c == '.') {
      dot = true;
    } else if (!sign_of_exponent) {
      break;
    }
    *text += static_cast<char>(c);
  }
}

// Converts text, which take_number() or take_word() gathered, as strtof does,
// into *value. Returns false, leaving *value alone, if it spells no number.
//
// For a decimal number std::from_chars gives the same correctly rounded
// value at a fraction of the cost. strtof still converts the rest:
// hexadecimal numbers, "nan" and "inf", and results that are zero or
// subnormal, where the two functions differ in how they report range.
bool convert(const std::string& text, bool decimal, float* value) {
  if (decimal) {
    const char* first = text.data();
    if (*first == '+') ++first;  // std::from_chars takes no plus sign
    float converted = 0.0f;
    const auto result =
        std::from_chars(first, text.data() + text.size(), converted);
    if (result.ec == std::errc() && std::isnormal(converted)) {
      *value = converted;
      return true;
    }
  }
  char* end = nullptr;
  const float converted = std::strtof(text.c_str(), &end);
  if (end == text.c_str()) return false;
  *value = converted;
  return true;
}

}  // namespace

int scan_float(CharSource* source, float* value) {
  source->skip_space();
  if (source->peek() == EOF) return EOF;
  std::string text;
  if (source->peek() == '+' || source->peek() == '-') {
    text += static_cast<char>(source->get());
    if (source->peek() == EOF) return 0;
  }
  const size_t sign = text.size();
  const int first = source->peek();
  if (lowercase(first) == 'n' || lowercase(first) == 'i') {
    text += static_cast<char>(source->get());
    return take_word(source, &text) && convert(text, false, value) ? 1 : 0;
  }
  bool hex = false;
  if (first == '0') {
    text += static_cast<char>(source->get());
    hex = lowercase(source->peek()) == 'x';
    if (hex) text += static_cast<char>(source->get());
  }
  take_number(source, hex, first == '0' && !hex, &text);
  // Nothing, or a bare "0x", spells no number.
  if (text.size() == sign + (hex ? 2 : 0)) return 0;
  return convert(text, !hex, value) ? 1 : 0;
}
