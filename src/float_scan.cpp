#include "float_scan.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// The character classes of the "C" locale, with EOF in none of them.
bool isspacechar(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isdigitchar(int c) { return c >= '0' && c <= '9'; }
int lowercase(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
bool isxdigitchar(int c) {
  return isdigitchar(c) || (lowercase(c) >= 'a' && lowercase(c) <= 'f');
}

// Reads one character and appends it to *text if it is expected (a
// lowercase letter, matched in either case). Returns whether it was; a
// character that was not expected is consumed all the same.
bool takeletter(FILE* file, char expected, std::string* text) {
  const int c = std::getc(file);
  if (lowercase(c) != expected) return false;
  *text += static_cast<char>(c);
  return true;
}

// Reads the rest of "nan", "inf" or "infinity", whose first letter is the
// last character of *text, appending it. Returns false if the spelling
// breaks off before "nan", before "inf", or between "inf" and "infinity".
bool takeword(FILE* file, std::string* text) {
  if (lowercase(text->back()) == 'n') {
    return takeletter(file, 'a', text) && takeletter(file, 'n', text);
  }
  if (!takeletter(file, 'n', text) || !takeletter(file, 'f', text)) {
    return false;
  }
  const int c = std::getc(file);
  if (lowercase(c) != 'i') {
    if (c != EOF) std::ungetc(c, file);
    return true;
  }
  *text += static_cast<char>(c);
  return takeletter(file, 'n', text) && takeletter(file, 'i', text) &&
         takeletter(file, 't', text) && takeletter(file, 'y', text);
}

// Reads digits (hexadecimal ones too if hex), one point and an exponent
// ('e', or 'p' if hex, allowed once a digit has been seen, with a sign
// right after it) from c on, appending them to *text, and leaves the first
// character that does not belong unread. digit tells whether *text already
// holds a digit.
void takenumber(FILE* file, int c, bool hex, bool digit, std::string* text) {
  const char exponent = hex ? 'p' : 'e';
  bool dot = false;
  bool inexponent = false;
  for (;; c = std::getc(file)) {
    const bool signofexponent =
        inexponent && text->back() == exponent && (c == '+' || c == '-');
    if (isdigitchar(c) || (hex && !inexponent && isxdigitchar(c))) {
      digit = true;
    } else if (digit && !inexponent && lowercase(c) == exponent) {
      c = exponent;  // kept in lowercase, as fscanf keeps it
      inexponent = dot = true;
    } else if (!dot && c == '.') {
      dot = true;
    } else if (!signofexponent) {
      break;
    }
    *text += static_cast<char>(c);
  }
  if (c != EOF) std::ungetc(c, file);
}

// Converts text, which takenumber() or takeword() gathered, as strtof does,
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

int scanfloat(FILE* file, float* value) {
  int c = std::getc(file);
  while (isspacechar(c)) c = std::getc(file);
  if (c == EOF) return EOF;
  std::string text;
  if (c == '+' || c == '-') {
    text += static_cast<char>(c);
    c = std::getc(file);
    if (c == EOF) return 0;
  }
  const size_t sign = text.size();
  bool decimal = false;
  if (lowercase(c) == 'n' || lowercase(c) == 'i') {
    text += static_cast<char>(c);
    if (!takeword(file, &text)) return 0;
  } else {
    bool hex = false;
    bool digit = false;
    if (c == '0') {
      text += '0';
      c = std::getc(file);
      hex = lowercase(c) == 'x';
      digit = !hex;
      if (hex) {
        text += static_cast<char>(c);
        c = std::getc(file);
      }
    }
    takenumber(file, c, hex, digit, &text);
    // Nothing, or a bare "0x", spells no number.
    if (text.size() == sign + (hex ? 2 : 0)) return 0;
    decimal = !hex;
  }
  return convert(text, decimal, value) ? 1 : 0;
}
