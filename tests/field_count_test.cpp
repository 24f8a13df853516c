#include "field_count.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The fields of line, words of ASCII parted by single spaces, as the
// repair splits them.
Repair FieldsOf(const std::string& line) {
  Repair r;
  size_t begin = 0;
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] != ' ') continue;
    r.fields.push_back(Piece{line.substr(begin, i - begin), begin, i, true});
    begin = i + 1;
  }
  return r;
}

// Each rule, in its turn, on a line of the fields that it applies to: the
// fields left, the first mistake named, and whether the count is met.
TEST(FieldCountTest, EachRuleBringsTheFieldsToTheCount) {
  const struct {
    const char* line;
    const char* fields;
    Mistake noted;  // kNoMistake where none is
    bool met;
  } cases[] = {
      {"R 150 1.50", "R 150 1.50", kNoMistake, true},
      // Signs between numbers and in front of one.
      {"R 150 $ 1.50", "R 150 1.50", kCurrency, true},
      {"R 150 F CFA 2", "R 150 2", kCurrency, true},
      {"R 2 @ 1.50", "R 2 1.50", kSeparator, true},
      {"S # 5", "S 5", kNumberSign, true},
      {"P % 15", "P 15", kPercentInFront, true},
      // A minus sign or parentheses glued to a sign go to the number.
      {"R 150 (Br 2.50)", "R 150 (2.50)", kCurrency, true},
      {"R 150 (2,50 KM)", "R 150 (2,50)", kCurrency, true},
      {"R 150 -CHF 2.50", "R 150 -2.50", kCurrency, true},
      {"R 150 -CHF -2.50", "R 150 -CHF", kTooMany, true},  // one sign only
      // A sign behind the last number that is a multiplier too stays.
      {"S 15 K", "S 15K", kNoMistake, true},
      // A type glued behind a number breaks the line, before groups join.
      {"P 15S 3", "P 15", kSecondTransaction, true},
      {"P 1 500S 3", "P 1500", kSecondTransaction, true},
      // Numbers that a space parts, joined where they are one.
      {"S 1 500", "S 1500", kSpacedGroups, true},
      {"R 1 500 000 2.50", "R 1500000 2.50", kSpacedGroups, true},
      {"S 12 5000", "S 12", kTooMany, true},  // no locale groups "12 5000"
      {"R 150 1. 50", "R 150 1.50", kSpaceInNumber, true},
      {"R 150 1 .50", "R 150 1.50", kSpaceInNumber, true},
      {"S 2 Mio.", "S 2Mio.", kNoMistake, true},  // read with the number
      {"R 150 1 1/2", "R 150 1 1/2", kNoMistake, true},
      {"S one hundred", "S onehundred", kNoMistake, true},
      // What stands behind the last number goes, named.
      {"S 5 6", "S 5", kTooMany, true},
      {"S 5 each", "S 5", kUnit, true},
      {"S 5 and S 6", "S 5", kSecondTransaction, true},
      {"S 5 from Anna", "S 5", kNote, true},
      {"S 5 for 3 days", "S 5", kNoteWithNumber, true},
      {"R 150", "R 150", kNoMistake, false},
  };
  for (const auto& c : cases) {
    Repair r = FieldsOf(c.line);
    const bool met = repair_count(c.line, c.line[0], &r);
    std::string fields;
    for (const Piece& p : r.fields)
      fields += (fields.empty() ? "" : " ") + p.text;
    EXPECT_EQ(c.met, met) << c.line;
    EXPECT_EQ(c.fields, fields) << c.line;
    EXPECT_EQ(c.noted, r.applied.empty() ? kNoMistake : r.applied[0].mistake)
        << c.line;
  }
}

// A whole number too many that a space may have parted from the one in
// front is read both ways; a price so parted may have lost its point too.
TEST(FieldCountTest, ANumberTooManyMayBePartOfTheOneInFront) {
  Repair whole = FieldsOf("S 10 0");
  repair_count("S 10 0", 'S', &whole);
  ASSERT_EQ(1u, whole.applied.size());
  ASSERT_EQ(2u, whole.applied[0].readings.size());
  EXPECT_EQ("10", whole.applied[0].readings[0].text);
  EXPECT_EQ("100", whole.applied[0].readings[1].text);

  Repair price = FieldsOf("R 150 1 50");
  repair_count("R 150 1 50", 'R', &price);
  ASSERT_EQ(1u, price.applied.size());
  EXPECT_EQ(kTooMany, price.applied[0].mistake);
  EXPECT_TRUE(price.applied[0].readings.empty());
}

}  // namespace
