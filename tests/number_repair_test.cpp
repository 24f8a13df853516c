#include "number_repair.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each step on its own and where several meet: the text a number becomes
// and the mistakes undone, in the order of the steps.
TEST(RepairNumberTest, UndoesEachMistakeInItsOrder) {
  const struct {
    const char* text;
    bool whole;
    const char* repaired;
    std::vector<Mistake> undone;
  } cases[] = {
      {"150", true, "150", {}},
      {"1.50", false, "1.50", {}},
      {"(1.50)", false, "-1.50", {kParentheses}},
      {"l50", true, "150", {kLetterDigit}},
      {"1.5O", false, "1.50", {kLetterDigit}},
      {"O", true, "O", {}},    // no digit: no number
      {"1k", true, "1k", {}},  // a multiplier is no unit
      {"150pcs", true, "150", {kUnit}},
      {"30%", true, "30", {kUnit}},
      {"5kilograms", true, "5kilograms", {}},  // too long for a unit
      {"1e3", true, "1000", {kExponent}},
      {"1E3", false, "1E3", {}},  // a price may have an exponent
      {"1,500", false, "1,500", {kAmbiguousComma}},
      {"1,500", true, "1500", {kGrouping}},
      {"1.500", true, "1500", {kGrouping}},
      {"1'500", true, "1500", {kGrouping}},
      {"1,50,000", true, "150000", {kGrouping}},
      {"12,345,678", true, "12345678", {kGrouping}},
      {"1,250.00", false, "1250.00", {kGrouping}},
      {"1.500,00", false, "1500.00", {kGrouping, kDecimalComma}},
      {"1,500.", true, "1500", {kGrouping}},
      // A point that no locale reads as a separator: the digits in front
      // are read whole.
      {"1'500\x01"
       "5",
       false,
       "1500\x01"
       "5",
       {kGrouping}},
      {"1,500\x01"
       "5",
       false,
       "1500\x01"
       "5",
       {kGrouping}},
      {"1,5000", true, "1,5000", {kNotWhole}},  // no group of three
      {"1,50", false, "1.50", {kDecimalComma}},
      {"-1,5", false, "-1.5", {kDecimalComma}},
      {",5", false, "0.5", {kDecimalComma}},
      {"5.", true, "5", {kPointInWhole}},
      {"5.00", true, "5", {kPointInWhole}},
      {"2.5", true, "2.5", {kNotWhole}},
      {"1,5", true, "1,5", {kNotWhole}},
      {"1..50", false, "1.50", {kExtraPoint}},
      {"1.50.", false, "1.50", {kExtraPoint}},
      {"(1,50)", false, "-1.50", {kParentheses, kDecimalComma}},
      {"1,500.00", true, "1500", {kGrouping, kPointInWhole}},
      {"150.000", true, "150.000", {kAmbiguousComma}},  // 150 or 150000
      {"1.234,50", false, "1234.50", {kGrouping, kDecimalComma}},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    std::vector<Mistake> undone;
    repair_number(&text, c.whole, &undone);
    EXPECT_EQ(c.repaired, text) << c.text;
    EXPECT_EQ(c.undone, undone) << c.text;
  }
}

// The world's readings of a number's separators, from ICU's locales: one
// where they agree, two where they differ, the likelier first.
TEST(RepairNumberTest, ReadsSeparatorsAsTheWorldsLocalesDo) {
  const struct {
    const char* text;
    bool whole;
    std::vector<std::string> readings;
  } cases[] = {
      {"1.234,50", false, {"1234.50"}},
      {"1,500", false, {"1.500", "1500"}},  // 407 locales against 398
      {"1,500", true, {"1500"}},
      {"150.000", true, {"150000", "150"}},
      {"1,50,000", true, {"150000"}},
      {"1,50", false, {"1.50"}},
      {"1.5.0", false, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> texts;
    for (const NumberReading& r : readings_of(c.text, c.whole)) {
      texts.push_back(r.text);
    }
    EXPECT_EQ(c.readings, texts) << c.text;
  }
}

// A price in cents, in dollars: the point moves two places, whatever
// decimals stand behind it, so that a cents reading never agrees with the
// number as written. Text that is no number stays as it is.
TEST(RepairNumberTest, GivesCentsInDollars) {
  const struct {
    const char* cents;
    const char* dollars;
  } cases[] = {
      {"50", "0.50"}, {"5", "0.05"}, {"150", "1.50"},    {"500.50", "5.0050"},
      {"1,5", "1,5"}, {"", ""},      {"5.5.5", "5.5.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.dollars, as_dollars(c.cents)) << c.cents;
}

// Numbers in words, by the spell-out rules of the languages whose script
// they are written in; multipliers, by the locales' compact forms.
TEST(RepairNumberTest, ReadsWordsAndMultipliersAsTheWorldsLanguagesDo) {
  const struct {
    const char* word;
    std::vector<std::string> readings;
  } words[] = {
      {"ten", {"10"}},
      {"Five", {"5"}},
      {"zehn", {"10"}},
      {"\xd1\x81\xd1\x82\xd0\xbe", {"100"}},              // Russian
      {"\xe7\x99\xbe\xe4\xba\x94\xe5\x8d\x81", {"150"}},  // Chinese
      {"dv\xc4\x9b tis\xc3\xad"
       "ce p\xc4\x9bt set",
       {"2500"}},                           // Czech
      {"\xe0\xa4\xa6\xe0\xa5\x8b", {"2"}},  // Hindi, a letter and a vowel sign
      {"two million five hundred thousand", {"2500000"}},
      {"twenty five", {"25"}},  // the rules join them with a hyphen
      {"vingt cinq", {"25"}},
      {"tres", {"3", "60"}},  // Spanish, Catalan; Danish
      {"dozen", {}},
  };
  for (const auto& c : words) {
    std::vector<std::string> texts;
    for (const NumberReading& r : spelled_readings(c.word)) {
      texts.push_back(r.text);
    }
    EXPECT_EQ(c.readings, texts) << c.word;
  }
  const struct {
    const char* word;
    std::vector<int> powers;
  } multipliers[] = {
      {"K", {3}},    {"\xe4\xb8\x87", {4}},  // 万
      {"Mio.", {6}}, {"M", {6, 9}},  // mostly million, in a few locales billion
      {"dozen", {}}, {"\xe5\x89\xb2", {}},  // 割, tenths, is no compact form
  };
  for (const auto& c : multipliers) {
    std::vector<int> powers;
    for (const Scale& s : scales_of(c.word)) powers.push_back(s.power);
    EXPECT_EQ(c.powers, powers) << c.word;
  }
  EXPECT_EQ("1500", scaled("1.5", 3));
  EXPECT_EQ("20000", scaled("2", 4));
  EXPECT_EQ("1.25", scaled("0.00125", 3));
}

// Currency signs and codes come from the locales' data, not from a list.
TEST(RepairNumberTest, KnowsCurrencySignsFromTheLocalesData) {
  for (const char* sign :
       {"USD", "EUR", "US$", "R", "GH\u20b5", "DA", "\u20ac"}) {
    EXPECT_TRUE(is_currency_sign(sign)) << sign;
  }
  for (const char* word : {"usd", "US", "USDX", "pcs", "dozen"}) {
    EXPECT_FALSE(is_currency_sign(word)) << word;
  }
}

}  // namespace
