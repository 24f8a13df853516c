#include "transaction_reader.h"

#include <gtest/gtest.h>
#include <unistr.h>
#include <uniwidth.h>

#include <cerrno>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const std::string kSep = "\n" + std::string(56, '-');

std::string Received(const std::string& quantity, const std::string& price) {
  return "\nReceived: " + quantity + " widgets at $" + price + " each.";
}
std::string Promotion(const std::string& discount) {
  return "\nPromotion: " + discount + "% discount for next 2 buying customers";
}

struct Reading {
  std::string echo;
  std::string warnings;
  int calls = 0;
  int result = 0;
  Record record;
};

// Calls readinrecord with one scratch record until it returns 1, at most
// once per byte plus once, and keeps what it printed.
Reading ReadAll(const std::string& text) {
  MemoryFile file(text);
  Reporter reporter;
  TransactionReader reader(file.get(),
                           [&reporter](const Problem& p) { reporter.warn(p); });
  Reading reading;
  StdoutCapture out;
  StderrCapture err;
  while (reading.result != 1 &&
         reading.calls <= static_cast<int>(text.size())) {
    reading.result = readinrecord(&reader, &reading.record);
    ++reading.calls;
  }
  reporter.finish();
  reading.echo = out.str();
  reading.warnings = err.str();
  return reading;
}

struct EchoCase {
  const char* name;
  std::string input;
  std::string echo;
};

const std::string kExample = "R 150 1.50\nP 30\nS 100\nR 20 2\n \n";
const std::string kExampleEcho = kSep + Received("150", "1.5") + kSep +
                                 Promotion("30") + kSep + "\nS 100" + kSep +
                                 Received("20", "2") + kSep;

const EchoCase kEchoCases[] = {
    {"terminator only", " ", kSep},
    {"nothing behind the terminator is read", " R 1 2\nX\n", kSep},
    {"received", "R 150 1.50\n ", kSep + Received("150", "1.5") + kSep},
    {"S", "S 100\n ", kSep + "\nS 100" + kSep},
    {"promotion", "P 30\n ", kSep + Promotion("30") + kSep},
    {"the example", kExample, kExampleEcho},
    {"CR LF line ends", "R 150 1.50\r\nP 30\r\nS 100\r\nR 20 2\r\n \r\n",
     kExampleEcho},
    {"numbers on the lines below", "R\n150\n\n  1.50\n ",
     kSep + Received("150", "1.5") + kSep},
    {"numbers on the lines below, CR LF", "R\r\n150\r\n1.50\r\n ",
     kSep + Received("150", "1.5") + kSep},
    {"tabs in front of numbers", "R\t150\t 1.5\nS\t\v\f7\n ",
     kSep + Received("150", "1.5") + kSep + "\nS 7" + kSep},
    {"type against its number", "R150 1.5\nP30\n ",
     kSep + Received("150", "1.5") + kSep + Promotion("30") + kSep},
    {"blanks behind the last number belong to its line",
     "S 1  \nR 2 3 \t\nP 4\t\r\n \n",
     kSep + "\nS 1" + kSep + Received("2", "3") + kSep + Promotion("4") + kSep},
    {"end of file ends the reading", "P 5\n", kSep + Promotion("5") + kSep},
    {"end of file right behind a number", "R 5 2",
     kSep + Received("5", "2") + kSep},
    {"a lone carriage return is thrown away like a line end", "S 1\rS 2\r\n ",
     kSep + "\nS 1" + kSep + "\nS 2" + kSep},
    {"negative numbers and zero", "R -5 -0.5\nS 0\nP -10\nS -0\n ",
     kSep + Received("-5", "-0.5") + kSep + "\nS 0" + kSep + Promotion("-10") +
         kSep + "\nS 0" + kSep},
    {"signs", "S +7\nR +1 +2.5\n ",
     kSep + "\nS 7" + kSep + Received("1", "2.5") + kSep},
    {"32-bit limits", "S 2147483647\nS -2147483648\nP 0002147483647\n ",
     kSep + "\nS 2147483647" + kSep + "\nS -2147483648" + kSep +
         Promotion("2147483647") + kSep},
    {"price formats",
     "R 1 2\nR 1 1000000\nR 1 0.00001\nR 1 3.14159265\nR 1 1e2\nR 1 .5\n"
     "R 1 5.\nR 1 0x1p3\nR 1 1E-3\nR 1 123456789\nR 1 3.4028234e38\n ",
     kSep + Received("1", "2") + kSep + Received("1", "1e+06") + kSep +
         Received("1", "1e-05") + kSep + Received("1", "3.14159") + kSep +
         Received("1", "100") + kSep + Received("1", "0.5") + kSep +
         Received("1", "5") + kSep + Received("1", "8") + kSep +
         Received("1", "0.001") + kSep + Received("1", "1.23457e+08") + kSep +
         Received("1", "3.40282e+38") + kSep},
    {"a number is followed by any one character", "S 1xS 2;P 3\n ",
     kSep + "\nS 1" + kSep + "\nS 2" + kSep + Promotion("3") + kSep},
};

TEST(ReadinrecordTest, EchoesEveryTransactionUpToTheEnd) {
  for (const EchoCase& c : kEchoCases) {
    Reading reading = ReadAll(c.input);
    EXPECT_EQ(c.echo, reading.echo) << c.name;
    EXPECT_EQ(1, reading.result) << c.name;
  }
}

// Text where a line should end, or right behind a number, is read as
// before, and each such place is reported on standard error.
TEST(ReadinrecordTest, WarnsOfTextThatDoesNotBelong) {
  Reading reading = ReadAll("R 12+3\rP 10%");
  EXPECT_EQ(kSep + Received("12", "3") + kSep + Promotion("10") + kSep,
            reading.echo);
  EXPECT_EQ(
      "transaction.txt:1:5: warning: the quantity ends where '+3' begins; a "
      "quantity is a whole number\n    1 | R 12+3\\rP 10%\n      |     "
      "^~\ntransaction.txt:1:7: warning: expected a line end after the unit "
      "price, found a lone CR; it is taken for it; a file with CR-only line "
      "ends: save it with LF or CR LF line ends\n    1 | R 12+3\\rP 10%\n      "
      "|       ^~\ntransaction.txt:1:12: warning: expected the end of the line "
      "after the discount, found '%'; it is taken for the line end; a unit or "
      "'%' behind the discount\n    1 | R 12+3\\rP 10%\n      |             "
      "^\n",
      reading.warnings);
  EXPECT_EQ("", ReadAll(kExample).warnings);
}

// However many warnings a file gives, a run shows its first few whole and
// counts the rest in one note at its end; each is bounded by a window of
// its line, however long the line.
TEST(ReadinrecordTest, ShowsTheFirstWarningsAndCountsTheRest) {
  std::string flood;
  for (int i = 0; i < 5000; ++i) flood += "S 5x";
  Reading reading = ReadAll(flood);
  EXPECT_EQ(1, reading.result);
  const std::string warning =
      "warning: expected the end of the line after the quantity, found 'xS'";
  size_t shown = 0;
  for (size_t at = 0;
       (at = reading.warnings.find(warning, at)) != std::string::npos; ++at) {
    ++shown;
  }
  EXPECT_EQ(20u, shown);
  EXPECT_NE(std::string::npos,
            reading.warnings.find("transaction.txt:1:80: warning:"));
  EXPECT_EQ(std::string::npos,
            reading.warnings.find("transaction.txt:1:84: warning:"));
  EXPECT_LT(reading.warnings.size(), 20 * 400u);
  const std::string last_line =
      "widget-stock: note: 4980 more warnings were not shown; a run shows its "
      "first 20 at most\n";
  EXPECT_EQ(last_line, reading.warnings.substr(reading.warnings.size() -
                                               last_line.size()));
}

// Long warnings stop sooner: those shown stay within kWarningBytes, and the
// note counts all the others.
TEST(ReadinrecordTest, ShowsNoMoreThanItsBytesOfWarnings) {
  std::string flood;
  for (int i = 0; i < 600; ++i) flood += "S5\x01";
  const std::string warnings = ReadAll(flood + "S5\n").warnings;
  size_t shown = 0;
  for (size_t at = 0;
       (at = warnings.find(": warning: ", at)) != std::string::npos; ++at) {
    ++shown;
  }
  EXPECT_GT(20u, shown);
  EXPECT_GE(kWarningBytes, warnings.find("widget-stock: note: "));
  EXPECT_NE(
      std::string::npos,
      warnings.find("widget-stock: note: " + std::to_string(600 - shown) +
                    " more warnings were not shown; a run shows its "
                    "first 20 at most, and only " +
                    std::to_string(shown) + " of these fit in about 5 KB\n"))
      << warnings;
}

TEST(ReadinrecordTest, FillsOnlyTheMembersOfItsType) {
  MemoryFile file("R 150 1.5\nP 30\nS 7\n ");
  TransactionReader reader(file.get());
  Record r;
  StdoutCapture out;
  EXPECT_EQ(0, readinrecord(&reader, &r));
  EXPECT_EQ(MakeRecord('R', 150, 1.5f, 0), r);
  EXPECT_EQ(0, readinrecord(&reader, &r));
  EXPECT_EQ(MakeRecord('P', 150, 1.5f, 30), r);
  EXPECT_EQ(0, readinrecord(&reader, &r));
  EXPECT_EQ(MakeRecord('S', 7, 1.5f, 30), r);
  EXPECT_EQ(1, readinrecord(&reader, &r));
  EXPECT_EQ(MakeRecord(' ', 7, 1.5f, 30), r);
}

TEST(ReadinrecordTest, EndOfFileAfterATransactionActsAsTheTerminator) {
  Reading reading = ReadAll("S 5\n");
  EXPECT_EQ(2, reading.calls);
  EXPECT_EQ(MakeRecord(' ', 5, 0.0f, 0), reading.record);
}

// Reads text to the first error, and describes it as "LINE:COLUMN kind
// 'found'" from the facts that the reading gives; "none" if the reading
// ends.
std::string FirstError(const std::string& text) {
  std::string error = "none";
  ForEachFact(text, [&error](const Problem& p) {
    const char* const kinds[] = {"none",         "open",     "read",   "memory",
                                 "empty",        "type",     "number", "range",
                                 "not a number", "too large"};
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
      {"a window cut on both sides", "S 1" + std::string(60, ' ') + "xy\n",
       "1:64 [..." + std::string(40, ' ') +
           "xy] warning 'xy'\n"
           "1:65 [..." +
           std::string(39, ' ') + "xy] error 'y' note 1:64 [..." +
           std::string(40, ' ') + "xy]\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.problems, Problems(c.input)) << c.name;
  }
}

TEST(ReadinrecordTest, HandsOnEachWarningWhenItIsFound) {
  MemoryFile file("R 12+3\nS 4;S 5\n ");
  StdoutCapture out;
  std::vector<std::string> printed_before;
  TransactionReader reader(
      file.get(), [&](const Problem&) { printed_before.push_back(out.str()); });
  Record r;
  while (readinrecord(&reader, &r) != 1) {
  }
  EXPECT_EQ((std::vector<std::string>{
                kSep, kSep + Received("12", "3") + kSep + "\nS 4"}),
            printed_before);
}

// The line that ends the transactions is read to its end for what it
// holds; a read error there is a warning with its reason, and the run ends
// as it should, every transaction read.
TEST(ReadinrecordTest, AReadErrorOnTheLastLineIsAWarning) {
  FILE* failing = FailingFile("S 1\n  ", /*close_fails=*/false);
  ASSERT_NE(nullptr, failing);
  {
    Reporter reporter;
    TransactionReader reader(
        failing, [&reporter](const Problem& p) { reporter.warn(p); });
    Record r;
    StdoutCapture out;
    StderrCapture err;
    EXPECT_EQ(0, readinrecord(&reader, &r));
    EXPECT_EQ(1, readinrecord(&reader, &r));
    EXPECT_EQ(
        "transaction.txt:2:3: warning: the line that ends the transactions "
        "cannot be read to its end: Input/output error; every transaction "
        "before it was read\n"
        "    2 |   \n"
        "      |   ^\n",
        err.str());
  }
  std::fclose(failing);
}

// The columns that a line of text takes on a terminal.
size_t Columns(const std::string& line) {
  return u8_strwidth(reinterpret_cast<const uint8_t*>(line.c_str()), "UTF-8");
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
