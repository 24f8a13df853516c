#include "repair.h"

#include <gtest/gtest.h>

#include <string>

#include "transaction_count.h"

namespace {

// A line becomes the transaction it stands for, where it reads as one.
TEST(RepairTest, RepairsTheLineAsAWhole) {
  const struct {
    const char* line;
    char type;  // 0 where the type is not known
    const char* repaired;
    bool reads;
  } cases[] = {
      {"R 150 1.50", 'R', "R 150 1.50", true},
      {"R;150;1,50", 'R', "R 150 1.50", true},
      {"R 1\xe2\x80\x99"
       "500 2.50",
       'R', "R 1500 2.50", true},  // U+2019
      {"R,\"1,500\",1.50", 'R', "R 1500 1.50", true},
      {"| R | 150 | 1.50 |", 0, "R 150 1.50", true},
      {"R 150, 1.50,", 'R', "R 150 1.50", true},
      {"R 1 500 000 2,50", 'R', "R 1500000 2.50", true},
      {"R 12 5000 2.50", 'R', "R 12 5000", true},  // no locale groups "12 5000"
      {"R,1,500,1.50", 'R', "R 1500 1.50", true},
      {"R,150,1.50,2", 'R', "R 150 1.50", true},  // "1.50,2" is no number
      {"R 1\xe2\x80\xaf"
       "500 2.50",
       'R', "R 1500 2.50", true},
      {"R \xe2\x82\xac"
       "1,50",
       'R', "", false},  // one number short
      {"R 150 \xe2\x82\xac 1.50", 'R', "R 150 1.50", true},
      {"\xef\xbc\xb2 \xef\xbc\x91\xef\xbc\x90 1", 0, "R 10 1", true},
      {"P \xe0\xa5\xa9\xe0\xa5\xa6", 'P', "P 30", true},
      {"S \xe2\x88\x92"
       "5",
       'S', "S -5", true},
      {"receive 150 1.50", 0, "R 150 1.50", true},
      {"\tr150 1.50", 0, "R 150 1.50", true},
      {"- S 5", 0, "S 5", true},
      {"[10:42] S 5", 0, "S 5", true},
      {"type=S qty=5", 0, "S 5", true},
      {"S 5 each", 'S', "S 5", true},
      {"S 5 6", 'S', "S 5", true},   // reads, though which is meant is open
      {"R 150,20", 'R', "", false},  // a quantity, or a price?
      {"S 2.5", 'S', "S 2.5", false},
      {"S 5", 'P', "", false},  // not the type that was read
      {"x 5", 0, "", false},
      {"S \x80", 'S', "", false},  // not UTF-8
  };
  for (const auto& c : cases) {
    Repair r;
    std::string repaired;
    const bool whole = repair(c.line, c.type, &r, &repaired);
    EXPECT_EQ(c.reads, whole && reads_cleanly(repaired)) << c.line;
    EXPECT_EQ(c.repaired, repaired) << c.line;
  }
}

// A control character is no mistake that a repair undoes: the line does
// not read, whatever surrounds it.
TEST(RepairTest, AControlCharacterKeepsTheLineFromReading) {
  for (const std::string& line :
       {std::string("S \0\0\t9", 6), std::string("S 5\0", 4),
        std::string("S \x01"
                    "5"),
        std::string("S 5\x7f")}) {
    Repair r;
    std::string repaired;
    EXPECT_FALSE(repair(line, 'S', &r, &repaired) && reads_cleanly(repaired))
        << line;
  }
}

// Each mistake is noted with the bytes of the line that showed it.
TEST(RepairTest, NotesWhereEachMistakeStands) {
  Repair r;
  std::string repaired;
  ASSERT_TRUE(
      repair("R;150 \xe2\x82\xac"
             "1,50",
             'R', &r, &repaired));
  ASSERT_EQ(3u, r.applied.size());
  EXPECT_EQ(kCurrency, r.applied[0].mistake);  // the characters come first
  EXPECT_EQ(6u, r.applied[0].begin);
  EXPECT_EQ(9u, r.applied[0].end);
  EXPECT_EQ(kSeparator, r.applied[1].mistake);
  EXPECT_EQ(1u, r.applied[1].begin);
  EXPECT_EQ(kDecimalComma, r.applied[2].mistake);
  EXPECT_EQ(6u, r.applied[2].begin);  // the whole number, its sign included
  EXPECT_EQ(13u, r.applied[2].end);
  EXPECT_EQ(Field::kPriceOfR, r.applied[2].field);
}
// A quote left open ends at the line end: what it holds is no less a
// field, and no number goes unnoted.
TEST(RepairTest, AQuoteLeftOpenEndsAtTheLineEnd) {
  Repair r;
  std::string repaired;
  ASSERT_TRUE(repair("S 5 \"6", 'S', &r, &repaired));
  EXPECT_EQ("S 5", repaired);
  ASSERT_FALSE(r.applied.empty());
  EXPECT_EQ(kTooMany, r.applied.back().mistake);
  EXPECT_EQ(4u, r.applied.back().begin);
}

}  // namespace
