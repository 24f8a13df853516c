#include "number_data.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "characters.h"

namespace {

// The rows that make_number_tables read from ICU at build time.
struct MultiplierRow {
  const char* affix;
  int power;
  int locales;
};
struct SpelloutRow {
  const char* language;
  const char* script;
};
#include "number_tables.inc"

// One way of writing numbers, that `locales` of ICU's locales share, and a
// parser of its plain form.
struct Way {
  int locales = 0;
  std::unique_ptr<icu::NumberFormat> parser;
};

struct NumberData {
  std::vector<Way> ways;
  std::set<std::string, std::less<>> signs;
};

std::string symbol(const icu::DecimalFormatSymbols& symbols,
                   icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
  std::string text;
  symbols.getSymbol(which).toUTF8String(text);
  return text;
}

// Reads the ways and the signs from every locale that ICU formats numbers
// for, keeping one parser for each distinct decimal separator, grouping
// separator and set of digits.
NumberData load() {
  NumberData data;
  std::map<std::string, size_t> seen;
  int32_t count = 0;
  const icu::Locale* locales = icu::NumberFormat::getAvailableLocales(count);
  using Symbols = icu::DecimalFormatSymbols;
  for (int32_t i = 0; i < count; ++i) {
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(locales[i], status);
    if (U_FAILURE(status)) continue;
    data.signs.insert(symbol(symbols, Symbols::kCurrencySymbol));
    data.signs.insert(symbol(symbols, Symbols::kIntlCurrencySymbol));
    const std::string decimal =
        symbol(symbols, Symbols::kDecimalSeparatorSymbol);
    const std::string key = decimal + " " +
                            symbol(symbols, Symbols::kGroupingSeparatorSymbol) +
                            " " + symbol(symbols, Symbols::kZeroDigitSymbol);
    const auto found = seen.emplace(key, data.ways.size());
    if (!found.second) {
      ++data.ways[found.first->second].locales;
      continue;
    }
    std::unique_ptr<icu::NumberFormat> parser(
        icu::NumberFormat::createInstance(locales[i], status));
    if (U_FAILURE(status)) continue;
    parser->setLenient(false);
    data.ways.push_back(Way{1, std::move(parser)});
  }
  UErrorCode status = U_ZERO_ERROR;
  UEnumeration* codes = ucurr_openISOCurrencies(UCURR_ALL, &status);
  const char* code = nullptr;
  while (U_SUCCESS(status) &&
         (code = uenum_next(codes, nullptr, &status)) != nullptr) {
    data.signs.insert(code);
  }
  uenum_close(codes);
  // A sign is seen: one that holds a character a person does not see, or
  // nothing, is no sign to find in a file.
  for (auto sign = data.signs.begin(); sign != data.signs.end();) {
    bool seen = !sign->empty();
    for (size_t i = 0, length = 0; seen && i < sign->size(); i += length) {
      char32_t c = 0;
      length =
          std::max<size_t>(decode(std::string_view(*sign).substr(i), &c), 1);
      seen = !is_shown_as_code(c) && !u_isUWhiteSpace(static_cast<UChar32>(c));
    }
    sign = seen ? std::next(sign) : data.signs.erase(sign);
  }
  return data;
}

const NumberData& number_data() {
  static const NumberData data = load();
  return data;
}

// Returns text as the file writes value: its digits, with '.' in place of
// the mark that stands for the decimal point, the other marks gone; empty
// where no mark, or none, gives value.
std::string as_written(std::string_view text, double value) {
  const auto with_point_at = [text](size_t point) {
    std::string written;
    for (size_t i = 0; i < text.size(); ++i) {
      if (i == point) written += '.';
      if (text[i] == '-' || (text[i] >= '0' && text[i] <= '9')) {
        written += text[i];
      }
    }
    return written;
  };
  for (size_t point = 0; point <= text.size(); ++point) {
    if (point < text.size() &&
        (text[point] == '-' || (text[point] >= '0' && text[point] <= '9'))) {
      continue;
    }
    std::string written = with_point_at(point);
    if (written.compare(0, 1, ".") == 0) written.insert(0, "0");
    if (std::strtod(written.c_str(), nullptr) == value) return written;
  }
  return "";
}

}  // namespace

std::vector<NumberReading> readings_of(std::string_view text, bool whole) {
  const icu::UnicodeString shown = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  std::map<std::string, int> values;
  for (const Way& way : number_data().ways) {
    icu::Formattable value;
    icu::ParsePosition at(0);
    way.parser->parse(shown, value, at);
    if (at.getIndex() != shown.length()) continue;
    UErrorCode status = U_ZERO_ERROR;
    const double read = value.getDouble(status);
    std::string written = as_written(text, read);
    if (U_FAILURE(status) || written.empty() ||
        (whole && read != std::floor(read))) {
      continue;
    }
    if (whole) written = written.substr(0, written.find('.'));
    values[written] += way.locales;
  }
  std::vector<NumberReading> readings;
  for (const auto& [written, locales] : values) {
    readings.push_back({written, locales});
  }
  std::stable_sort(readings.begin(), readings.end(),
                   [](const NumberReading& a, const NumberReading& b) {
                     return a.locales > b.locales;
                   });
  return readings;
}

bool is_currency_sign(std::string_view text) {
  const auto& signs = number_data().signs;
  return signs.find(text) != signs.end();
}

bool has_numeric_value(std::string_view text) {
  for (size_t i = 0, length = 0; i < text.size(); i += length) {
    char32_t c = 0;
    length = std::max<size_t>(decode(text.substr(i), &c), 1);
    if (u_getNumericValue(static_cast<UChar32>(c)) != U_NO_NUMERIC_VALUE) {
      return true;
    }
  }
  return false;
}

std::vector<Scale> scales_of(std::string_view word) {
  std::vector<Scale> scales;
  const auto first =
      std::lower_bound(std::begin(kMultipliers), std::end(kMultipliers), word,
                       [](const MultiplierRow& row, std::string_view w) {
                         return row.affix < w;
                       });
  for (auto row = first; row != std::end(kMultipliers) && row->affix == word;
       ++row) {
    scales.push_back({row->power, row->locales});
  }
  std::stable_sort(
      scales.begin(), scales.end(),
      [](const Scale& a, const Scale& b) { return a.locales > b.locales; });
  return scales;
}

std::string scaled(std::string text, int power) {
  const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+');
  size_t point = text.find('.');
  if (point == std::string::npos) point = text.size();
  std::string digits = text.substr(sign, point - sign);
  std::string fraction = point < text.size() ? text.substr(point + 1) : "";
  for (int i = 0; i < power; ++i) {
    digits += fraction.empty() ? '0' : fraction[0];
    if (!fraction.empty()) fraction.erase(0, 1);
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  return text.substr(0, sign) + digits +
         (fraction.empty() ? "" : "." + fraction);
}

namespace {

// The spell-out rules of a language, made at their first use and kept.
const icu::RuleBasedNumberFormat* spell_out(const char* language) {
  static std::map<std::string, std::unique_ptr<icu::RuleBasedNumberFormat>>
      made;
  auto& rules = made[language];
  if (rules == nullptr) {
    UErrorCode status = U_ZERO_ERROR;
    rules = std::make_unique<icu::RuleBasedNumberFormat>(
        icu::URBNF_SPELLOUT, icu::Locale(language), status);
    if (U_FAILURE(status)) rules.reset();
  }
  return rules.get();
}

// Whether a language written in script, by its ISO 15924 code, writes
// letters of the script that c is in. Han is written in Chinese and
// Japanese, whose codes name more than Han.
bool writes(const char* script, char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode of = uscript_getScript(static_cast<UChar32>(c), &status);
  const char* name = uscript_getShortName(of);
  return U_SUCCESS(status) && name != nullptr &&
         (std::strcmp(name, script) == 0 ||
          (of == USCRIPT_HAN && (std::strcmp(script, "Hans") == 0 ||
                                 std::strcmp(script, "Hant") == 0 ||
                                 std::strcmp(script, "Jpan") == 0)));
}

// Returns the letters of text, in lower case: "Twenty-five" and
// "twenty five" are "twentyfive".
icu::UnicodeString letters_of(const icu::UnicodeString& text) {
  icu::UnicodeString letters;
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    if (u_isalpha(text.char32At(i)))
      letters.append(u_tolower(text.char32At(i)));
  }
  return letters;
}

}  // namespace

std::vector<NumberReading> spelled_readings(std::string_view word) {
  // Only letters, and spaces or hyphens between them, spell a number; each
  // text is read once, as a repair asks again and again.
  char32_t first = 0;
  size_t length = 1;
  for (size_t i = 0; i < word.size() && word.size() <= 40; i += length) {
    if (!letter_at(word, i, &length) &&
        (i == 0 || (word[i] != ' ' && word[i] != '-'))) {
      return {};
    }
  }
  if (word.empty() || word.size() > 40 || decode(word, &first) == 0) return {};
  static std::map<std::string, std::vector<NumberReading>, std::less<>> read;
  const auto known = read.find(word);
  if (known != read.end()) return known->second;
  if (read.size() >= 4096) read.clear();
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
  text.toLower(icu::Locale::getRoot());
  std::map<std::string, int> values;
  icu::UnicodeString spelled;
  for (const SpelloutRow& row : kSpellout) {
    const icu::RuleBasedNumberFormat* rules =
        writes(row.script, first) ? spell_out(row.language) : nullptr;
    if (rules == nullptr) continue;
    icu::Formattable value;
    icu::ParsePosition at(0);
    rules->parse(text, value, at);
    UErrorCode status = U_ZERO_ERROR;
    const double read = value.getDouble(status);
    if (at.getIndex() != text.length() || U_FAILURE(status) ||
        read != std::floor(read) || std::fabs(read) > 1e15 ||
        letters_of(rules->format(read, spelled)) != letters_of(text)) {
      continue;
    }
    ++values[std::to_string(static_cast<long long>(read))];
  }
  std::vector<NumberReading> readings;
  for (const auto& [written, languages] : values) {
    readings.push_back({written, languages});
  }
  std::stable_sort(readings.begin(), readings.end(),
                   [](const NumberReading& a, const NumberReading& b) {
                     return a.locales > b.locales;
                   });
  return read[std::string(word)] = readings;
}
