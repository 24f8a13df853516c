#include "number_data.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "characters.h"

namespace {

// The rows that make_number_tables read from ICU at build time.
struct WayRow {
  const char* locale;
  int locales;
};
struct MultiplierRow {
  const char* affix;
  int power;
  int locales;
};
struct SpelloutRow {
  const char* language;
  const char* script;
  // The pairs of letters that stand next to each other in the spellings
  // of its rules, those that a spelling starts with and those that it ends
  // with: in lower case, two code points a pair, sorted.
  const char32_t* pairs;
  const char32_t* starts;
  const char32_t* ends;
};
#include "number_tables.inc"

// One way of writing numbers, that `locales` of ICU's locales share, and a
// parser of its plain form, which reads strictly.
struct Way {
  int locales = 0;
  std::unique_ptr<icu::NumberFormat> parser;
};

// Makes a parser of each way, once, at the first number read.
const std::vector<Way>& ways() {
  release_icu_at_exit();
  static const std::vector<Way> made = [] {
    std::vector<Way> all;
    for (const WayRow& row : kWays) {
      UErrorCode status = U_ZERO_ERROR;
      std::unique_ptr<icu::NumberFormat> parser(
          icu::NumberFormat::createInstance(icu::Locale(row.locale), status));
      if (U_FAILURE(status)) continue;
      parser->setLenient(false);
      all.push_back(Way{row.locales, std::move(parser)});
    }
    return all;
  }();
  return made;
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

// Returns the values, each with how many locales or languages give it,
// the most first; ties in the order of the values.
std::vector<NumberReading> by_locales(
    const std::map<std::string, int>& values) {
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

}  // namespace

SeparatorRole separator_role(char32_t c) {
  // The roles that the ways give each symbol outside ASCII but spaces.
  static const std::map<char32_t, SeparatorRole> roles = [] {
    std::map<char32_t, SeparatorRole> found;
    const auto add = [&found](const icu::UnicodeString& symbol,
                              SeparatorRole role) {
      // The symbol's first character, with marks that are not seen behind
      // it: "٪\u061C".
      const UChar32 u = symbol.char32At(0);
      for (int32_t i = U16_LENGTH(u); i < symbol.length(); ++i) {
        if (!u_hasBinaryProperty(symbol.charAt(i),
                                 UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
          return;
        }
      }
      if (u < 0x80 || u_charType(u) == U_SPACE_SEPARATOR) return;
      const auto known = found.emplace(static_cast<char32_t>(u), role).first;
      if (known->second != role) known->second = SeparatorRole::kNone;
    };
    for (const WayRow& row : kWays) {
      UErrorCode status = U_ZERO_ERROR;
      const icu::DecimalFormatSymbols symbols(icu::Locale(row.locale), status);
      if (U_FAILURE(status)) continue;
      using S = icu::DecimalFormatSymbols;
      add(symbols.getSymbol(S::kDecimalSeparatorSymbol),
          SeparatorRole::kDecimal);
      add(symbols.getSymbol(S::kGroupingSeparatorSymbol),
          SeparatorRole::kGrouping);
      add(symbols.getSymbol(S::kPercentSymbol), SeparatorRole::kPercent);
    }
    return found;
  }();
  const auto role = roles.find(c);
  return role == roles.end() ? SeparatorRole::kNone : role->second;
}

std::vector<NumberReading> readings_of(std::string_view text, bool whole) {
  if (text.size() > kNumberBytes) return {};
  const icu::UnicodeString shown = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  std::map<std::string, int> values;
  for (const Way& way : ways()) {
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
  return by_locales(values);
}

bool is_currency_sign(std::string_view text) {
  // Marks that are not seen, such as the direction marks that some
  // locales write around a sign, are no part of it: "\u200F". A space of
  // any kind inside it is a space: "F CFA".
  std::string seen;
  for (size_t i = 0, length = 0; i < text.size(); i += length) {
    char32_t c = 0;
    length = std::max<size_t>(decode(text.substr(i), &c), 1);
    const auto u = static_cast<UChar32>(c);
    if (u_charType(u) == U_SPACE_SEPARATOR || c == '\t') {
      seen += ' ';
    } else if (!u_hasBinaryProperty(u, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) {
      seen += text.substr(i, length);
    }
  }
  text = seen;
  return std::binary_search(
      std::begin(kSigns), std::end(kSigns), text,
      [](std::string_view a, std::string_view b) { return a < b; });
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

// The spell-out rules of a language, made at their first use and kept;
// lenient ones apart, as they keep a collator that strict ones drop.
const icu::RuleBasedNumberFormat* spell_out(const char* language,
                                            bool lenient) {
  release_icu_at_exit();
  static std::map<std::pair<std::string, bool>,
                  std::unique_ptr<icu::RuleBasedNumberFormat>>
      made;
  auto& rules = made[{language, lenient}];
  if (rules == nullptr) {
    UErrorCode status = U_ZERO_ERROR;
    rules = std::make_unique<icu::RuleBasedNumberFormat>(
        icu::URBNF_SPELLOUT, icu::Locale(language), status);
    if (U_FAILURE(status)) rules.reset();
    if (rules != nullptr) rules->setLenient(lenient);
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
    if (u_hasBinaryProperty(text.char32At(i), UCHAR_ALPHABETIC))
      letters.append(u_tolower(text.char32At(i)));
  }
  return letters;
}

// Whether pairs, sorted, two code points a pair, hold the pair a, b.
bool holds_pair(std::u32string_view pairs, UChar32 a, UChar32 b) {
  const char32_t pair[] = {static_cast<char32_t>(a), static_cast<char32_t>(b)};
  size_t low = 0, high = pairs.size() / 2;
  while (low < high) {  // the first pair not below this one
    const size_t middle = (low + high) / 2;
    if (pairs.compare(2 * middle, 2, pair, 2) < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < pairs.size() / 2 && pairs.compare(2 * low, 2, pair, 2) == 0;
}

// Whether row's rules may spell letters, two or more: they start and end
// a spelling with its first and last pair, and spell with each pair of
// letters next to each other in it. Where they do not, they spell no such
// word, and their parser need not be made.
bool may_spell(const SpelloutRow& row, const icu::UnicodeString& letters) {
  std::vector<UChar32> c;
  for (int32_t i = 0; i < letters.length(); i = letters.moveIndex32(i, 1)) {
    c.push_back(letters.char32At(i));
  }
  if (!holds_pair(row.starts, c[0], c[1]) ||
      !holds_pair(row.ends, c[c.size() - 2], c.back())) {
    return false;
  }
  for (size_t i = 1; i < c.size(); ++i) {
    if (!holds_pair(row.pairs, c[i - 1], c[i])) return false;
  }
  return true;
}

}  // namespace

std::vector<NumberReading> spelled_readings(std::string_view word) {
  // Only letters, and spaces or hyphens between them, spell a number; each
  // text is read once, as a repair asks again and again.
  char32_t first = 0;
  size_t length = 1;
  for (size_t i = 0; i < word.size() && word.size() <= kNumberBytes;
       i += length) {
    if (!letter_at(word, i, &length) &&
        (i == 0 || (word[i] != ' ' && word[i] != '-'))) {
      return {};
    }
  }
  // A single letter spells no number in any language's rules here.
  if (word.size() <= character_length(word) || word.size() > kNumberBytes ||
      decode(word, &first) == 0) {
    return {};
  }
  static std::map<std::string, std::vector<NumberReading>, std::less<>> read;
  const auto known = read.find(word);
  if (known != read.end()) return known->second;
  if (read.size() >= 4096) read.clear();
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
  text.toLower(icu::Locale::getRoot());
  std::map<std::string, int> values;
  const icu::UnicodeString letters = letters_of(text);
  if (letters.countChar32() < 2) return {};  // "a-" spells nothing
  // Words that a space or a hyphen parts are read leniently too, where
  // the rules join them otherwise: "twenty five", "vingt cinq".
  const bool parted = text.indexOf(u' ') >= 0 || text.indexOf(u'-') >= 0;
  for (const SpelloutRow& row : kSpellout) {
    if (!writes(row.script, first) || !may_spell(row, letters)) continue;
    for (int lenient = 0; lenient <= parted; ++lenient) {
      const icu::RuleBasedNumberFormat* rules =
          spell_out(row.language, lenient);
      if (rules == nullptr) break;
      icu::Formattable value;
      icu::ParsePosition at(0);
      rules->parse(text, value, at);
      UErrorCode status = U_ZERO_ERROR;
      const double read = value.getDouble(status);
      icu::UnicodeString spelled;  // format() appends to it
      if (at.getIndex() == text.length() && U_SUCCESS(status) &&
          read == std::floor(read) && std::fabs(read) <= 1e15 &&
          letters_of(rules->format(read, spelled)) == letters) {
        ++values[std::to_string(static_cast<long long>(read))];
        break;
      }
    }
  }
  return read[std::string(word)] = by_locales(values);
}
