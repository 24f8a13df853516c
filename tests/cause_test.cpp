/*
 * Checks the wording and position of the diagnostics that typical input mistakes produce. A table
 * holds each mistaken text with the diagnostic to look at, its position, the words it must hold
 * and one it must not. The loop below the table turns each text into a list of first lines through
 * FirstLines(), picks one by index and tests it. Later diagnostics depend on what earlier reads
 * consumed, so the order of that list is part of what is tested.
 */
#include "cause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// The first line of every diagnostic for text, in the order found.
std::vector<std::string> FirstLines(const std::string& text) {
  std::vector<std::string> lines;
  // The lambda appends to the local vector by reference, so every call has to come before this
  // function returns. Warnings and errors share the one list, in which the table's indexes count.
  ForEachProblem(text, [&lines](const Diagnostic& d) {
    const std::string all = format_diagnostic(d);
    // Drops whatever follows the first line end. A text without one is kept whole, because find()
    // then gives npos and substr() takes everything.
    lines.push_back(all.substr(0, all.find('\n')));
  });
  return lines;
}

// Mistakes that people make in these files, each named by its likely
// cause with what to write instead: the diagnostic (the first, or the one
// given), where it points, words that it must hold and words it must not.
TEST(CauseTest, NamesTheCauseOfCommonMistakes) {
  const struct {
    // A std::string, not a char pointer, because some cases hold NUL bytes; these are built with
    // an explicit length, which must match the bytes written, or the text is cut or overrun.
    // Literals are split behind an escape such as \xac or \0 when a digit follows, since the digit
    // would otherwise be read as part of the escape.
    std::string input;
    // Zero-based index among the diagnostics for this input. 'R 150 1.50USD' shows why a second
    // one matters: the price ends at column 10, the 'U' at column 11 is warned of and taken for
    // the line end, the 'S' at column 12 is read as the next type, and its quantity then fails on
    // 'D' at column 13. Hence index 0 expects 1:11 and index 1 expects 1:13.
    size_t which;
    // Line and column, both counted from 1, of the place the message points to. 'Receive' gives
    // 1:2, because 'R' is accepted as a type and the number after it fails, while 'receive' gives
    // 1:1, because 'r' is no type.
    const char* where;
    std::vector<const char*> words;
    // A word that would betray a wrong cause, or null if none is ruled out. For example, 'S 1 500'
    // is explained as a split 1500, but 'S 1 5000' must not mention thousands, as four digits form
    // no such group.
    const char* absent;
  } cases[] = {
      {"R 1,500 1.50\n",
       0,
       "1:4",
       {"',500'", "thousands separator", "write 1500"},
       "decimal"},
      {"R 1,500 1.50\n", 1, "1:4", {"as warned above", "write 1500"}, nullptr},
      {"R 10 1,250.00\n",
       0,
       "1:7",
       {"not a decimal comma", "write 1250.00"},
       nullptr},
      {"R 10 1.500,00\n",
       0,
       "1:11",
       {"no thousands separator", "write 1500.00"},
       nullptr},
      {"R 1 1,50\n",
       0,
       "1:6",
       {"decimal separator is '.'", "write 1.50"},
       nullptr},
      {"R 150,1.50\n",
       0,
       "1:6",
       {"separated by spaces", "write 150 1.50"},
       nullptr},
      {"R;150;1.50\n",
       0,
       "1:2",
       {"separated by spaces", "write R 150 1.50"},
       nullptr},
      {"R 150, 1.50\n",
       0,
       "1:6",
       {"separated by spaces alone", "remove the ','"},
       "trailing"},
      {"R 150 1.50,\n", 0, "1:11", {"trailing ','", "remove it"}, nullptr},
      {"Type,Qty,Price\nR 1 2\n", 0, "1:1", {"header row"}, nullptr},
      {"Price,Qty\nR 1 2\n", 0, "1:2", {"'rice,Qty'", "header row"}, nullptr},
      {"R 1 2\nPrice\n", 0, "2:2", {"'rice'"}, "header"},
      {"type quantity price\nR 1 2\n",
       0,
       "1:1",
       {"'type'", "header row", "remove this line"},
       nullptr},
      {"R 150 1.50 each\n", 0, "1:12", {"'each'", "remove it"}, nullptr},
      {"R 150 1.50USD\n", 0, "1:11", {"'USD'", "unit", "remove it"}, nullptr},
      {"R 150 1.50USD\n",
       1,
       "1:13",
       {"'D'", "the note below says why"},
       "digits"},
      {"R 150 1.50 2.00\n",
       0,
       "1:12",
       {"a number too many for 'R'", "remove it"},
       nullptr},
      {"R 150 1.50 // received\n", 0, "1:12", {"'//'", "remove it"}, nullptr},
      {"R 150 USD 1.50\n",
       0,
       "1:7",
       {"'USD'", "in front of the unit price", "remove it"},
       nullptr},
      {"S abc\n", 0, "1:3", {"write the quantity in digits"}, nullptr},
      {"S five\n", 0, "1:3", {"in words", "write 5"}, nullptr},
      {"R l50 1.50\n", 0, "1:3", {"'l50'", "write 150"}, nullptr},
      {"R 150 1.5O\n", 0, "1:10", {"letter 'O'", "write 1.50"}, nullptr},
      {"R 150 1..50\n", 0, "1:9", {"one decimal point", "write 1.50"}, nullptr},
      {"R 150\nS 5\n",
       0,
       "2:1",
       {"unit price is missing", "'R' takes a quantity and a unit price"},
       nullptr},
      {"Receive 150 1.50\n",
       0,
       "1:2",
       {"'eceive'", "type is one letter", "write R 150 1.50"},
       "header"},
      {"R 1 2\nEND\n", 0, "2:1", {"'END'", "starts with a space"}, nullptr},
      {"R 1 2\n.\n", 0, "2:1", {"starts with a space"}, nullptr},
      {"R 150 \"1.50\"\n", 0, "1:7", {"without quotes"}, nullptr},
      {"R 150 \x80"
       "1.50\n",
       0,
       "1:7",
       {"not UTF-8", "save the file as UTF-8"},
       nullptr},
      {"S 150pcs\n", 0, "1:6", {"'pcs'", "remove it"}, nullptr},
      {"P 10%\n", 0, "1:5", {"'%'", "remove it"}, nullptr},
      {"R 150 1.50 \xe2\x82\xac\n",
       0,
       "1:12",
       {"'\xe2\x82\xac' (U+20AC)", "remove it"},
       nullptr},
      {"R 150 $1.50\n", 0, "1:7", {"currency sign", "write 1.50"}, nullptr},
      {"R 150 $ 1.50\n", 0, "1:7", {"currency sign", "remove it"}, nullptr},
      {"R 150 \xe2\x82\xac"
       "1.50\n",
       0,
       "1:7",
       {"U+20AC", "currency sign", "write 1.50"},
       nullptr},
      {"S 2.5\n", 0, "1:4", {"quantity is a whole number", "'2.5'"}, nullptr},
      {"P 12.5\n", 0, "1:5", {"discount is a whole number", "'12.5'"}, nullptr},
      {"R 2.5 1.50\n",
       0,
       "1:4",
       {"quantity is a whole number", "'2.5'"},
       nullptr},
      {"r 150 1.50\n", 0, "1:1", {"upper case", "write 'R'"}, nullptr},
      {"x 150\n", 0, "1:1", {"found 'x'"}, "upper case"},
      {"R\xc2\xa0"
       "150 1.50\n",
       0,
       "1:2",
       {"U+00A0", "no-break space", "ordinary space"},
       nullptr},
      {"R 150\xe2\x80\x89"
       "1.50\n",
       0,
       "1:6",
       {"U+2009", "ordinary space"},
       nullptr},
      {"\xe2\x80\x9cR\xe2\x80\x9d 150 1.50\n",
       0,
       "1:1",
       {"U+201C", "without quotes"},
       nullptr},
      {std::string("\xff\xfeR\0 \0"
                   "1\0 \0"
                   "2\0\n\0",
                   14),
       0,
       "1:1",
       {"UTF-16", "save it as UTF-8"},
       nullptr},
      {std::string("R\0 \0"
                   "1\0 \0"
                   "2\0\n\0",
                   12),
       0,
       "1:2",
       {"UTF-16", "save it as UTF-8"},
       nullptr},
      {"\xef\xbb\xbfR 1 2\n",
       0,
       "1:1",
       {"byte-order mark", "save the file without it"},
       nullptr},
      {"S 1\n\nS 2\n", 0, "2:1", {"empty line", "remove it"}, nullptr},
      {"R,150,1.50,,\n", 0, "1:2", {"write R 150 1.50"}, "1.50 "},
      {"R 150 (1.50)\n", 0, "1:7", {"in parentheses", "'-'"}, nullptr},
      {"  R 150 1.50\n",
       0,
       "1:1",
       {"as a transaction, remove the spaces"},
       nullptr},
      {" the end\n", 0, "1:1", {"starts with a space"}, "remove"},
      {"\tR 150 1.50\n",
       0,
       "1:1",
       {"white space in front of the type", "remove it"},
       nullptr},
      {"receive 150 1.50\n",
       0,
       "1:1",
       {"upper-case letter", "write R 150 1.50"},
       nullptr},
      {"R 1 500 1.50\n",
       0,
       "1:9",
       {"thousands separator", "write R 1500 1.50"},
       "too many"},
      {"S 1 500\n", 0, "1:5", {"write S 1500"}, nullptr},
      {"S 1 5000\n", 0, "1:5", {"a number too many"}, "thousands"},
      {"R \xef\xbc\x91\xef\xbc\x95\xef\xbc\x90 1.50\n",
       0,
       "1:3",
       {"full-width", "write 150"},
       nullptr},
      {"150 1.50\n", 0, "1:1", {"start the line with its type"}, nullptr},
      {"12345678901234567890 1\n",
       0,
       "1:1",
       {"found '12345678901234567890'"},
       "start the line"},
      {"R 150 EUR1.50\n", 0, "1:7", {"'EUR1.50'", "write 1.50"}, nullptr},
      {"S 5.\n", 0, "1:4", {"whole number", "write 5"}, nullptr},
      {"S 1e3\n", 0, "1:4", {"without an exponent", "write 1000"}, nullptr},
      {"R;150;1,50\n", 0, "1:2", {"write R 150 1.50"}, nullptr},
      {"R 1,5 1.50\n", 0, "1:4", {"whole number, not '1,5'"}, nullptr},
      {"Sb25\n", 0, "1:2", {"'b25'"}, "one letter"},
      {std::string("PK\x03\x04\x14\0\x06\0", 8),
       0,
       "1:2",
       {"spreadsheet", "plain text"},
       nullptr},
      // One NUL between two characters is no UTF-16 text.
      {std::string("S\0 1\n", 5), 0, "1:2", {"'\\x00'"}, "UTF-16"},
      {std::string("R\0\0\0 \0\0\0"
                   "1\0\0\0",
                   12),
       0,
       "1:2",
       {"UTF-32", "save it as UTF-8"},
       nullptr},
      // An error behind a warned number names the same cause.
      {"R 150,20\n", 1, "1:6", {"as warned above", "write 150 20"}, nullptr},
      {"R 150USD 1.50\n",
       1,
       "1:6",
       {"as warned above", "behind the quantity"},
       nullptr},
      {"S 1\nx\n", 0, "2:1", {"found 'x'"}, "upper case"},
  };
  for (const auto& c : cases) {
    // The added line starts with a space and so ends the transactions. An input without a line end
    // of its own, such as the 'PK' one, gets that space on its last line instead.
    const std::vector<std::string> lines = FirstLines(c.input + " \n");
    // ASSERT rather than EXPECT, because indexing past the end below would be undefined. A failure
    // here leaves the test, so the remaining cases do not run.
    ASSERT_LT(c.which, lines.size()) << c.input;
    const std::string& line = lines[c.which];
    // Compares everything up to and including the colon in front of the first blank, for example
    // 'transaction.txt:1:4:'. Without any ': ' in the line, npos + 1 wraps to 0 and the empty
    // prefix fails the comparison.
    EXPECT_EQ("transaction.txt:" + std::string(c.where) + ":",
              line.substr(0, line.find(": ") + 1))
        << line;
    // Words may stand anywhere and in any order; each missing one is reported by itself.
    for (const char* word : c.words) {
      EXPECT_NE(std::string::npos, line.find(word)) << word << " in " << line;
    }
    if (c.absent != nullptr) {
      EXPECT_EQ(std::string::npos, line.find(c.absent)) << line;
    }
    // Keeps the line to at most 199 bytes; a euro sign counts as three.
    EXPECT_GT(200u, line.size()) << line;
  }
}

// Each warning reaches its handler when it is found, before the echo of
// its transaction if it is about a number, and before the next separator:
// with both streams in one place, it stands next to its transaction.
}  // namespace
