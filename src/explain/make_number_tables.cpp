// Writes the tables of how the world's languages scale and spell numbers,
// read from ICU's locale data at build time, as C++ rows: the multipliers
// of CLDR's compact forms ("K", "Mio.", "万", "lakh") with the power of
// ten each stands for and how many locales write it, and the languages
// that have rules for numbers spelled out in words, with their script.
// Reading them at run time would cost a diagnostic some 60 ms.
// Usage: make_number_tables OUTPUT

#include <unicode/compactdecimalformat.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/rbnf.h>
#include <unicode/uchar.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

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

// Whether ICU has rules of its own for spelling out numbers in language,
// not those of a language it falls back to.
bool spells_out(const std::string& language) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::RuleBasedNumberFormat rules(icu::URBNF_SPELLOUT,
                                         icu::Locale(language.c_str()), status);
  if (U_FAILURE(status)) return false;
  return language == rules.getLocale(ULOC_ACTUAL_LOCALE, status).getLanguage();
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
  std::fprintf(out, "const MultiplierRow kMultipliers[] = {\n");
  for (const auto& [row, count] : multipliers) {
    std::fprintf(out, "    {\"%s\", %d, %d},\n", row.first.c_str(), row.second,
                 count);
  }
  std::fprintf(out, "};\n\nconst SpelloutRow kSpellout[] = {\n");
  for (const auto& [language, script] : all) {
    if (spells_out(language)) {
      std::fprintf(out, "    {\"%s\", \"%s\"},\n", language.c_str(),
                   script.c_str());
    }
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
