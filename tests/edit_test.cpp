#include "edit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Spot SpotOn(const std::string& line) {
  Spot spot;
  spot.problem = ProblemKind::kTextAtLineEnd;
  spot.line = line;
  return spot;
}

// An edit holds only if every line it leaves reads with no problem, as no
// fewer transactions than stood on the line, and lets the reading go on.
TEST(EditTest, HoldsOnlyWhereTheFileReadsAsItShould) {
  const struct {
    const char* line;
    Suggestion edit;
    bool holds;
  } cases[] = {
      {"R 1,500 2", {3, 4, "", false, ","}, true},
      {"S 5 6", {3, 5, "", false, " 6"}, false},  // maybe S 56
      // The second transaction is lost.
      {"R 10 1.50P 30", {0, 13, "R 10 1.50", false, ""}, false},
      {"R 10 1.50P 30", {9, 13, "", false, "P 30"}, false},
      // Joined: "R 10 1.50S 3" is no transaction and a stray 'S'.
      {"R 10 1.50\xe2\x80\x8bS 3", {9, 12, "", false, "\xe2\x80\x8b"}, false},
      {"R 10 1.50\xe2\x80\x8bS 3", {9, 12, "\n", false, "S 3"}, true},
      {"S 5 S 6 S 7", {3, 11, "\nS 6\nS 7", false, ""}, true},
      {"S 5 S 6 S 7", {3, 4, "\n", false, "S 6 S 7"}, false},
      // A write that drops a word with a number behind it.
      {"S 5 Verkauf 6", {0, 13, "S 5", false, ""}, false},
      // A line of its own that takes its numbers from the next line.
      {"R\xe2\x80\x8b"
       "10 1.50",
       {1, 4, "\n", false, "10 1.50"},
       false},
      // A line that starts with a space ends the transactions.
      {"R 10 1.50", {0, 0, " ", false, ""}, false},
      // A removal takes away a word with a number behind it.
      {"S 5 Verkauf 150", {3, 15, "", false, " Verkauf 150"}, false},
      {"S 5 thanks a lot", {3, 16, "", false, " thanks a lot"}, true},
      // A removal that may change a number: a word that may be a unit or
      // may scale it, a fraction, digits.
      {"S 5 thanks", {3, 10, "", false, " thanks"}, false},
      {"S 2 dozen", {3, 9, "", false, " dozen"}, false},
      {"P 3\xe5\x89\xb2", {3, 6, "", false, "\xe5\x89\xb2"}, false},
      {"S 2\xe4\xb8\x87", {3, 6, "", false, "\xe4\xb8\x87"}, false},
      {"R 150 1 1/2", {7, 11, "", false, " 1/2"}, false},
      {"S 10 0", {4, 6, "", false, " 0"}, false},
      // What surely leaves the number as it was: a currency code, a '%',
      // zeros behind a point, a separator.
      {"R 150 1.50 EUR", {10, 14, "", false, " EUR"}, true},
      {"P 30%", {4, 5, "", false, "%"}, true},
      {"R 150 1.50DA", {10, 12, "", false, "DA"}, true},
      {"S 1,500", {3, 4, "", false, ","}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.holds, holds(SpotOn(c.line), c.edit)) << c.line;
  }
}

// A certain edit that writes the rest of its bytes as they stand is a
// removal, of no more than it must take; not where it cuts into a word,
// takes blanks alone, or does not hold.
TEST(EditTest, AWriteThatOnlyTakesAwayIsARemoval) {
  const struct {
    const char* line;
    Suggestion edit;
    const char* named;  // what the removal quotes; empty where it stays a write
  } cases[] = {
      {"R 1,500 2", {2, 7, "1500", true, ""}, ","},
      {"R 10 1.5 EUR", {0, 12, "R 10 1.5", true, ""}, "EUR"},
      {"Receive 10 1.5", {0, 14, "R 10 1.5", true, ""}, ""},
      {"S 1 500", {0, 7, "S 1500", true, ""}, ""},
      {"S 5 "
       "xxxxxxxxxxxxxxxx",
       {0, 20, "S 5", true, ""},
       ""},
  };
  for (const auto& c : cases) {
    const Suggestion s = as_removal(SpotOn(c.line), c.edit);
    if (*c.named == '\0') {
      EXPECT_EQ(c.edit.text, s.text) << c.line;
    } else {
      EXPECT_TRUE(s.certain && s.text.empty()) << c.line;
      EXPECT_EQ(c.named, s.named) << c.line;
    }
  }
}

}  // namespace
