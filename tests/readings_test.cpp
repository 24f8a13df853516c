#include "readings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the readings of line give for a problem that spans it all: the text
// to write where it is certain, "a or b" where it is a question, and ""
// where the cause is named alone.
std::string Answer(const std::string& line) {
  Spot spot;
  spot.problem = ProblemKind::kTextAtLineEnd;
  spot.type = line[0];
  spot.line = line;
  const Suggestion edit = repair_hint(spot, 0, line.size()).suggestion;
  if (edit.alternatives.size() == 2) {
    return edit.alternatives[0] + " or " + edit.alternatives[1];
  }
  return edit.certain ? edit.text : "";
}

// Readings that agree write the text; two that differ are asked about,
// the likelier first; more, or marks beyond what is read apart, name the
// cause alone.
TEST(ReadingsTest, WritesWhereTheReadingsAgreeAndAsksWhereTwoDiffer) {
  const struct {
    const char* line;
    const char* answer;
  } cases[] = {
      // One kind of mark, read both ways.
      {"R 1$500 2.50", "1500"},  // 1.500 is no quantity
      {"R 150 1$50", "1.50 or 150"},
      {"R 150 1'500", "1500 or 1.500"},
      // A kind in two numbers is read apart in each.
      {"R 1$500 1$50", "R 1500 1.50 or R 1500 150"},
      {"R 1'500 1'50", "R 1500 1.50"},
      {"R 1$0$0$0 1$5$0", ""},  // five marks apart are too many
      // A reading that drops digits that another keeps is none.
      {"R 150 1 234$50", "R 150 1234.50"},
      // A comma read as a separator counts where it drops no more.
      {"R 10 1,50", "1.50"},
      {"R 150,20", ""},  // a quantity, or a price?
  };
  for (const auto& c : cases) EXPECT_EQ(c.answer, Answer(c.line)) << c.line;
}

}  // namespace
