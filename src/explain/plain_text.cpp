#include "plain_text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "characters.h"
#include "number_data.h"
#include "number_text.h"

namespace {

// Whether text starts with a digit of any script, behind any currency
// signs and characters that are not seen.
bool digit_ahead(std::string_view text) {
  for (size_t i = 0, length = 0; i < text.size(); i += length) {
    char32_t c = 0;
    if ((length = decode(text.substr(i), &c)) == 0) return false;
    const auto u = static_cast<UChar32>(c);
    if (u_isdigit(u)) return true;
    if (u_charType(u) != U_CURRENCY_SYMBOL &&
        (c < 0x80 || !is_shown_as_code(c))) {
      return false;
    }
  }
  return false;
}

// Writes c at the end of r->plain as the ASCII character it stands for,
// noting the mistake that shows, or nothing for a character that goes;
// before is the byte in front of it, a space at the line's start, and
// behind the bytes behind it.
// Other characters stay as they are, and keep the repair from reading.
void add_plain(char32_t c, size_t begin, size_t end, int before,
               std::string_view behind, Reading reading, Repair* r) {
  const int after =
      behind.empty() ? ' ' : static_cast<unsigned char>(behind[0]);
  const bool between_digits = is_digit(before) && is_digit(after);
  // A digit on one side, and no letter on either.
  const bool beside_digits = (is_digit(before) || is_digit(after)) &&
                             std::isalpha(before) == 0 &&
                             std::isalpha(after) == 0;
  bool wide = false;
  const char32_t narrow = c >= 0x80 ? compatibility_of(c, &wide) : c;
  if (wide) {
    r->note(kFullWidth, begin, end);
    c = narrow;
  }
  const auto u = static_cast<UChar32>(c);
  const int8_t category = u_charType(u);
  Mistake m = kNoMistake;
  if (category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR ||
      c == 0x85) {
    m = kLineBreak;  // a line end that the reading does not take for one
    c = ' ';         // which parts words as a line end would
  } else if (c >= 0x80 && is_shown_as_code(c)) {
    m = kInvisible;
    // Between digits of any script, a currency sign or an unseen mark aside,
    // it may part two numbers: "1.50<ZWSP>1.", "1 500<ZWSP>$1.50".
    if (!r->plain.empty() && is_digit(r->plain.back()) && digit_ahead(behind)) {
      c = ' ';
    }
  } else if (c >= 0x80 && category == U_SPACE_SEPARATOR) {
    m = kOtherSpace;
    c = ' ';
  } else if (c == U'\u00a2') {
    c = 'c';  // a cent sign, read as cents where the price is
  } else if ((c == '\'' || c == U'\u2019' || c == U'\u00b7') &&
             between_digits) {
    // Between digits an apostrophe or a raised dot separates thousands, or
    // stands for the decimal point: "1'500", "1'50", "1·50". As typed, the
    // locales' readings of the number say which.
    r->note(kApostropheBetweenDigits, begin, end);
    c = reads_mark(reading, Reading::kSignAsPoint, r->marks++) ? kSignPoint
                                                               : '\'';
  } else if (c == U'\u2019') {
    c = '\'';
  } else if (c != '\'' && u_hasBinaryProperty(u, UCHAR_QUOTATION_MARK)) {
    m = kQuotes;
    c = '"';
  } else if (category == U_CURRENCY_SYMBOL) {
    // Between digits a sign may stand for the decimal point: "1€50".
    m = kCurrency;
    if (between_digits) {
      r->note(kSignBetweenDigits, begin, end);
      if (reads_mark(reading, Reading::kSignAsPoint, r->marks++)) {
        m = kNoMistake;
        c = kSignPoint;
      } else {
        r->strays.push_back(begin);
      }
    }
  } else if (c >= 0x80 && u_charDigitValue(u) >= 0) {
    m = kOtherDigits;
    c = U'0' + static_cast<char32_t>(u_charDigitValue(u));
  } else if (const SeparatorRole role = c >= 0x80 && u_ispunct(u)
                                            ? separator_role(c)
                                            : SeparatorRole::kNone;
             role != SeparatorRole::kNone) {
    // A separator or sign that the locales write with their digits:
    // "١٫٥٠", "١٥٪". A decimal one is the point that no locale reads as a
    // separator of thousands ("٢٫٥٠٠" is 2.5 beside any currency); one of
    // thousands stands as the apostrophe, which none reads as the point.
    m = kOtherSeparator;
    c = role == SeparatorRole::kDecimal   ? kSignPoint
        : role == SeparatorRole::kPercent ? '%'
                                          : '\'';
  } else if (c >= 0x80 && u_hasBinaryProperty(u, UCHAR_DASH) &&
             is_digit(after) && !is_digit(before)) {
    m = kDash;
    c = '-';
  } else if (c == '|' && beside_digits) {
    // It may separate fields or stand for the digit 1: "S |00".
    r->note(kPipeBesideDigits, begin, end);
    if (reads_mark(reading, Reading::kPipeAsOne, r->marks++)) c = '1';
  }
  if (m != kNoMistake) r->note(m, begin, end);
  if ((m == kInvisible && c != ' ') || m == kCurrency) {
    // A character that goes belongs to the word it is glued to.
    if (!r->plain.empty() && !is_blank(r->plain.back())) {
      r->ends.back() = end;
    } else if (r->pending == std::string::npos) {
      r->pending = begin;
    }
    return;
  }
  // Any quote stays as '"', which splits no field and reads as nothing;
  // another character outside printable ASCII reads as no number.
  // A letter of another script stands as a letter: "Réception" is a word.
  if (m == kNoMistake && c >= 0x80 && u_hasBinaryProperty(u, UCHAR_ALPHABETIC))
    c = 'x';
  const bool plain = (c >= 0x20 && c < 0x7f) || c == '\t' || c == kSignPoint;
  r->plain += plain ? static_cast<char>(c) : '\x80';
  r->begins.push_back(std::min(begin, r->pending));
  r->ends.push_back(end);
  r->pending = std::string::npos;
}

}  // namespace

bool to_plain(std::string_view line, Reading reading, Repair* r) {
  for (size_t i = 0, length = 0; i < line.size(); i += length) {
    char32_t c = 0;
    if ((length = decode(line.substr(i), &c)) == 0) return false;
    const int before = i > 0 ? static_cast<unsigned char>(line[i - 1]) : ' ';
    add_plain(c, i, i + length, before, line.substr(i + length), reading, r);
  }
  return true;
}
