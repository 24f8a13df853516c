#include "field_readings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plain_text.h"

namespace {

// The field that line is whole, as the repair has it before its number is
// read.
Piece FieldOf(const std::string& line) {
  Repair plain;
  to_plain(line, Reading::kAsTyped, &plain);
  return Piece{plain.plain, 0, line.size(), true};
}

// What the world's data reads a field as: its text after each reading,
// and the two values where the locales differ.
TEST(FieldReadingsTest, ReadsSignsMultipliersFractionsAndWords) {
  const struct {
    const char* field;
    Field where;
    const char* text;
    Mistake noted;
    const char* readings;  // "first or second", where two
  } cases[] = {
      {"US$1,50", Field::kPriceOfR, "1,50", kCurrency, ""},
      {"1,50DA", Field::kPriceOfR, "1,50", kCurrency, ""},
      {"2\xe4\xb8\x87", Field::kQuantityOfS, "20000", kMultiplier, ""},
      {"1.5K", Field::kQuantityOfS, "1500", kMultiplier, ""},
      {"1M", Field::kQuantityOfS, "1?", kMultiplier, "1000000 or 1000000000"},
      {"1.5M", Field::kPriceOfR, "1.5?", kMultiplier, "1500000 or 1500000000"},
      {"1\xc2\xbd", Field::kPriceOfR, "1.5", kFraction, ""},
      {"1\xe2\x85\x93", Field::kPriceOfR, "1\x80", kNoMistake, ""},  // ⅓
      {"2 3/4", Field::kPriceOfR, "2.75", kFraction, ""},
      {"1 1/3", Field::kPriceOfR, "1 1/3", kNoMistake, ""},
      {"1 1/0", Field::kPriceOfR, "1 1/0", kNoMistake, ""},
      // A fraction on its own is a price, but no quantity.
      {"\xc2\xbd", Field::kPriceOfR, "0.5", kFraction, ""},
      {"3/4", Field::kPriceOfR, "0.75", kFraction, ""},
      {"\xc2\xbd", Field::kQuantityOfS, "\x80", kNoMistake, ""},
      {"1\xc2\xbd", Field::kQuantityOfS, "1.5", kNoMistake, ""},  // not whole
      {"3/4", Field::kQuantityOfS, "3/4", kNoMistake, ""},
      {"10/3", Field::kPriceOfR, "10/3", kNoMistake, ""},
      {"ten", Field::kQuantityOfS, "10", kNumberWord, ""},
      {"150", Field::kQuantityOfS, "150", kNoMistake, ""},
  };
  for (const auto& c : cases) {
    Piece p = FieldOf(c.field);
    Repair r;
    const std::vector<Scale> scales = take_multiplier(c.field, &p);
    if (scales.empty()) undo_currency(c.field, &p, &r);
    undo_spelled(c.field, c.where, &p, &r);
    undo_fraction(c.field, c.where, &p, &r);
    if (!scales.empty()) undo_multiplier(scales, c.where, &p, &r);
    EXPECT_EQ(c.text, p.text) << c.field;
    EXPECT_EQ(c.noted, r.applied.empty() ? kNoMistake : r.applied[0].mistake)
        << c.field;
    const std::vector<NumberReading> two = r.applied.empty()
                                               ? std::vector<NumberReading>()
                                               : r.applied[0].readings;
    const std::string readings =
        two.size() == 2 ? two[0].text + " or " + two[1].text : "";
    EXPECT_EQ(c.readings, readings) << c.field;
  }
}

// A type letter behind the digits starts a transaction: no currency sign
// or multiplier is taken from there.
TEST(FieldReadingsTest, ALoneTypeLetterIsNoSignOrMultiplier) {
  for (const char* field : {"1.50P", "1.50 R", "5S"}) {
    Piece p = FieldOf(field);
    Repair r;
    EXPECT_TRUE(take_multiplier(field, &p).empty()) << field;
    undo_currency(field, &p, &r);
    EXPECT_TRUE(r.applied.empty()) << field;
  }
}

}  // namespace
