// How the world writes numbers, from ICU's locale data: the distinct ways
// that its locales separate decimals and group digits, the currency signs
// and codes that they write beside an amount, the multipliers of their
// compact forms, and numbers spelled out in words. The tables are read
// from ICU at build time; parsers are made at the first question, never
// by a run that shows no diagnostic.

#ifndef WIDGET_STOCK_NUMBER_DATA_H_
#define WIDGET_STOCK_NUMBER_DATA_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A value that a number's text has in some of the ways: written as the
// file wants it (digits, then '.' and the fraction digits as written), and
// how many of ICU's locales read the text so.
struct NumberReading {
  std::string text;
  int locales;
};

// A number's text longer than this is not read: no person writes one.
constexpr size_t kNumberBytes = 40;

// Returns the distinct values that text, digits with separators in ASCII
// ("1,500", "1.234,50", "1'500"), has in the ways that ICU's locales write
// numbers, read strictly: the most locales first, ties by value. Only whole
// values where whole is set. Empty where no locale reads it whole, and
// for text longer than kNumberBytes.
std::vector<NumberReading> readings_of(std::string_view text, bool whole);

// What a symbol outside ASCII, but a space, stands for in the ways that
// write numbers with it: the decimal point ("٫"), a thousands separator
// ("٬", "’"), the percent sign ("٪"), or none where it is no such symbol
// or the ways differ.
enum class SeparatorRole { kNone, kDecimal, kGrouping, kPercent };
SeparatorRole separator_role(char32_t c);

// Whether text, standing in front of or behind an amount, is a currency
// sign or code in some locale's data, or a locale's name for its own
// currency: "USD", "US$", "R", "GH₵", "DA", "F CFA", "euros". Characters that are not seen, such as direction marks, are left
// out, and a space of any kind is a space.
bool is_currency_sign(std::string_view text);

// Whether some character of text has a numeric value, by the Unicode data:
// a digit of any script, '½', '万'.
bool has_numeric_value(std::string_view text);

// A reading of a multiplier behind a number: the power of ten it stands
// for, and how many of ICU's locales write it so.
struct Scale {
  int power;
  int locales;
};

// Returns what word, standing behind a number, multiplies it by in CLDR's
// compact forms ("K", "Mio.", "万", "thousand"): one scale where the
// locales agree, more where they differ, the most locales first; none
// where it is no multiplier. Case counts: "k" and "K" differ.
std::vector<Scale> scales_of(std::string_view word);

// Returns text, a number, multiplied by 10^power: "1.5" and 3 give
// "1500". REQUIRES: text is digits with at most one '.' and a sign.
std::string scaled(std::string text, int power);

// Returns the values that word, a number spelled out in letters, has in
// the languages whose script it is written in, by ICU's spell-out rules
// ("ten", "zehn", "dix", "сто"), the most languages first; each as whole
// digits. A value counts only where the rules spell it with the same
// letters ("one fifty" is no 150). Empty where no language reads it.
std::vector<NumberReading> spelled_readings(std::string_view word);

#endif  // WIDGET_STOCK_NUMBER_DATA_H_
