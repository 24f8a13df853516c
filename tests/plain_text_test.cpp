#include "plain_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each character becomes the ASCII character it stands for, read as the
// reading says, and the mistake that shows is noted on its own bytes.
TEST(PlainTextTest, WritesEachCharacterAsWhatItStandsFor) {
  const struct {
    const char* line;
    Reading reading;
    const char* plain;
    Mistake noted;  // kNoMistake where none is
    size_t begin, end;
  } cases[] = {
      {"\xef\xbc\xb2 5", Reading::kAsTyped, "R 5", kFullWidth, 0, 3},
      {"S \xd9\xa5", Reading::kAsTyped, "S 5", kOtherDigits, 2, 4},
      {"S \xe2\x88\x92"
       "5",
       Reading::kAsTyped, "S -5", kDash, 2, 5},
      {"S 1\xe2\x80\xaf"
       "500",
       Reading::kAsTyped, "S 1 500", kOtherSpace, 3, 6},
      {"R 1\xe2\x82\xac"
       "50",
       Reading::kAsTyped, "R 150", kSignBetweenDigits, 3, 6},
      {"R 1\xe2\x82\xac"
       "50",
       Reading::kSignAsPoint,
       "R 1\x01"
       "50",
       kSignBetweenDigits, 3, 6},
      {"R 1'50", Reading::kAsTyped, "R 1'50", kApostropheBetweenDigits, 3, 4},
      {"S |00", Reading::kPipeAsOne, "S 100", kPipeBesideDigits, 2, 3},
      {"S \xe2\x80\x9c"
       "5\xe2\x80\x9d",
       Reading::kAsTyped, "S \"5\"", kQuotes, 2, 5},
      {"R\xc3\xa9"
       "ception",
       Reading::kAsTyped, "Rxception", kNoMistake, 0, 0},
  };
  for (const auto& c : cases) {
    Repair r;
    ASSERT_TRUE(to_plain(c.line, c.reading, &r)) << c.line;
    EXPECT_EQ(c.plain, r.plain) << c.line;
    if (c.noted == kNoMistake) {
      EXPECT_TRUE(r.applied.empty()) << c.line;
      continue;
    }
    ASSERT_FALSE(r.applied.empty()) << c.line;
    EXPECT_EQ(c.noted, r.applied[0].mistake) << c.line;
    EXPECT_EQ(c.begin, r.applied[0].begin) << c.line;
    EXPECT_EQ(c.end, r.applied[0].end) << c.line;
  }
}

// Each byte written keeps the bytes it came from; a character that goes
// leaves its bytes to the word that it is glued to.
TEST(PlainTextTest, KeepsTheBytesThatEachCharacterCameFrom) {
  Repair r;
  ASSERT_TRUE(to_plain("S 5\xe2\x80\x8b \xef\xbc\x96", Reading::kAsTyped, &r));
  EXPECT_EQ("S 5 6", r.plain);
  const std::vector<size_t> begins = {0, 1, 2, 6, 7};
  const std::vector<size_t> ends = {1, 2, 6, 7, 10};
  EXPECT_EQ(begins, r.begins);
  EXPECT_EQ(ends, r.ends);
}

// A byte where no character starts stops the reading.
TEST(PlainTextTest, StopsWhereNoCharacterStarts) {
  Repair r;
  EXPECT_FALSE(to_plain("S 5\x80", Reading::kAsTyped, &r));
}

}  // namespace
