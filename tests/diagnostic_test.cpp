#include "diagnostic.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

Diagnostic Make(Problem problem, Field field, long line, long column,
                std::string found, std::string text) {
  Diagnostic d;
  d.problem = problem;
  d.field = field;
  d.where = Position{line, column};
  d.found = std::move(found);
  d.line = std::move(text);
  return d;
}

TEST(QuoteTest, EscapesWhatCannotBeShownAndCutsLongText) {
  const struct {
    std::string text;
    const char* quoted;
  } cases[] = {
      {"abc", "'abc'"},
      {"\t", "'\\t'"},
      {std::string(1, '\0'), "'\\x00'"},
      {"\x7f\x01", "'\\x7f\\x01'"},
      {"it's", "'it\\'s'"},
      {"a\\b", "'a\\\\b'"},
      {"\xc3\xa9", "'\xc3\xa9'"},  // UTF-8 stays as it is
      {std::string(41, '9'), "'9999999999999999999999999999999999999999...'"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.quoted, quote(c.text)) << c.quoted;
}

TEST(FormatDiagnosticTest, PutsTheCaretUnderTheColumn) {
  const struct {
    const char* name;
    Diagnostic d;
    std::string text;
  } cases[] = {
      {"a number that cannot be read",
       Make(Problem::kNoNumber, Field::kQuantityOfS, 3, 3, "abc", "S abc"),
       "widget-stock: transaction.txt:3:3: error: expected a quantity (a "
       "whole number) after 'S', found 'abc'\n"
       "    3 | S abc\n"
       "      |   ^\n"},
      {"tabs are kept in the caret's line",
       Make(Problem::kNoNumber, Field::kPriceOfR, 12, 5, "x", "R\t1\tx"),
       "widget-stock: transaction.txt:12:5: error: expected a unit price (a "
       "number) after the quantity, found 'x'\n"
       "   12 | R\t1\tx\n"
       "      |  \t \t^\n"},
      {"the end of the file, just behind the line",
       Make(Problem::kNoNumber, Field::kDiscountOfP, 1, 2, "", "P"),
       "widget-stock: transaction.txt:1:2: error: expected a discount in "
       "percent (a whole number) after 'P', found the end of the file\n"
       "    1 | P\n"
       "      |  ^\n"},
      {"unprintable bytes show as '?'",
       Make(Problem::kUnknownType, Field::kNone, 2, 1, std::string(1, '\0'),
            std::string("\0\x01R", 3)),
       "widget-stock: transaction.txt:2:1: error: expected a transaction "
       "type ('R', 'S' or 'P') or a space that ends the transactions, found "
       "'\\x00'\n"
       "    2 | ??R\n"
       "      | ^\n"},
      {"a long line is cut well past the caret",
       Make(Problem::kOutOfRange, Field::kQuantityOfS, 1, 3,
            std::string(100, '7'), "S " + std::string(100, '7')),
       "widget-stock: transaction.txt:1:3: error: the quantity '" +
           std::string(40, '7') +
           "...' is out of range: it must lie between -2147483648 and "
           "2147483647\n"
           "    1 | S " +
           std::string(60, '7') +
           "...\n"
           "      |   ^\n"},
      {"an empty line shows no excerpt",
       Make(Problem::kEmptyFile, Field::kNone, 1, 1, "", ""),
       "widget-stock: transaction.txt:1:1: error: the file is empty; expected "
       "a transaction, or a line that starts with a space to end them\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, format_diagnostic(c.d)) << c.name;
  }
}

TEST(FormatFileErrorTest, NamesTheFileAndTheReason) {
  EXPECT_EQ(
      "widget-stock: transaction.txt: error: cannot close the file: No space "
      "left on device\n",
      format_file_error("cannot close the file", ENOSPC));
}

}  // namespace
