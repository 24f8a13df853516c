#include "transaction_run.h"

#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "explain.h"
#include "test_support.h"

namespace {

std::string ReceiveForm(const Node* n, const std::string& quantity,
                        const std::string& price) {
  return "\n " + std::string(1, n->info.type) + " " + LinkText(n) + "\n " +
         quantity + "\n " + price;
}

std::string PromotionForm(const Node* n, const std::string& discount) {
  return "\n " + std::string(1, n->info.type) + " " + LinkText(n) + "\n " +
         discount;
}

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
  bool ended = false;  // an error ended the run
};

// Calls readinrecord with one scratch record until it returns 1, at most
// once per byte plus once, or an error ends the run, and keeps what it
// printed: its words on standard output and its diagnostics, as main's
// handler prints them.
Reading ReadFrom(FILE* file, size_t calls) {
  Reporter reporter;
  TransactionReader reader(file,
                           [&reporter](const Problem& p) { reporter.warn(p); });
  Reading reading;
  StdoutCapture out;
  StderrCapture err;
  try {
    while (reading.result != 1 && reading.calls <= static_cast<int>(calls)) {
      reading.result = readinrecord(&reader, &reading.record, ThrowError);
      ++reading.calls;
    }
    reporter.finish();
  } catch (const RunEnded& ended) {
    print_failure(ended.error.kind);
    reporter.report_error(ended.error);
    reading.ended = true;
  }
  reading.echo = out.str();
  reading.warnings = err.str();
  return reading;
}

Reading ReadAll(const std::string& text) {
  MemoryFile file(text);
  return ReadFrom(file.get(), text.size());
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
      "^~\ntransaction.txt:1:7: warning: expected the end of the line after "
      "the unit price; a file with CR-only line ends: save it with LF or CR LF "
      "line ends\n    1 | R 12+3\\rP 10%\n      |       "
      "^~\ntransaction.txt:1:12: warning: expected the end of the line after "
      "the discount, found '%'; it is taken for the line end; a unit or '%' "
      "behind the discount: remove it, or write the number it makes\n    1 | R "
      "12+3\\rP 10%\n      |             ^\n",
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
  EXPECT_EQ(0, readinrecord(&reader, &r, ThrowError));
  EXPECT_EQ(MakeRecord('R', 150, 1.5f, 0), r);
  EXPECT_EQ(0, readinrecord(&reader, &r, ThrowError));
  EXPECT_EQ(MakeRecord('P', 150, 1.5f, 30), r);
  EXPECT_EQ(0, readinrecord(&reader, &r, ThrowError));
  EXPECT_EQ(MakeRecord('S', 7, 1.5f, 30), r);
  EXPECT_EQ(1, readinrecord(&reader, &r, ThrowError));
  EXPECT_EQ(MakeRecord(' ', 7, 1.5f, 30), r);
}

TEST(ReadinrecordTest, EndOfFileAfterATransactionActsAsTheTerminator) {
  Reading reading = ReadAll("S 5\n");
  EXPECT_EQ(2, reading.calls);
  EXPECT_EQ(MakeRecord(' ', 5, 0.0f, 0), reading.record);
}

TEST(ReadinrecordTest, HandsOnEachWarningWhenItIsFound) {
  MemoryFile file("R 12+3\nS 4;S 5\n ");
  StdoutCapture out;
  std::vector<std::string> printed_before;
  TransactionReader reader(
      file.get(), [&](const Problem&) { printed_before.push_back(out.str()); });
  Record r;
  while (readinrecord(&reader, &r, ThrowError) != 1) {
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
    EXPECT_EQ(0, readinrecord(&reader, &r, ThrowError));
    EXPECT_EQ(1, readinrecord(&reader, &r, ThrowError));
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

const char kReceiveTitle[] = "\n Test receive list  runner\n";
const char kPromotionTitle[] = "\n Test promotion list runner\n";

TEST(PrintListsTest, UnfilledListsPrintTheirPlaceholderHeads) {
  Lists lists;
  StdoutCapture out;
  print_lists(lists.receive, lists.promotion);
  EXPECT_EQ(std::string(kReceiveTitle) + "\n X 0\n 0\n 0" + kPromotionTitle +
                "\n X 0\n 0",
            out.str());
}

// Every node prints with its link, and a reading process gets each node but
// the last of a list in a flush of its own: the flushes fall exactly at the
// line ends between nodes.
TEST(PrintListsTest, EveryNodeWithItsLinkAndAFlushBetweenNodes) {
  Lists lists;
  Record r = MakeRecord('R', 150, 1.5f, 0);
  assignlist(lists.receive, lists.promotion, &r);
  r = MakeRecord('R', 20, 2.0f, 0);
  assignlist(lists.receive, lists.promotion, &r);
  r = MakeRecord('P', 20, 2.0f, 30);
  assignlist(lists.receive, lists.promotion, &r);

  FlushCapture out;
  print_lists(lists.receive, lists.promotion);
  const Node* r1 = lists.receive;
  const Node* r2 = r1->getnext();
  const Node* p1 = lists.promotion;
  const Node* p2 = p1->getnext();
  EXPECT_EQ(
      (std::vector<std::string>{
          std::string(kReceiveTitle) + ReceiveForm(r1, "150", "1.5") + "\n",
          ReceiveForm(r2, "20", "2") + kPromotionTitle +
              PromotionForm(p1, "30") + "\n"}),
      out.flushes());
  EXPECT_EQ(PromotionForm(p2, "30"), out.pending());
  EXPECT_EQ("0", LinkText(r2));
  EXPECT_EQ("0x", LinkText(r1).substr(0, 2));
}

TEST(ReadTransactionsTest, FilesEveryTransactionInFileOrder) {
  MemoryFile file("R 150 1.50\nP 30\nS 100\nR 20 2\nP 5\nR 7 0.25\n \n");
  TransactionReader reader(file.get());
  Record scratch;
  Lists lists;
  {
    StdoutCapture out;
    read_transactions(&reader, &scratch, lists.receive, lists.promotion,
                      ThrowError);
  }
  std::vector<Record> receive;
  for (Node* n = lists.receive; n != nullptr; n = n->getnext()) {
    receive.push_back(n->getinfo());
  }
  std::vector<int> discounts;
  for (Node* n = lists.promotion; n != nullptr; n = n->getnext()) {
    discounts.push_back(n->info.discount);
  }
  EXPECT_EQ((std::vector<Record>{MakeRecord('R', 150, 1.5f, 0),
                                 MakeRecord('R', 20, 2.0f, 30),
                                 MakeRecord('R', 7, 0.25f, 5)}),
            receive);
  EXPECT_EQ((std::vector<int>{30, 30, 5, 5}), discounts);
}

TEST(CloseTransactionsTest, AFailedCloseIsPrintedAndReportedAndTheRunGoesOn) {
  const struct {
    bool close_fails;
    const char* out;
    const char* err;
  } cases[] = {
      {false, "", ""},
      {true, "\nFile close FAILURE! \n",
       "widget-stock: transaction.txt: error: cannot close the file: No space "
       "left on device\n"},
  };
  for (const auto& c : cases) {
    FILE* file = FailingFile("", c.close_fails);
    ASSERT_NE(nullptr, file);
    StdoutCapture out;
    StderrCapture err;
    const int errnum = close_transactions(file);
    if (errnum != 0) report_close_failure(errnum);
    EXPECT_EQ(c.out, out.str()) << c.close_fails;
    EXPECT_EQ(c.err, err.str()) << c.close_fails;
  }
}

}  // namespace

namespace {

// An open that fails for want of memory.
FILE* OpenWithoutMemory(const char*, const char*) {
  errno = ENOMEM;
  return nullptr;
}

// An open that fails for want of memory ends the run as memory running out
// does: nothing on standard output, and no file named.
TEST(OpenTransactionsTest, MemoryRunningOutIsOutOfMemory) {
  StdoutCapture out;
  StderrCapture err;
  try {
    open_transactions(ThrowError, OpenWithoutMemory);
    ADD_FAILURE() << "the run goes on";
  } catch (const RunEnded& ended) {
    EXPECT_EQ(ProblemKind::kOutOfMemory, ended.error.kind);
    print_failure(ended.error.kind);
    Reporter().report_error(ended.error);
  }
  EXPECT_EQ("", out.str());
  EXPECT_EQ("widget-stock: out of memory\n", err.str());
}

}  // namespace

namespace {

// The files that a read fault strikes at every byte: each ends in the line
// that ends the transactions.
const char* const kFaultedFiles[] = {
    "R 150 1.50\nP 30\nS 100\nR 20 2\n \n",
    "R 150\r\n1.50\r\nP 30\r\nS 100\r\n \r\n",
    "R 1\xc2\xa0"
    "500 1,50\nS 5\n \n",
    "R 12+3\nP 10%\nS 5 \n \n",
    "R\n150\n\n  1.50\nS 7\n \n",
    "S 1;S 2\nP 5\nS\xe2\x80\x89"
    "3\n \n",
};

// Returns the diagnostics in err up to the first one (not a note) on line
// or below it.
std::string DiagnosticsAbove(const std::string& err, long line) {
  for (size_t at = 0; at < err.size(); at = err.find('\n', at) + 1) {
    long number = 0;
    char severity[8] = "";
    if (std::sscanf(err.c_str() + at, "transaction.txt:%ld:%*d: %7[a-z]",
                    &number, severity) == 2 &&
        number >= line && std::string(severity) != "note") {
      return err.substr(0, at);
    }
  }
  return err;
}

Reading ReadWithFault(const std::string& text, size_t at, int errnum) {
  FILE* file = FaultyFile(text, at, errnum);
  Reading reading = ReadFrom(file, text.size());
  std::fclose(file);
  return reading;
}

// A read that is interrupted, or would block, is made again: the run is
// as if nothing had happened.
TEST(ReadFaultTest, AnInterruptedOrBlockedReadIsMadeAgain) {
  for (const std::string text : kFaultedFiles) {
    const Reading clean = ReadAll(text);
    for (size_t at = 0; at <= text.size(); ++at) {
      for (int errnum : {EINTR, EAGAIN}) {
        const Reading faulted = ReadWithFault(text, at, errnum);
        const std::string name = text + " at " + std::to_string(at);
        EXPECT_EQ(clean.echo, faulted.echo) << name;
        EXPECT_EQ(clean.warnings, faulted.warnings) << name;
        EXPECT_EQ(clean.ended, faulted.ended) << name;
      }
    }
  }
}

// A read that fails at any byte in front of the terminator is named where
// it cut, first: nothing is said of the line it cut short but the read
// error, and nothing is echoed of it that the cut may have changed. Behind
// the terminator's space, the transactions are all read: a warning.
TEST(ReadFaultTest, AFailedReadIsNamedWhereItCut) {
  for (const std::string text : kFaultedFiles) {
    const Reading clean = ReadAll(text);
    const size_t terminator = text.rfind("\n ") + 1;
    for (size_t at = 0; at < text.size(); ++at) {
      const std::string name = text + " at " + std::to_string(at);
      const Reading faulted = ReadWithFault(text, at, EIO);
      const long line = 1 + std::count(text.begin(), text.begin() + at, '\n');
      const size_t line_start = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
      // The column as shown: each character one in these files, and each
      // byte of one that the cut split.
      long column = 1;
      for (size_t i = line_start; i < at; ++column) {
        int32_t length = 0;
        UChar32 c = 0;
        U8_NEXT(reinterpret_cast<const uint8_t*>(&text[i]), length,
                static_cast<int32_t>(at - i), c);
        i += c < 0 ? 1 : static_cast<size_t>(length);
      }
      const std::string where = "transaction.txt:" + std::to_string(line) +
                                ":" + std::to_string(column) + ": ";
      const std::string above = DiagnosticsAbove(clean.warnings, line);
      if (above == clean.warnings && clean.ended) {
        // The reading stopped above the cut, as without it.
        EXPECT_EQ(clean.echo, faulted.echo) << name;
        EXPECT_EQ(clean.warnings, faulted.warnings) << name;
      } else if (at > terminator) {
        EXPECT_FALSE(faulted.ended) << name;
        EXPECT_EQ(clean.echo, faulted.echo) << name;
        const std::string warning =
            above + where +
            "warning: the line that ends the transactions cannot be read to "
            "its end: Input/output error; every transaction before it was "
            "read\n";
        EXPECT_EQ(warning, faulted.warnings.substr(0, warning.size())) << name;
      } else {
        EXPECT_TRUE(faulted.ended) << name;
        const std::string failure = "\nFile read FAILURE!\n";
        const std::string echo =
            faulted.echo.substr(0, faulted.echo.size() - failure.size());
        EXPECT_EQ(failure, faulted.echo.substr(echo.size())) << name;
        EXPECT_EQ(clean.echo.substr(0, echo.size()), echo) << name;
        // No echo cut short: the clean run goes on with a line of its own.
        EXPECT_EQ('\n', (clean.echo + '\n')[echo.size()]) << name;
        EXPECT_EQ(
            above + where + "error: cannot read the file: Input/output error\n",
            faulted.warnings)
            << name;
      }
    }
  }
}

}  // namespace

namespace {

// A transaction is echoed when the read fails behind it, but not when the
// failure touches its last number, which it may have cut short; the error
// stands where the read failed.
TEST(ReadFaultTest, EchoesOnlyWhatTheCutCannotChange) {
  const struct {
    const char* text;
    std::string echo;
    const char* where;
  } cases[] = {
      {"S 1", "", "1:4"},
      {"S 1 ", "\nS 1", "1:5"},
      {"R 5 2", "", "1:6"},
      {"R 5 2\t", Received("5", "2"), "1:9"},  // a tab runs to column 9
      {"P 3%", Promotion("3"), "1:5"},
      {"R 150\r\n1.50\r", Received("150", "1.5"), "2:6"},
      {"S 1\n", "\nS 1" + kSep, "2:1"},
      {"S 1\nS 2;x", "\nS 1" + kSep + "\nS 2" + kSep, "2:6"},
  };
  for (const auto& c : cases) {
    FILE* file = FailingFile(c.text, /*close_fails=*/false);
    const Reading reading = ReadFrom(file, 10);
    std::fclose(file);
    EXPECT_EQ(kSep + c.echo + "\nFile read FAILURE!\n", reading.echo) << c.text;
    EXPECT_EQ(std::string("transaction.txt:") + c.where +
                  ": error: cannot read the file: Input/output error\n",
              reading.warnings)
        << c.text;
  }
}

}  // namespace

namespace {

// The text of each warning in text, as a run would show it.
std::vector<std::string> WarningTexts(const std::string& text) {
  std::vector<std::string> texts;
  ForEachProblem(text, [&texts](const Diagnostic& d) {
    if (d.warning) texts.push_back(format_diagnostic(d));
  });
  return texts;
}

size_t Sum(const std::vector<std::string>& texts) {
  size_t sum = 0;
  for (const std::string& t : texts) sum += t.size();
  return sum;
}

// Lines of one warning each: "S 1;S 2" with pad spaces in front of the
// ';', the first line with extra spaces more.
std::string WarningLines(int lines, int pad, int extra) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += "S 1" + std::string(pad + (i == 0 ? extra : 0), ' ') + ";S 2\n";
  }
  return text;
}

// Warnings that fill the budget exactly are all shown; one byte more and
// the last is counted instead.
TEST(ReporterTest, WarningsFillTheirBytesExactly) {
  const int before = static_cast<int>(kShownWarnings) - 1;
  // The lengths that the last warning may take, with its line for each.
  std::map<size_t, std::string> last_lines;
  for (int spaces = 0; spaces < 30; ++spaces) {
    for (int variant = 1; variant < 12; ++variant) {
      const std::string line = "S 1" + std::string(spaces, ' ') + ";S" +
                               std::string(variant % 2, ' ') +
                               std::string(variant / 2 + 1, '1');
      const std::vector<std::string> texts =
          WarningTexts(WarningLines(before, 0, 0) + line + "\n");
      ASSERT_EQ(kShownWarnings, static_cast<long>(texts.size())) << line;
      last_lines.emplace(texts.back().size(), line);
    }
  }
  for (int pad = 0; pad < 40; ++pad) {
    for (int extra = 0; extra < 20; ++extra) {
      const std::string lines = WarningLines(before, pad, extra);
      const size_t used = Sum(WarningTexts(lines));
      if (used >= kWarningBytes) continue;
      const auto fits = last_lines.find(kWarningBytes - used);
      const auto over = last_lines.find(kWarningBytes - used + 1);
      if (fits == last_lines.end() || over == last_lines.end()) continue;
      EXPECT_EQ(kWarningBytes,
                ReadAll(lines + fits->second + "\n").warnings.size());
      EXPECT_EQ(used, ReadAll(lines + over->second + "\n")
                          .warnings.find("widget-stock: note: 1 more"));
      return;
    }
  }
  FAIL() << "no file fills the warnings' bytes exactly";
}

}  // namespace
