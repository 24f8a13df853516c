// Writes the tables of how the world writes numbers, read from ICU's
// locale data at build time, as C++ rows: the distinct ways that locales
// separate decimals and group digits, each with a locale that writes it
// and how many do; the currency signs and codes that they write, and the
// names of each locale's own currency; the multipliers of CLDR's compact
// forms ("K", "Mio.", "万", "lakh") with the power of
// ten each stands for and how many locales write it, and the languages
// that have rules for numbers spelled out in words, with their script and
// the pairs of letters that those spell with.
// Reading them at run time would cost a diagnostic some 80 ms.
// Usage: make_number_tables OUTPUT

#include <unicode/compactdecimalformat.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/plurrule.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Each language once, by its code, with the script it is written in.
std::map<std::string, std::string> languages() {
  std::map<std::string, std::string> found;
  int32_t count = 0;
  const icu::Locale* locales = icu::NumberFormat::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i) {
    icu::Locale likely(locales[i].getLanguage());
    UErrorCode status = U_ZERO_ERROR;
    likely.addLikelySubtags(status);
    if (U_SUCCESS(status)) found[locales[i].getLanguage()] = likely.getScript();
  }
  return found;
}

// Adds the multipliers that locale writes in its short and long compact
// forms of 10^3 to 10^12: the text around the digits, trimmed, and how
// many places the digits moved.
void add_multipliers(const icu::Locale& locale,
                     std::map<std::pair<std::string, int>, int>* seen) {
  std::set<std::pair<std::string, int>> own;
  for (const UNumberCompactStyle style : {UNUM_SHORT, UNUM_LONG}) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::CompactDecimalFormat> format(
        icu::CompactDecimalFormat::createInstance(locale, style, status));
    if (U_FAILURE(status)) continue;
    for (int power = 3; power <= 12; ++power) {
      icu::UnicodeString shown, affix;
      format->format(std::pow(10.0, power), shown);
      int digits = 0;
      for (int32_t i = 0; i < shown.length(); i = shown.moveIndex32(i, 1)) {
        const UChar32 c = shown.char32At(i);
        if (u_isdigit(c)) {
          ++digits;
        } else if (!u_isUWhiteSpace(c) || !affix.isEmpty()) {
          affix.append(c);  // a space in front goes
        }
      }
      while (!affix.isEmpty() &&
             u_isUWhiteSpace(affix.char32At(affix.length() - 1))) {
        affix.truncate(affix.length() - 1);
      }
      std::string text;
      affix.toUTF8String(text);
      // A multiplier is a word: "1." or "1'" is no compact form.
      bool letter = false;
      for (int32_t i = 0; i < affix.length(); i = affix.moveIndex32(i, 1)) {
        letter = letter || u_isalpha(affix.char32At(i));
      }
      if (digits == 0 || !letter || text.find('"') != std::string::npos) {
        continue;
      }
      // "1K" moved the digits 3 places; "10K" and "100K" say the same.
      own.insert({text, power - digits + 1});
    }
  }
  for (const auto& row : own) ++(*seen)[row];
}

// Writes pairs as a C++ literal of code points, two a pair, sorted.
std::string literal_of(const std::set<std::pair<UChar32, UChar32>>& pairs) {
  std::string literal = "U\"";
  for (const auto& [a, b] : pairs) {
    char code[24];
    std::snprintf(code, sizeof code, "\\x%X\\x%X", static_cast<unsigned>(a),
                  static_cast<unsigned>(b));
    literal += code;
  }
  return literal + "\"";
}

// Returns the pairs of letters, in lower case, that stand next to each
// other, spaces and hyphens left out, where ICU's own rules spell out in
// language the numbers 0 to 1000, and n times a power of ten up to 10^12
// for n to 999, with each number to 999 behind each form of those: each
// pair that a number's spelling holds stands there, within and across its
// words.
// Then the pairs that such a spelling starts with, and those it ends
// with. Each as a C++ literal, the three separated by commas; empty where
// language has no rules of its own, only those of a language it falls
// back to.
std::string spelling_pairs(const std::string& language) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::RuleBasedNumberFormat rules(icu::URBNF_SPELLOUT,
                                         icu::Locale(language.c_str()), status);
  if (U_FAILURE(status) ||
      language != rules.getLocale(ULOC_ACTUAL_LOCALE, status).getLanguage()) {
    return "";
  }
  std::set<std::pair<UChar32, UChar32>> pairs, starts, ends;
  // Adds the pairs of n's spelling, and returns the pair it ends with.
  const auto add = [&](double n) -> std::pair<UChar32, UChar32> {
    icu::UnicodeString spelled;
    rules.format(n, spelled);
    std::vector<UChar32> letters;
    for (int32_t i = 0; i < spelled.length(); i = spelled.moveIndex32(i, 1)) {
      if (u_hasBinaryProperty(spelled.char32At(i), UCHAR_ALPHABETIC)) {
        letters.push_back(u_tolower(spelled.char32At(i)));
      }
    }
    for (size_t i = 1; i < letters.size(); ++i) {
      pairs.insert({letters[i - 1], letters[i]});
    }
    if (letters.size() < 2) return {};
    starts.insert({letters[0], letters[1]});
    return *ends.insert({letters[letters.size() - 2], letters.back()}).first;
  };
  for (int n = 0; n <= 1000; ++n) add(n);
  for (double power = 1e3; power <= 1e12; power *= 1e3) {
    // Each form that n times power ends in ("tisíc", "tisíce"), with each
    // number behind it.
    std::map<std::pair<UChar32, UChar32>, int> forms;
    for (int n = 1; n < 1000; ++n) forms.insert({add(n * power), n});
    for (const auto& form : forms) {
      for (int n = 1; n < 1000; ++n) add(form.second * power + n);
    }
  }
  return literal_of(pairs) + ",\n     " + literal_of(starts) + ",\n     " +
         literal_of(ends);
}

// Returns text as the lookup sees it: with no character that is ignored,
// such as a direction mark ("د.ع.\u200F"), and each space of any kind as
// ' '. "" where a person does not see every other character of it: a sign
// that holds a control, format or unassigned character or a line end, or
// starts or ends with a space, is none to find.
std::string as_seen(const std::string& text) {
  const icu::UnicodeString shown = icu::UnicodeString::fromUTF8(text);
  std::string seen;
  for (int32_t i = 0; i < shown.length(); i = shown.moveIndex32(i, 1)) {
    const UChar32 c = shown.char32At(i);
    const int8_t type = u_charType(c);
    if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) continue;
    if (type == U_CONTROL_CHAR || type == U_FORMAT_CHAR ||
        type == U_UNASSIGNED ||
        (u_isUWhiteSpace(c) && type != U_SPACE_SEPARATOR)) {
      return "";
    }
    if (type == U_SPACE_SEPARATOR) {
      seen += ' ';
    } else {
      icu::UnicodeString(c).toUTF8String(seen);
    }
  }
  return seen.empty() || seen.front() == ' ' || seen.back() == ' ' ? "" : seen;
}

// Adds the names of locale's own currency, in each of its plural forms,
// as it writes them behind an amount: "euro", "euros", "US dollars".
void add_currency_names(const icu::Locale& locale,
                        std::set<std::string>* signs) {
  UErrorCode status = U_ZERO_ERROR;
  UChar code[4] = {};
  ucurr_forLocale(locale.getName(), code, 4, &status);
  const std::unique_ptr<icu::PluralRules> rules(
      U_SUCCESS(status) ? icu::PluralRules::forLocale(locale, status)
                        : nullptr);
  const std::unique_ptr<icu::StringEnumeration> forms(
      U_SUCCESS(status) ? rules->getKeywords(status) : nullptr);
  const char* form = nullptr;
  while (U_SUCCESS(status) &&
         (form = forms->next(nullptr, status)) != nullptr) {
    UBool choice = false;
    int32_t length = 0;
    const UChar* name = ucurr_getPluralName(code, locale.getName(), &choice,
                                            form, &length, &status);
    std::string text;
    if (U_SUCCESS(status)) {
      signs->insert(icu::UnicodeString(name, length).toUTF8String(text));
    }
  }
}

// Writes the ways of writing numbers, one locale of each with the count
// of locales that share it, and the currency signs, codes and names.
void write_ways_and_signs(FILE* out) {
  using Symbols = icu::DecimalFormatSymbols;
  const auto symbol = [](const Symbols& symbols,
                         Symbols::ENumberFormatSymbol s) {
    std::string text;
    symbols.getSymbol(s).toUTF8String(text);
    return text;
  };
  std::map<std::string, std::pair<std::string, int>>
      ways;  // key: locale, count
  std::set<std::string> signs;
  int32_t count = 0;
  const icu::Locale* locales = icu::NumberFormat::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i) {
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(locales[i], status);
    if (U_FAILURE(status)) continue;
    signs.insert(symbol(symbols, Symbols::kCurrencySymbol));
    signs.insert(symbol(symbols, Symbols::kIntlCurrencySymbol));
    add_currency_names(locales[i], &signs);
    const std::string key = symbol(symbols, Symbols::kDecimalSeparatorSymbol) +
                            " " +
                            symbol(symbols, Symbols::kGroupingSeparatorSymbol) +
                            " " + symbol(symbols, Symbols::kZeroDigitSymbol);
    auto& way = ways[key];
    if (way.second++ == 0) way.first = locales[i].getName();
  }
  UErrorCode status = U_ZERO_ERROR;
  UEnumeration* codes = ucurr_openISOCurrencies(UCURR_ALL, &status);
  const char* code = nullptr;
  while (U_SUCCESS(status) &&
         (code = uenum_next(codes, nullptr, &status)) != nullptr) {
    signs.insert(code);
  }
  uenum_close(codes);
  std::fprintf(out, "const WayRow kWays[] = {\n");
  for (const auto& [key, way] : ways) {
    std::fprintf(out, "    {\"%s\", %d},\n", way.first.c_str(), way.second);
  }
  std::fprintf(out, "};\n\nconst char* const kSigns[] = {\n");
  std::set<std::string> shown;  // in the order that the lookup needs
  for (const std::string& sign : signs) shown.insert(as_seen(sign));
  shown.erase("");
  for (const std::string& sign : shown) {
    std::fprintf(out, "    \"");
    for (const char c : sign) {
      std::fprintf(out, c == '"' || c == '\\' ? "\\%c" : "%c", c);
    }
    std::fprintf(out, "\",\n");
  }
  std::fprintf(out, "};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_number_tables OUTPUT\n");
    return 2;
  }
  FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) return 1;
  const std::map<std::string, std::string> all = languages();
  std::map<std::pair<std::string, int>, int> multipliers;
  int32_t count = 0;
  const icu::Locale* locales = icu::NumberFormat::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i) add_multipliers(locales[i], &multipliers);
  std::fprintf(out,
               "// Made at build time by make_number_tables from ICU %s's "
               "locale data.\n\n",
               U_ICU_VERSION);
  write_ways_and_signs(out);
  std::fprintf(out, "const MultiplierRow kMultipliers[] = {\n");
  for (const auto& [row, count] : multipliers) {
    std::fprintf(out, "    {\"%s\", %d, %d},\n", row.first.c_str(), row.second,
                 count);
  }
  std::fprintf(out, "};\n\nconst SpelloutRow kSpellout[] = {\n");
  for (const auto& [language, script] : all) {
    const std::string pairs = spelling_pairs(language);
    if (!pairs.empty()) {
      std::fprintf(out, "    {\"%s\", \"%s\",\n     %s},\n", language.c_str(),
                   script.c_str(), pairs.c_str());
    }
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
