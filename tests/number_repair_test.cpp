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
      {"USD3.10", false, "3.10", {kCurrency}},
      {"-EUR5", true, "-5", {kCurrency}},
      {"3.10EUR", false, "3.10", {kCurrency}},
      {"l50", true, "150", {kLetterDigit}},
      {"1.5O", false, "1.50", {kLetterDigit}},
      {"O", true, "O", {}},  // no digit: no number
      {"Five", true, "5", {kNumberWord}},
      {"twelve", true, "12", {kNumberWord}},
      {"Ninety", true, "90", {kNumberWord}},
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
      {"1.500,00", false, "1500.00", {kGrouping}},
      {"1,500.", true, "1500", {kGrouping}},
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
      {"(USD1,50)", false, "-1.50", {kParentheses, kCurrency, kDecimalComma}},
      {"1,500.00EUR", true, "1500", {kCurrency, kGrouping, kPointInWhole}},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    std::vector<Mistake> undone;
    repair_number(&text, c.whole, &undone);
    EXPECT_EQ(c.repaired, text) << c.text;
    EXPECT_EQ(c.undone, undone) << c.text;
  }
}

TEST(RepairNumberTest, KnowsTheCommonCurrencyCodes) {
  for (const char* code : {"USD", "EUR", "GBP", "JPY", "CHF", "INR"}) {
    EXPECT_TRUE(is_currency_code(code)) << code;
  }
  for (const char* word : {"usd", "US", "USDX", "SD ", "D E", "PCS"}) {
    EXPECT_FALSE(is_currency_code(word)) << word;
  }
}

}  // namespace
