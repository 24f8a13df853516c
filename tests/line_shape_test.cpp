/*
 * Runs two tables of literal inputs through the code under test. The first hands one line at a
 * time to four separate predicates and checks each answer independently, so a line may have
 * several shapes or none. The second takes whole small files through FirstLineOf() and compares
 * the complete message, position and advice included. The rows share no state, so their order does
 * not matter.
 */
#include "line_shape.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

// What each test finds in a line, and what it must not.
TEST(LineShapeTest, TellsTheShapeOfALine) {
  using namespace std::string_literals;
  const struct {
    // The s suffix keeps the bytes behind an embedded NUL; a plain literal would end at the first
    // one, leaving "R". An octal escape takes at most three digits, so "\0001" is a NUL and then
    // the character '1'.
    std::string line;
    bool wide, markup, header, end_word;
  } cases[] = {
      {"R\0 \0001\0"s, true, false, false, false},
      {"R\0\0\0 \0\0\0"s, true, false, false, false},
      {"R\0"s, false, false, false, false},
      {"{\"r\": 1}", false, true, false, false},
      {"[{", false, true, false, false},
      {"[1]", false, false, false, false},
      {"<?xml", false, true, false, false},
      {"< 5", false, false, false, false},
      {"Quantity Price", false, false, true, false},
      {"\"Type\",\"Qty\"", false, false, true, false},
      {"Qty 5", false, false, false, false},
      {"X", false, false, false, false},
      {"END", false, false, true, true},
      {"Stop, now", false, false, true, true},
      {"ends here", false, false, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.wide, has_wide_text(c.line)) << c.line;
    EXPECT_EQ(c.markup, is_markup(c.line)) << c.line;
    EXPECT_EQ(c.header, is_header(c.line)) << c.line;
    // Case is ignored but the whole word must match: "END" and "Stop, now" pass, "ends here" does
    // not.
    EXPECT_EQ(c.end_word, starts_with_word(c.line, "end|stop|")) << c.line;
  }
}

// A cause of the file or the line as a whole is named only where it holds:
// a header row on the first line alone, a spreadsheet or a byte-order mark
// at the start of the file alone.
TEST(LineCauseTest, WholeFileAndLineCausesFireOnlyWhereTheyHold) {
  const struct {
    std::string file;
    std::string first;
  } cases[] = {
      {"Quantity Price\n \n",
       "transaction.txt:1:1: error: expected a transaction type ('R', 'S' or "
       "'P') or a space that ends the transactions, found 'Quantity'; a header "
       "row: remove this line"},
      {"S 1\nQuantity Price\n \n",
       "transaction.txt:2:1: error: expected a transaction type ('R', 'S' or "
       "'P') or a space that ends the transactions, found 'Quantity'; a "
       "heading or a date on a line of its own: remove this line"},
      {"PK\x03\x04\n \n",
       "transaction.txt:1:1: error: this is a spreadsheet or other binary "
       "file, not text: save it as plain text"},
      {"S 1\nPK\x03\x04\n \n",
       "transaction.txt:2:1: error: expected a discount in percent (a whole "
       "number) after 'P', found 'K\\x03\\x04'"},
      {"S 1\n\xef\xbb\xbfS 2\n \n",
       "transaction.txt:2:1: error: expected a transaction type ('R', 'S' or "
       "'P') or a space that ends the transactions, found '<U+FEFF>S' "
       "(U+FEFF); an invisible character: remove '<U+FEFF>'"},
      {"S 1\nEnding\n \n",
       "transaction.txt:2:1: error: expected a transaction type ('R', 'S' or "
       "'P') or a space that ends the transactions, found 'Ending'; a heading "
       "or a date on a line of its own: remove this line"},
  };
  // The match is exact, so rewording a message means updating its row here.
  for (const auto& c : cases) EXPECT_EQ(c.first, FirstLineOf(c.file)) << c.file;
}

}  // namespace
