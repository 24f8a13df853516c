#include "transaction_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "literal_follower.h"
#include "test_support.h"

namespace {

const std::string kExample = "R 150 1.50\nP 30\nS 100\nR 20 2\n \n";

// Reads text to the first error, and describes it as "LINE:COLUMN kind
// 'found'" from the facts that the reading gives; "none" if the reading
// ends.
std::string FirstError(const std::string& text) {
  std::string error = "none";
  ForEachFact(text, [&error](const Problem& p) {
    const char* const kinds[] = {"none",   "open",         "write",    "read",
                                 "memory", "empty",        "type",     "number",
                                 "range",  "not a number", "too large"};
    if (p.kind > ProblemKind::kPriceTooLarge) return;  // a warning
    error = std::to_string(p.where.line) + ":" +
            std::to_string(p.where.column) + " " +
            kinds[static_cast<int>(p.kind)] + " " +
            quote(p.line.substr(p.where.column - 1, p.found));
  });
  return error;
}

struct ErrorCase {
  const char* name;
  std::string input;
  std::string error;
};

const ErrorCase kErrorCases[] = {
    {"empty file", "", "1:1 empty ''"},
    {"empty line", "S 1\n\nS 2\n ", "2:1 type ''"},
    {"empty line in CR LF", "S 1\r\n\r\nS 2\r\n ", "2:1 type ''"},
    {"lower-case type", "S 1\nr 1 2\n ", "2:1 type 'r'"},
    {"type X", "X\n ", "1:1 type 'X'"},
    {"byte-order mark", "\xef\xbb\xbfR 1 2\n ",
     "1:1 type '<U+FEFF>R' (U+FEFF ZERO WIDTH NO-BREAK SPACE)"},
    {"a whole character for a type", "S 1\n\xc3\xa9\n ",
     "2:1 type '\xc3\xa9' (U+00E9 LATIN SMALL LETTER E WITH ACUTE)"},
    {"line end behind a hexadecimal quantity", "S 0x10\n ", "1:5 type '10'"},
    {"letters for a quantity", "S abc\n ", "1:3 number 'abc'"},
    {"letters for a price on a later line", "S 1\r\nR\t1\n\t abc def\n ",
     "3:3 number 'abc'"},
    {"stale discount not filed", "R 1 2\nPR 5 1\n ", "2:2 number 'R'"},
    {"a long word of characters outside ASCII",
     "S " + Repeated("\xe2\x82\xac", 20) + "\n ",
     "1:3 number '" + Repeated("\xe2\x82\xac", 20) + "' (U+20AC EURO SIGN)"},
    {"lone sign", "S -\n ", "1:3 number '-'"},
    {"sign and space", "S + 5\n ", "1:3 number '+'"},
    {"end of file for a quantity", "S", "1:2 number ''"},
    {"end of file for a price", "R 5 \n", "2:1 number ''"},
    {"quantity above 32 bits", "S 2147483648\n ", "1:3 range '2147483648'"},
    {"quantity below 32 bits", "S\t-2147483649\n ", "1:3 range '-2147483649'"},
    {"quantity ten times the largest", "S 21474836470\n ",
     "1:3 range '21474836470'"},
    {"a sign behind a plus", "S +-5\n ", "1:3 number '+-5'"},
    {"a long word is quoted cut short", "S " + std::string(50, 'a') + "\n ",
     "1:3 number '" + std::string(40, 'a') + "...'"},
    {"discount of a million digits", "P " + std::string(1000000, '9'),
     "1:3 range '" + std::string(40, '9') + "...'"},
    {"price nan", "R 1 nan\n ", "1:5 not a number 'nan'"},
    {"price inf", "R 1 -inf\n ", "1:5 not a number '-inf'"},
    {"price beyond a float", "R 1\r\n1e39\n ", "2:1 too large '1e39'"},
    {"a clean file", kExample, "none"},
};

TEST(TransactionReaderTest, FindsEachErrorWhereItIs) {
  for (const ErrorCase& c : kErrorCases) {
    EXPECT_EQ(c.error, FirstError(c.input)) << c.name;
  }
}

std::string Describe(Position where, const Excerpt& e) {
  return std::to_string(where.line) + ":" + std::to_string(where.column) +
         " [" + (e.cut_before ? "..." : "") + e.text +
         (e.cut_after ? "..." : "") + "]";
}

std::string Describe(const Diagnostic& d) {
  std::string text = Describe(d.where, d.excerpt) + " " +
                     (d.warning ? "warning " : "error ") + quote(d.found);
  if (d.has_note) {
    text += " note " + Describe(d.note.where, d.note.excerpt);
  }
  return text + "\n";
}

// Describes every problem: its place, the piece of its line shown, what
// was found and its note.
std::string Problems(const std::string& text) {
  std::string problems;
  ForEachProblem(text,
                 [&problems](const Diagnostic& d) { problems += Describe(d); });
  return problems;
}

TEST(TransactionReaderTest, ShowsEachProblemWithItsLineAndNote) {
  const std::string y39(39, 'y');
  const struct {
    const char* name;
    std::string input;
    std::string problems;
  } cases[] = {
      {"text behind a leading space", " x\n", "1:1 [ x] warning ' '\n"},
      {"blanks behind a leading space", " \t\r\n", ""},
      {"a unit taken for the line end, and the error it leads to",
       "R 150 1.50USD\n",
       "1:11 [R 150 1.50USD] warning 'USD'\n"
       "1:13 [R 150 1.50USD] error 'D' note 1:11 [R 150 1.50USD]\n"},
      {"a space in a type's place", "S 1x S 2\n",
       "1:4 [S 1x S 2] warning 'x'\n"
       "1:5 [S 1x S 2] warning ' ' note 1:4 [S 1x S 2]\n"},
      {"a note keeps the line of its type", "R\n\n 5\n\n x\n",
       "5:2 [ x] error 'x' note 1:1 [R]\n"},
      {"exactly 40 bytes behind the caret are not cut", "S 1x" + y39 + "\n",
       "1:4 [S 1x" + y39 + "] warning 'x" + y39 + "'\n1:5 [S 1x" + y39 +
           "] error '" + y39 + "' note 1:4 [S 1x" + y39 + "]\n"},
      {"41 bytes are", "S 1x" + y39 + "z\n",
       "1:4 [S 1x" + y39 + "...] warning 'x" + y39 + "...'\n1:5 [S 1x" + y39 +
           "z] error '" + y39 + "z' note 1:4 [S 1x" + y39 + "...]\n"},
      {"a window of a long line", std::string(45, ' ') + "x\n",
       "1:1 [" + std::string(40, ' ') + "...] warning ' '\n"},
      {"a window cut on both sides, but an edit's shows it",
       "S 1" + std::string(60, ' ') + "EUR\n",
       "1:64 [S 1" + std::string(60, ' ') +
           "EUR] warning 'EUR'\n"
           "1:65 [..." +
           std::string(39, ' ') + "EUR] error 'UR' note 1:64 [..." +
           std::string(40, ' ') + "EUR]\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.problems, Problems(c.input)) << c.name;
  }
}

// The columns that a line of text takes on a terminal.
size_t Columns(const std::string& line) {
  return literal_follower::Columns(line);
}

// However long a line and whatever it holds, an excerpt shows whole
// characters in at most 90 columns, a tab as the spaces it takes.
TEST(TransactionReaderTest, ExcerptsFitAndSplitNoCharacter) {
  const std::string euro = "\xe2\x82\xac";
  const std::string wide = "\xef\xbc\x95";
  const std::string cases[] = {
      "R 150 " + Repeated(euro, 14) + "x\n",
      "R 1 1x" + std::string(60, '\t') + "\n",
      "S " + Repeated(euro, 50) + "\n",
      "S x" + Repeated("\t" + euro, 30) + "x" + Repeated(euro + "\t", 30) +
          "\n",
      "R " + Repeated(wide, 30) + "x" + Repeated(wide, 30) + "\n",
      "P " + Repeated("a" + euro, 20) + "x" + Repeated(wide + "\t", 20) + "\n",
  };
  for (const std::string& text : cases) {
    int diagnostics = 0;
    ForEachProblem(text + " \n", [&](const Diagnostic& d) {
      ++diagnostics;
      std::istringstream lines(format_diagnostic(d));
      for (std::string line; std::getline(lines, line);) {
        if (line.find(" | ") == std::string::npos) continue;
        EXPECT_GE(90u, Columns(line)) << line;
        EXPECT_EQ(std::string::npos, line.find('\t')) << line;
        EXPECT_EQ(std::string::npos, line.find("\\x")) << line;
      }
    });
    EXPECT_LT(0, diagnostics) << text;
  }
}

// The window of a long line starts and ends on whole characters, wherever
// 40 bytes in front of the caret fall inside one.
TEST(TransactionReaderTest, AnExcerptStartsOnAWholeCharacter) {
  const std::string euro = "\xe2\x82\xac";
  for (size_t shift = 0; shift < 3; ++shift) {
    const std::string line = std::string(shift, 'a') + Repeated(euro, 30) + "x";
    Problem p;
    p.kind = ProblemKind::kTextAtLineEnd;
    p.field = Field::kQuantityOfS;
    p.line = line;
    p.where = Position{1, static_cast<long>(line.size())};
    p.found = 1;
    const Excerpt e = Explainer().explain(p).excerpt;
    ASSERT_FALSE(e.text.empty()) << shift;
    EXPECT_NE(0x80, e.text.front() & 0xc0) << shift;
    EXPECT_EQ(line.substr(e.first_column - 1, e.text.size()), e.text) << shift;
    EXPECT_TRUE(e.cut_before) << shift;
  }
}

// Reads the transactions step by step, until a step fails or the
// terminator is read. Returns the error, or no problem at all.
Problem ReadUntilFailure(TransactionReader* reader) {
  Record r;
  const Problem* error = nullptr;
  int status = 0;
  while ((status = reader->read_transaction(&r, &error)) == 0) {
  }
  return status < 0 ? *error : Problem();
}

// A read that fails, at the start or in the middle of the file, is a read
// error where it happened, not the end of the transactions; nor is the text
// it cut short taken for a mistake, a number or a character cut in two.
TEST(TransactionReaderTest, ReadErrorIsNotTheEndOfTheFile) {
  const struct {
    const char* text;
    long line;
    long column;
  } cases[] = {
      {"", 1, 1},      {"S 1\n", 2, 1},         {"S 1\nR 2", 2, 4},
      {"P 1", 1, 4},   {"R 3 -", 1, 6},         {"P -", 1, 4},
      {"R 5 .", 1, 6}, {"R 9 na", 1, 7},        {"R 2 0x", 1, 7},
      {"S 5x", 1, 5},  {"R 1 2\xe2\x82", 1, 8}, {"S 1\n\xe2\x82", 2, 3},
  };
  for (const auto& c : cases) {
    FILE* failing = FailingFile(c.text, /*close_fails=*/false);
    ASSERT_NE(nullptr, failing);
    int warnings = 0;
    TransactionReader reader(failing, [&](const Problem&) { ++warnings; });
    const Problem error = ReadUntilFailure(&reader);
    EXPECT_EQ(ProblemKind::kReadError, error.kind) << c.text;
    EXPECT_EQ(EIO, error.errnum) << c.text;
    EXPECT_EQ(c.line, error.where.line) << c.text;
    EXPECT_EQ(c.column, error.where.column) << c.text;
    EXPECT_EQ(0, warnings) << c.text;
    std::fclose(failing);
  }
}

// Cut short at any byte before its terminator, a well-formed file ends in a
// read error at the cut, with no warning about the text in front of it.
TEST(TransactionReaderTest, AReadFailingAtAnyByteIsAReadError) {
  const std::string file = "R 3 -2.5\nP 10\nS 100\nR 2 0.5e1\n \n";
  for (size_t cut = 0; cut < file.rfind(' '); ++cut) {
    const std::string text = file.substr(0, cut);
    FILE* failing = FailingFile(text, /*close_fails=*/false);
    ASSERT_NE(nullptr, failing);
    int warnings = 0;
    TransactionReader reader(failing, [&](const Problem&) { ++warnings; });
    const Problem error = ReadUntilFailure(&reader);
    EXPECT_EQ(ProblemKind::kReadError, error.kind) << text;
    const long line = 1 + std::count(text.begin(), text.end(), '\n');
    const long column = static_cast<long>(cut - (text.rfind('\n') + 1)) + 1;
    EXPECT_EQ(line, error.where.line) << text;
    EXPECT_EQ(column, error.where.column) << text;
    EXPECT_EQ(0, warnings) << text;
    std::fclose(failing);
  }
}

}  // namespace
