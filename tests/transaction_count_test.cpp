#include "transaction_count.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The reader itself tells whether a line reads with nothing to report.
TEST(ReadsCleanlyTest, WholeTransactionsAndNothingElse) {
  const struct {
    const char* line;
    bool reads;
  } cases[] = {
      {"R 150 1.50", true}, {"S 5", true},
      {"P 30", true},       {"R150\t1.5 \t", true},
      {"S -5", true},       {"R 1 1E", true},
      {"R 1 +inf", false},  {"R 1 nan", false},
      {"R 1 1e39", false},  {"S 2147483648", false},
      {"R 150", false},     {"R 150 1.50 2", false},
      {"S 5x", false},      {"S 5.", false},
      {"R 1,5 2", false},   {"r 150 1.50", false},
      {" S 5", false},      {"S", false},
      {"", false},          {"X 5", false},
      {"S 5 ", true},       {"S 5\nS 6", true},
      {"S 5 S 6", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.reads, reads_cleanly(c.line)) << c.line;
  }
}

// A person sees a transaction in a type letter or word with a number
// behind it, whatever separates them; never fewer than stand there.
TEST(TransactionsOnTest, CountsWhatAPersonReadsAsTransactions) {
  const struct {
    const char* line;
    long count;
    long with_any_word;  // every word with a number behind it counts
  } cases[] = {
      {"R 10 1.5", 1, 1},
      {"R 10 1.5P 30", 2, 2},
      {"S 5; s ten", 2, 2},
      {"S 5 \xe2\x80\x8bS 6", 2, 2},  // an invisible character parts words
      {"\xd0\xa0 150", 1, 1},         // a capital of another script
      {"Sale 5 and Promo 10", 2, 2},
      {"S 10pcs 3", 1, 1},  // a unit glued to digits
      {"S 1E 3", 1, 1},
      {"R 150 50cP 30", 2, 2},              // a type behind small letters
      {"S 150Verkauf 150", 1, 2},           // a capitalised word
      {"S: 5 P: 10", 2, 2},                 // a type, not a field name
      {"R 10 1.5 Verkauf 150", 1, 2},       // a word of another language
      {"type=R qty=150 price=1.50", 1, 0},  // field names
      {"R 150 USD 1.50", 1, 1},             // a currency code
      {"R 150 US$1,50", 1, 1},              // a code glued to its sign
      {"R 150 F\xc2\xa0"
       "CFA 2",
       1, 1},                    // a sign of two words
      {"R 150 Fa CFA 2", 1, 2},  // but not any two words
      {"R 5S o1$00", 2, 2},      // letters that look like digits
      {"S l50 P |0", 2, 2},
      {"\xef\xbc\xb3 \xef\xbc\x95", 1, 1},  // full-width "Ｓ ５"
      {"S \xe0\xa5\xab", 1, 1},             // a Devanagari digit
      {"R 10 1.5 // received", 1, 1},
      {"S five", 1, 1},
      {"Receive", 0, 0},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.count, transactions_on(c.line)) << c.line;
    EXPECT_EQ(c.with_any_word, transactions_on(c.line, true)) << c.line;
  }
}

// The reader counts the transactions that it reads, and finds any problem.
TEST(TransactionsReadTest, CountsOrFindsAProblem) {
  EXPECT_EQ(2, transactions_read("S 5\nP 10\n"));
  EXPECT_EQ(1, transactions_read("S 5\n \nP 10\n"));  // the end of them
  EXPECT_EQ(-1, transactions_read("S 5\nS\n"));
  EXPECT_EQ(-1, transactions_read("S 5x\n"));  // a warning is a problem too
  EXPECT_EQ(-1, transactions_read(""));        // an empty file is a problem
}

}  // namespace
