// Runs the built program in a fresh folder on each fixture file and compares
// its standard output byte for byte, every 0x address masked as "0x@", and
// its exit status. WIDGET_STOCK_WRAPPER, when set, is put in front of the
// program (a valgrind command line, say).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "literal_follower.h"
#include "test_support.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct Outcome {
  std::string out;
  std::string err;
  int status = -1;
};

// A temporary folder for one run, removed afterwards.
class Folder {
 public:
  Folder() {
    char name[] = "/tmp/widget-stock-e2e.XXXXXX";
    if (mkdtemp(name) != nullptr) path_ = name;
    EXPECT_FALSE(path_.empty()) << "no temporary folder";
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  std::string operator/(const std::string& name) const {
    return path_ + "/" + name;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The shell command that runs the program in folder, standard input from
// the folder's stdin file and standard error into its stderr file, with
// redirection (of standard output) added and prefix (a command such as
// timeout) put in front.
std::string CommandInFolder(const Folder& folder,
                            const std::string& redirection,
                            const std::string& prefix = "") {
  const char* wrapper = std::getenv("WIDGET_STOCK_WRAPPER");
  return "cd '" + folder.path() + "' && " + prefix + " " +
         (wrapper ? wrapper : "") +
         " " WIDGET_STOCK_BINARY " < stdin 2> stderr " + redirection;
}

// Runs the program in folder as CommandInFolder() does, standard output
// into the folder's stdout file, with its address space limited to kib
// KiB. Returns what std::system() returns.
int RunUnderMemoryLimit(const Folder& folder, int kib) {
  const std::string command = "ulimit -v " + std::to_string(kib) + " && " +
                              CommandInFolder(folder, "> stdout");
  return std::system(command.c_str());
}

// Returns the least address space, in steps of 100 KiB, in which the
// program runs a file of one transaction to its end: what its libraries
// and their data take to load, which the limits below are counted from.
int StartingLimit() {
  Folder folder;
  WriteFile(folder / "transaction.txt", "R 1 2\n \n");
  WriteFile(folder / "stdin", "");
  int low = 100, high = 1 << 20;  // fails, runs
  while (high - low > 100) {
    const int mid = (low + high) / 2;
    const int raw = RunUnderMemoryLimit(folder, mid);
    (WIFEXITED(raw) && WEXITSTATUS(raw) == 0 ? high : low) = mid;
  }
  return high;
}

// Runs the program in folder with standard input fed from stdin_text and
// standard output sent to output (a file in the folder unless a path).
Outcome RunInFolder(const Folder& folder, const std::string& stdin_text,
                    const std::string& output = "stdout") {
  WriteFile(folder / "stdin", stdin_text);
  int raw = std::system(CommandInFolder(folder, "> " + output).c_str());
  Outcome outcome;
  outcome.out = ReadFile(folder / "stdout");
  outcome.err = ReadFile(folder / "stderr");
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return outcome;
}

// Runs the program on a transaction.txt that holds transactions.
Outcome RunOn(const std::string& transactions, const std::string& stdin_text) {
  Folder folder;
  WriteFile(folder / "transaction.txt", transactions);
  return RunInFolder(folder, stdin_text);
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Replaces every address (0x and lowercase hexadecimal digits) with "0x@",
// and checks on the way that no two nodes print the same address.
std::string MaskAddresses(const std::string& out) {
  std::string masked;
  std::set<std::string> seen;
  for (size_t i = 0; i < out.size();) {
    if (out.compare(i, 2, "0x") == 0 && i + 2 < out.size() &&
        IsHexDigit(out[i + 2])) {
      size_t end = i + 2;
      while (end < out.size() && IsHexDigit(out[end])) ++end;
      const std::string address = out.substr(i, end - i);
      EXPECT_TRUE(seen.insert(address).second) << "link repeated: " << address;
      masked += "0x@";
      i = end;
    } else {
      masked += out[i++];
    }
  }
  return masked;
}

struct FixtureCase {
  const char* name;
  int status;
};

// Each case is a folder in tests/e2e holding transaction.txt, the expected
// standard output, addresses masked, and the expected standard error if the
// run writes any.
const FixtureCase kFixtures[] = {
    {"example", 0},
    {"example_crlf", 0},
    {"sign_on_a_line_of_its_own", 1},
    {"terminator_only", 0},
    {"only_s", 0},
    {"one_node_each", 0},
    {"numbers_below", 0},
    {"two_trailing_spaces", 0},
    {"one_trailing_space", 0},
    {"end_of_file_as_terminator", 0},
    {"indented", 0},
    {"terminator_mid_line", 0},
    {"empty", 1},
    {"empty_line", 1},
    {"stale_value", 1},
    {"quantity_out_of_range", 1},
    {"price_not_finite", 1},
    {"nul_and_binary", 1},
    {"only_line_ends", 1},
    {"lone_carriage_returns", 1},
    {"ends_inside_a_number", 1},
    {"type_then_end_of_file", 1},
    {"huge_exponent", 1},
    {"tabs_before_a_bad_price", 1},
    {"percent_behind_a_discount", 1},
    {"byte_order_mark", 1},
    {"comma_in_a_price", 1},
    {"point_in_a_quantity", 1},
    {"lower_case_type", 1},
    {"number_on_a_later_line", 1},
    {"utf8_in_a_price", 1},
    {"long_line", 1},
    {"hidden_characters", 1},
    {"header_row_too_wide", 1},  // its removal cannot be shown: advice only
};

TEST(EndToEndTest, FixturesMatchByteForByte) {
  for (const FixtureCase& c : kFixtures) {
    const std::string dir = std::string(WIDGET_STOCK_FIXTURES) + "/" + c.name;
    const std::string input = ReadFile(dir + "/transaction.txt");
    Outcome outcome = RunOn(input, "0\n");
    EXPECT_EQ(ReadFile(dir + "/stdout"), MaskAddresses(outcome.out)) << c.name;
    EXPECT_EQ(ReadFile(dir + "/stderr"), outcome.err) << c.name;
    EXPECT_EQ(c.status, outcome.status) << c.name;
  }
}

const std::string kSep = "\n" + std::string(56, '-');
const std::string kUnreadable =
    kSep + "\n ERROR!!! Transaction value unreadable Exiting... ";

struct GeneratedCase {
  const char* name;
  std::string input;
  int status;
  size_t most_stderr;  // bytes
};

// Huge lines and floods of mistakes: the run ends as it should, and
// standard error stays small, however long the line or many the mistakes.
TEST(EndToEndTest, HostileInputs) {
  const GeneratedCase cases[] = {
      {"a line of a million digits", "S " + std::string(1000000, '7') + "\n ",
       1, 1000},
      {"a price of a million digits", "R 1 " + std::string(1000000, '1') + "\n",
       1, 1000},
      {"one line of 'S 5x' many times over", Repeated("S 5x", 65536) + "\n", 1,
       20000},
      {"a mistake on each of many lines", Repeated("S 5xS 6\n", 100000), 0,
       20000},
      {"a mistake at the end of a megabyte line",
       "S 1" + std::string(1000000, ' ') + "xS 2\n ", 0, 1000},
      // Escapes take four columns each: the windows count columns.
      {"vertical tabs and a control, 30 times",
       Repeated("S" + std::string(40, '\v') + "5\x01", 30), 0, 8192},
      {"glued transactions with a control between",
       Repeated("S5\x01", 600) + "\n", 1, 8192},
      {"a long name in every quote", Repeated("S5\x01", 14) + "\xef\xb7\xba\n",
       1, 8192},
  };
  for (const GeneratedCase& c : cases) {
    Outcome outcome = RunOn(c.input, "0\n");
    EXPECT_EQ(c.status, outcome.status) << c.name << "\n" << outcome.err;
    EXPECT_GT(c.most_stderr, outcome.err.size()) << c.name;
  }
}

TEST(EndToEndTest, MissingFile) {
  Folder folder;
  Outcome outcome = RunInFolder(folder, "0\n");
  EXPECT_EQ("\nFile Open FAILURE!\n", outcome.out);
  EXPECT_EQ(
      "widget-stock: transaction.txt: error: cannot open the file: No such "
      "file or directory\n",
      outcome.err);
  EXPECT_EQ(1, outcome.status);
}

TEST(EndToEndTest, FolderNamedLikeTheFileIsAReadFailure) {
  Folder folder;
  mkdir((folder / "transaction.txt").c_str(), 0755);
  Outcome outcome = RunInFolder(folder, "0\n");
  EXPECT_EQ(kSep + "\nFile read FAILURE!\n", outcome.out);
  EXPECT_EQ(
      "transaction.txt:1:1: error: cannot read the file: Is a directory\n",
      outcome.err);
  EXPECT_EQ(1, outcome.status);
}

const std::string kAt = "transaction.txt:";

// The first line of standard error for each kind of problem, empty for a
// run without one; the fixtures show whole diagnostics.
TEST(EndToEndTest, EachProblemIsNamedOnStandardError) {
  const struct {
    std::string input;
    std::string first_line;
  } cases[] = {
      {"", kAt + "1:1: error: the file is empty; expected a transaction, or a "
                 "line that starts with a space to end them"},
      {"S 1\nx\n", kAt + "2:1: error: expected a transaction type ('R', 'S' or "
                         "'P') or a space that ends the transactions, found "
                         "'x'"},
      {"R 1 2\n\n", kAt +
                        "2:1: error: expected a transaction type ('R', 'S' or "
                        "'P') or a space that ends the transactions, found the "
                        "end of the line; an empty line: remove it"},
      {"S\tabc\n", kAt + "1:9: error: expected a quantity (a whole number) "
                         "after 'S', found 'abc'; a word where the quantity "
                         "belongs: give the quantity in digits"},
      {"R 1\n", kAt + "2:1: error: expected a unit price (a number) after the "
                      "quantity, found the end of the file; the unit price is "
                      "missing: 'R' takes a quantity and a unit price"},
      {"P 99999999999\n",
       kAt + "1:3: error: the discount '99999999999' is out of "
             "range: it must lie between -2147483648 and "
             "2147483647"},
      {"P -\n", kAt + "1:3: error: expected a discount in percent (a whole "
                      "number) after 'P', found '-', a sign without digits"},
      {"R 1 -inf\n", kAt + "1:5: error: the unit price '-inf' is not a number"},
      {"R 1 1e39\n", kAt + "1:5: error: the unit price '1e39' is too large for "
                           "a price (at most 3.40282e+38)"},
      {"R 1 +x\n", kAt +
                       "1:5: error: expected a unit price (a number) after the "
                       "quantity, found '+x', a sign without digits"},
      {"R 1 \xe2\x82\xac"
       "5\n",
       kAt + "1:5: error: expected a unit price (a number) after the quantity, "
             "found '\xe2\x82\xac"
             "5' (U+20AC EURO SIGN); a currency sign or code: remove "
             "'\xe2\x82\xac'"},
      {"\xef\xbb\xbfS 1\n",
       kAt + "1:1: error: expected a transaction type ('R', 'S' or 'P') or a "
             "space that ends the transactions, found '<U+FEFF>S' (U+FEFF); a "
             "byte-order mark: save the file without it"},
      {"S 1\r\rS 2\n",
       kAt + "1:4: warning: expected the end of the line after the quantity; a "
             "file with CR-only line ends: save it with LF or CR LF line ends"},
      {"R 1 1,50\n \n",
       kAt + "1:6: warning: expected the end of the line after the unit price, "
             "found ',50'; ',' is taken for the line end; a decimal comma: "
             "write 1.50 in place of '1,50'"},
      {" R 10 1.50\n P 5\n", kAt +
                                 "1:1: warning: this line starts with a space, "
                                 "which ends the transactions; the text behind "
                                 "it and the rest of the file are not read; "
                                 "white space in front of the type: write R "
                                 "10 1.50"},
      {" \t \r\nR 1 2\n", ""},  // blanks behind the leading space are fine
      {"S 1\x01\n \n", kAt + "1:4: warning: expected the end of the line after "
                             "the quantity, found '\\x01'; it is taken for the "
                             "line end"},
      {"S 1\t%\n \n",
       kAt + "1:9: warning: expected the end of the line after the quantity, "
             "found '%'; it is taken for the line end; a unit or '%' behind "
             "the quantity: remove '%'"},
      {"R 1 2\t \t", ""},  // blanks, then the end of the file
      {"S 1\t\n", ""},
  };
  for (const auto& c : cases) {
    Outcome outcome = RunOn(c.input, "0\n");
    const std::string first = outcome.err.substr(0, outcome.err.find('\n'));
    EXPECT_EQ(c.first_line, first) << c.input;
  }
}

// The text of a file as doc/messages.txt writes it: C escapes for line
// ends, tabs, backslashes and bytes (\n, \r, \t, \\, \xNN).
std::string Unescaped(const std::string& text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      bytes += text[i];
      continue;
    }
    const char c = text[++i];
    if (c == 'x') {
      bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      bytes += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
  }
  return bytes;
}

// Returns the first line in what a run wrote to standard error that starts
// as line does up to its kind ("transaction.txt:1:5: warning: "): the first
// line of the first diagnostic of that kind at that place.
std::string FirstAtItsPlace(const std::string& err, const std::string& line) {
  const size_t message = line.find(": ", line.find(": ") + 2);
  const std::string start = line.substr(0, message + 2);
  std::istringstream lines(err);
  for (std::string said; std::getline(lines, said);) {
    if (said.compare(0, start.size(), start) == 0) return said;
  }
  return "";
}

// The diagnostic in err whose first line is message, all its lines.
std::string DiagnosticOf(const std::string& err, const std::string& message) {
  const size_t begin = err.find(message + "\n");
  if (begin == std::string::npos) return "";
  size_t end = begin + message.size() + 1;
  while (end < err.size() && err.compare(end, 16, "transaction.txt:") != 0 &&
         err.compare(end, 13, "widget-stock:") != 0) {
    end = err.find('\n', end) + 1;
  }
  return err.substr(begin, end - begin);
}

// Where the diagnostic with first line message offers an edit, a person who
// follows what it prints can, and the file so edited gives no diagnostic
// on the lines that the edit leaves.
void ExpectAdviceFollows(const std::string& file, const std::string& err,
                         const std::string& message) {
  long line_number = 0;
  if (std::sscanf(message.c_str(), "transaction.txt:%ld:", &line_number) != 1)
    return;
  std::vector<std::string> lines;
  std::istringstream in(file);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  if (line_number > static_cast<long>(lines.size())) return;
  std::string& line = lines[line_number - 1];
  if (!line.empty() && line.back() == '\r') line.pop_back();
  FollowedEdit edit;
  std::string why;
  const std::string printed = DiagnosticOf(err, message);
  if (!FollowPrinted(printed, line, &edit, &why)) {
    EXPECT_EQ("", why) << printed;
    return;
  }
  line = line.substr(0, edit.begin) + edit.text + line.substr(edit.end);
  std::string edited;
  for (long i = 0; i < static_cast<long>(lines.size()); ++i) {
    if (!edit.whole_line || i != line_number - 1) edited += lines[i] + "\n";
  }
  const long last =
      line_number +
      static_cast<long>(std::count(edit.text.begin(), edit.text.end(), '\n'));
  std::istringstream said(RunOn(edited, "0\n").err);
  for (std::string d; std::getline(said, d);) {
    long at = 0;
    if (std::sscanf(d.c_str(), "transaction.txt:%ld:", &at) == 1) {
      EXPECT_TRUE(at < line_number || at > last)
          << "followed, " << message << "\nleaves\n"
          << edited << d;
    }
  }
}

// Every block of the table from which the manual page's reference is made
// is what the program says: its file gives its message as the first line
// of the first diagnostic of its kind at its place.
TEST(EndToEndTest, TheMessageReferenceIsWhatTheProgramSays) {
  std::ifstream table(WIDGET_STOCK_MESSAGES);
  ASSERT_TRUE(table) << WIDGET_STOCK_MESSAGES;
  int blocks = 0;
  for (std::string explanation, file, message;
       std::getline(table, explanation);) {
    if (explanation.empty() || explanation[0] == '#') continue;
    ASSERT_TRUE(std::getline(table, file) && std::getline(table, message))
        << explanation;
    ++blocks;
    const Outcome outcome = RunOn(Unescaped(file), "0\n");
    EXPECT_EQ(message, FirstAtItsPlace(outcome.err, message))
        << explanation << "\n"
        << outcome.err;
    ExpectAdviceFollows(Unescaped(file), outcome.err, message);
  }
  EXPECT_LT(60, blocks);  // the table was read to its end
}

// On a terminal that standard output shares, standard output comes first
// and a diagnostic starts on a line of its own, though the message before
// it ends in "Exiting... "; where standard output goes elsewhere, nothing
// comes in front of the diagnostic, not even an empty line.
TEST(EndToEndTest, OnATerminalADiagnosticStartsOnALineOfItsOwn) {
  const struct {
    const char* output;
    const char* screen_has;
    size_t at;  // where the screen has it, npos for anywhere
  } cases[] = {
      {"", "Exiting... \r\ntransaction.txt:2:1: error: ", std::string::npos},
      {"> out", "transaction.txt:2:1: error: ", 0},
  };
  for (const auto& c : cases) {
    Folder folder;
    WriteFile(folder / "transaction.txt", "S 1\nx\n");
    const char* wrapper = std::getenv("WIDGET_STOCK_WRAPPER");
    // script(1) runs the program with standard error on a pseudo-terminal,
    // which turns each line feed into CR LF.
    const std::string command = "cd '" + folder.path() + "' && script -qec '" +
                                (wrapper ? wrapper : "") +
                                " " WIDGET_STOCK_BINARY " </dev/null " +
                                c.output + "' /dev/null > screen";
    ASSERT_NE(-1, std::system(command.c_str()));
    const std::string screen = ReadFile(folder / "screen");
    const size_t found = screen.find(c.screen_has);
    EXPECT_NE(std::string::npos, found) << c.output << ": " << screen;
    if (c.at != std::string::npos) {
      EXPECT_EQ(c.at, found) << screen;
    }
  }
}

// Where standard output ended its line, a diagnostic on the same terminal
// follows at once, with no empty line between.
TEST(EndToEndTest, OnATerminalAFinishedLineIsNotFollowedByAnEmptyOne) {
  Folder folder;
  const char* wrapper = std::getenv("WIDGET_STOCK_WRAPPER");
  const std::string command = "cd '" + folder.path() + "' && script -qec '" +
                              (wrapper ? wrapper : "") +
                              " " WIDGET_STOCK_BINARY
                              " </dev/null' /dev/null "
                              "> screen";
  ASSERT_NE(-1, std::system(command.c_str()));
  EXPECT_EQ(
      "\r\nFile Open FAILURE!\r\nwidget-stock: transaction.txt: error: "
      "cannot open the file: No such file or directory\r\n",
      ReadFile(folder / "screen"));
}

// Blanks behind the last number belong to its line: the lines below are
// read on, and a clean run writes nothing to standard error.
TEST(EndToEndTest, BlanksBehindTheLastNumberAreForgiven) {
  Outcome outcome = RunOn("R 12 1.50  \nS 5 \nP 10\t\r\n \n", "0\n");
  EXPECT_EQ(kSep + "\nReceived: 12 widgets at $1.5 each." + kSep + "\nS 5" +
                kSep + "\nPromotion: 10% discount for next 2 buying customers" +
                kSep +
                "\n Test receive list  runner\n\n R 0\n 12\n 1.5"
                "\n Test promotion list runner\n\n P 0x@\n 10\n\n P 0\n "
                "10\n",
            MaskAddresses(outcome.out));
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(0, outcome.status);
}

// The final read waits for a word, skipping empty lines, or for the end of
// standard input; whatever was typed, the run has gone through.
TEST(EndToEndTest, FinalNumberIsWaitedForAndNotUsed) {
  const std::string input = " \n";
  for (const char* typed : {"", "\n\n\n", "\n  \n42\n", "abc\n", "-1\n"}) {
    Outcome outcome = RunOn(input, typed);
    EXPECT_EQ(0, outcome.status) << '"' << typed << '"' << outcome.err;
    EXPECT_EQ(kSep +
                  "\n Test receive list  runner\n\n X 0\n 0\n 0"
                  "\n Test promotion list runner\n\n X 0\n 0\n",
              outcome.out);
  }
}

// Reads from fd until want bytes have come, the other end is closed, or
// nothing has come for a minute (a program that holds its output back
// instead of writing it).
std::string ReadUpTo(int fd, size_t want) {
  std::string got;
  char chunk[4096];
  pollfd ready = {fd, POLLIN, 0};
  while (got.size() < want && poll(&ready, 1, 60000) == 1) {
    const ssize_t n = read(fd, chunk, sizeof chunk);
    if (n <= 0) break;
    got.append(chunk, n);
  }
  return got;
}

// The program run in a fresh folder whose transaction.txt is a FIFO that
// the test writes into, its standard output read through a pipe.
class FifoRun {
 public:
  FifoRun() {
    if (mkfifo((folder_ / "transaction.txt").c_str(), 0600) != 0) return;
    WriteFile(folder_ / "stdin", "");
    output_ = popen(CommandInFolder(folder_, "").c_str(), "r");
    if (output_ != nullptr) {
      fifo_ = open((folder_ / "transaction.txt").c_str(), O_WRONLY);
    }
  }
  ~FifoRun() {
    EndInput();
    if (output_ != nullptr) pclose(output_);
  }
  FifoRun(const FifoRun&) = delete;
  FifoRun& operator=(const FifoRun&) = delete;

  bool started() const { return fifo_ >= 0; }
  bool Write(const std::string& text) {
    return write(fifo_, text.data(), text.size()) ==
           static_cast<ssize_t>(text.size());
  }
  void EndInput() {
    if (fifo_ >= 0) close(fifo_);
    fifo_ = -1;
  }
  std::string Read(size_t want) { return ReadUpTo(fileno(output_), want); }
  // Waits for the program to end. Returns its exit status.
  int Status() {
    const int raw = pclose(output_);
    output_ = nullptr;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::string Stderr() const { return ReadFile(folder_ / "stderr"); }

 private:
  Folder folder_;
  FILE* output_ = nullptr;
  int fifo_ = -1;
};

// Transactions that come through a FIFO may come from a person or another
// process that waits for their echoes: what has been flushed is written
// before the program waits for the next transaction.
// vim's quickfix list and Emacs's compilation-mode, each with its default
// settings, find every diagnostic with its file, line, column and kind, and
// take nothing else (an excerpt, a program name) for one.
TEST(EndToEndTest, EditorsReadEveryDiagnostic) {
  if (std::system("command -v vim >/dev/null && command -v emacs >/dev/null") !=
      0) {
    GTEST_SKIP() << "vim or emacs is missing";
  }
  const struct {
    std::string input;
    const char* entries;
  } cases[] = {
      {"S five\n \n", "transaction.txt:1:3 error\n"},
      {"S 5 S 6\nR 1 2\nP 3\n",
       "transaction.txt:1:5 warning\ntransaction.txt:1:6 warning\n"
       "transaction.txt:1:5 note\n"},
      {"R 10\nS 5\n", "transaction.txt:2:1 error\ntransaction.txt:1:1 note\n"},
      {" R 10 1.50\n", "transaction.txt:1:1 warning\n"},
      {"S 1\nP 10\t%\n \n",  // a tab runs to column 9
       "transaction.txt:2:9 warning\ntransaction.txt:2:10 error\n"
       "transaction.txt:2:9 note\n"},
      {"R 1 \xc3\xa9t\xc3\xa9\n", "transaction.txt:1:5 error\n"},
      {"S 1" + std::string(60, ' ') + std::string(100, 'x') + "\n",
       "transaction.txt:1:64 warning\ntransaction.txt:1:65 error\n"
       "transaction.txt:1:64 note\n"},
      {"S 1\nS 2\nS 3\n\n", "transaction.txt:4:1 error\n"},
  };
  for (const auto& c : cases) {
    Folder folder;
    WriteFile(folder / "transaction.txt", c.input);
    RunInFolder(folder, "0\n");
    const std::string in_folder = "cd '" + folder.path() + "' && ";
    ASSERT_EQ(0, std::system((in_folder + "vim -N -es -u NONE -i NONE --cmd "
                                          "'set rtp^=" WIDGET_STOCK_EDITOR_FILES
                                          "/vim' -S " WIDGET_STOCK_EDITORS
                                          "/quickfix_entries.vim")
                                 .c_str()));
    ASSERT_EQ(0, std::system((in_folder +
                              "emacs --batch -Q -l " WIDGET_STOCK_EDITORS
                              "/compilation_entries.el > emacs 2>/dev/null")
                                 .c_str()));
    std::string vim = ReadFile(folder / "entries");
    EXPECT_EQ(c.entries, vim) << "vim: " << c.input;
    EXPECT_EQ(c.entries, ReadFile(folder / "emacs")) << "emacs: " << c.input;
  }
}

// The Emacs mode takes transaction.txt, highlights the type, the line that
// ends the transactions and any other start of a line, and sets the
// command that M-x compile runs.
TEST(EndToEndTest, EmacsModeKnowsTheFile) {
  if (std::system("command -v emacs >/dev/null") != 0) {
    GTEST_SKIP() << "emacs is missing";
  }
  Folder folder;
  WriteFile(folder / "transaction.txt", "R 150 1.50\nx\n the end\n");
  ASSERT_EQ(0, std::system(("cd '" + folder.path() +
                            "' && WIDGET_STOCK_MODE=" WIDGET_STOCK_EDITOR_FILES
                            "/emacs/widget-stock-mode.el emacs --batch -Q "
                            "-l " WIDGET_STOCK_EDITORS
                            "/major_mode.el > out 2>/dev/null")
                               .c_str()));
  EXPECT_EQ(
      "widget-stock-mode\necho 0 | widget-stock >/dev/null\n"
      "font-lock-keyword-face\nfont-lock-warning-face\n"
      "font-lock-comment-face\n",
      ReadFile(folder / "out"));
}

// Runs M-x compile and next-error in Emacs on transaction.txt in folder,
// with the mode loaded, and returns where each diagnostic leads (see
// tests/editors/next_error.el): "LINE:COLUMN CHARACTER" lines.
std::string EmacsNextErrors(const Folder& folder) {
  const std::string command =
      "cd '" + folder.path() + "' && PATH=" +
      std::filesystem::path(WIDGET_STOCK_BINARY).parent_path().string() +
      ":$PATH WIDGET_STOCK_MODE=" WIDGET_STOCK_EDITOR_FILES
      "/emacs/widget-stock-mode.el emacs --batch -Q -l " WIDGET_STOCK_EDITORS
      "/next_error.el > emacs 2>/dev/null";
  EXPECT_EQ(0, std::system(command.c_str())) << command;
  return ReadFile(folder / "emacs");
}

// Emacs jumps to the character that a diagnostic names, though a tab
// stands before it on the line: the mode counts columns in characters.
TEST(EndToEndTest, EmacsJumpsToTheCharacterBehindATab) {
  if (std::system("command -v emacs >/dev/null") != 0) {
    GTEST_SKIP() << "emacs is missing";
  }
  Folder folder;
  WriteFile(folder / "transaction.txt", "S 1\nP 10\t%\n \n");
  EXPECT_EQ("2:6 %\n2:7 end\n", EmacsNextErrors(folder));
}

// What command writes on standard output.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  return text;
}

// Runs vim on transaction.txt in folder, from another folder, with the
// editor files on its runtimepath, file types and syntax on, and the
// program's folder on the PATH unless program_found is false. Runs the Ex
// commands, then writes into the folder's file "out" the file type, the
// syntax, and each quickfix entry: one with a line as
// FILE:LINE:COLUMN TYPE, any other as its text.
std::string VimOn(const Folder& folder, const std::string& commands,
                  bool program_found) {
  // A PATH of its own: vim and what :make runs, and the program as built,
  // so that none installed on the machine is found.
  Folder bin;
  for (const char* name : {"vim", "sh", "tee"}) {
    const std::string found =
        Trimmed(Output(std::string("command -v ") + name));
    std::error_code ignored;
    std::filesystem::create_symlink(found, bin / name, ignored);
  }
  if (program_found) {
    std::filesystem::create_symlink(WIDGET_STOCK_BINARY, bin / "widget-stock");
  }
  const std::string command =
      "cd / && PATH=" + bin.path() +
      " vim -N -es -u NONE -i NONE --cmd 'set rtp^=" WIDGET_STOCK_EDITOR_FILES
      "/vim' -c 'filetype on' -c 'syntax on' -c 'edit " +
      (folder / "transaction.txt") + "' " + commands +
      " -c 'call writefile([&filetype, get(b:, \"current_syntax\", \"\")]"
      " + map(getqflist(), {_, e -> e.lnum ? bufname(e.bufnr) . \":\" ."
      " e.lnum . \":\" . e.col . \" \" . e.type : e.text}), \"" +
      (folder / "out") + "\")' -c 'qall!'";
  EXPECT_EQ(0, std::system(command.c_str())) << command;
  return ReadFile(folder / "out");
}

// Where vim and Emacs land, for each diagnostic of the file in folder:
// "LINE CHARACTER" lines, or "LINE end" behind a line's last character.
std::string VimLandings(const Folder& folder) {
  const std::string make =
      "-c 'compiler widget-stock' -c 'silent make' -c "
      "'source " WIDGET_STOCK_EDITORS "/landing.vim'";
  setenv("WIDGET_STOCK_LANDING", (folder / "landed").c_str(), 1);
  VimOn(folder, make, true);
  return ReadFile(folder / "landed");
}

std::string EmacsLandings(const Folder& folder) {
  // "LINE:COLUMN CHARACTER" less its column.
  std::istringstream lines(EmacsNextErrors(folder));
  std::string landings;
  for (std::string line; std::getline(lines, line);) {
    landings +=
        line.substr(0, line.find(':')) + line.substr(line.find(' ')) + "\n";
  }
  return landings;
}

// The column counts as a screen column, so vim (reading it with %v) and
// Emacs (by default) land on the same character, whatever stands in front
// of it: a tab, an accent, a wide character, an emoji.
TEST(EndToEndTest, VimAndEmacsLandOnTheSameCharacter) {
  if (std::system("command -v vim >/dev/null && command -v emacs >/dev/null") !=
      0) {
    GTEST_SKIP() << "vim or emacs is missing";
  }
  const struct {
    std::string input;
    const char* landings;
  } cases[] = {
      {"S 1\t;S 2\n \n", "1 ;\n"},
      // A character read in part is left behind.
      {"S 5 \xc3\xa9 6\n \n", "1 \xc3\xa9\n1  \n"},
      {"R 150 1.50\xe2\x82\xac P 3%\n \n", "1 \xe2\x82\xac\n1  \n"},
      {"R 150 1\xe2\x80\x99"
       "50 x\n \n",
       "1 \xe2\x80\x99\n1 5\n"},
      {"S 1 \xef\xbc\x95;S 2\n \n", "1 \xef\xbc\x95\n1 ;\n"},
      {"S 1 \xf0\x9f\x98\x80;S 2\n \n", "1 \xf0\x9f\x98\x80\n1 ;\n"},
  };
  for (const auto& c : cases) {
    Folder folder;
    WriteFile(folder / "transaction.txt", c.input);
    const std::string vim = VimLandings(folder);
    EXPECT_EQ(vim, EmacsLandings(folder)) << c.input;
    EXPECT_EQ(c.landings, vim) << c.input;
  }
}

// vim takes transaction.txt for a widget-stock file, though its own
// filetype.vim calls every *.txt text, and gives it the syntax.
TEST(EndToEndTest, VimKnowsTheFile) {
  if (std::system("command -v vim >/dev/null") != 0) {
    GTEST_SKIP() << "vim is missing";
  }
  Folder folder;
  WriteFile(folder / "transaction.txt", "R 150 1.50\n \n");
  EXPECT_EQ("widget-stock\nwidget-stock\n", VimOn(folder, "", true));
}

// :make runs the program in the folder of the file being edited, wherever
// vim runs, and the quickfix list leads to the file; where the program
// cannot be run, the list says so instead of looking clean.
TEST(EndToEndTest, VimMakeRunsInTheFilesFolderOrSaysWhyNot) {
  if (std::system("command -v vim >/dev/null") != 0) {
    GTEST_SKIP() << "vim is missing";
  }
  Folder folder;
  WriteFile(folder / "transaction.txt", "S five\n \n");
  const std::string make = "-c 'compiler widget-stock' -c 'silent make'";
  EXPECT_EQ("widget-stock\nwidget-stock\nwidget-stock: entering folder " +
                folder.path() + "\n" + (folder / "transaction.txt") +
                ":1:3 e\n",
            VimOn(folder, make, true));
  EXPECT_EQ(
      "widget-stock\nwidget-stock\n"
      "widget-stock: cannot run the program: it is not on the PATH\n",
      VimOn(folder, make, false));
}

// With both streams into one file or pipe (2>&1), every diagnostic starts
// a line of its own, though the program's messages end without a line end.
TEST(EndToEndTest, IntoOneFileEveryDiagnosticStartsALine) {
  for (const char* input : {"P 10%\nS 5\n \n", "S 1\nx\n", "S 5 S 6\n"}) {
    for (const char* redirection : {"> both 2>&1", "2>&1 | cat > both"}) {
      Folder folder;
      WriteFile(folder / "transaction.txt", input);
      WriteFile(folder / "stdin", "0\n");
      ASSERT_NE(-1, std::system(CommandInFolder(folder, redirection).c_str()));
      const std::string both = ReadFile(folder / "both");
      size_t found = 0;
      for (size_t at = 0;
           (at = both.find("transaction.txt:", at)) != std::string::npos;
           ++at, ++found) {
        EXPECT_TRUE(at == 0 || both[at - 1] == '\n')
            << input << " " << redirection << ":\n"
            << both;
      }
      EXPECT_LT(0u, found) << input << " " << redirection;
    }
  }
}

TEST(EndToEndTest, ThroughAFifoEchoesArriveBeforeTheNextTransaction) {
  FifoRun run;
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.Write("S 5\nS 6\n"));
  const std::string echoed = kSep + "\n" + "S 5" + kSep + "\n";
  EXPECT_EQ(echoed, run.Read(echoed.size()));

  ASSERT_TRUE(run.Write(" \n"));
  run.EndInput();
  EXPECT_EQ("S 6" + kSep +
                "\n Test receive list  runner\n\n X 0\n 0\n 0"
                "\n Test promotion list runner\n\n X 0\n 0\n",
            run.Read(SIZE_MAX));
  EXPECT_EQ(0, run.Status());
}

// Through a FIFO, which cannot be read twice, a diagnostic still shows its
// line and points at its column.
TEST(EndToEndTest, ThroughAFifoADiagnosticPointsAtItsPlace) {
  FifoRun run;
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(run.Write("S 1\r\nR\t2\n  x 3\n"));
  run.EndInput();
  EXPECT_EQ(kSep + "\nS 1" + kUnreadable, run.Read(SIZE_MAX));
  EXPECT_EQ(1, run.Status());
  EXPECT_EQ(
      "transaction.txt:3:3: error: expected a unit price (a number) after the "
      "quantity, found 'x'; the unit price is missing: 'R' takes a quantity "
      "and a unit price\n"
      "    3 |   x 3\n"
      "      |   ^\n"
      "transaction.txt:2:1: note: the 'R' transaction began here; its unit "
      "price was looked for on the lines below\n"
      "    2 | R       2\n"
      "      | ^\n",
      run.Stderr());
}

// The report is flushed, whole, before the program waits for its number: a
// person at the terminal reads it while the program waits, and the run ends
// once the number is typed.
TEST(EndToEndTest, ReportArrivesAndTheRunWaitsForTheNumber) {
  Folder folder;
  WriteFile(folder / "transaction.txt", "R 1 2\n \n");
  ASSERT_EQ(0, mkfifo((folder / "stdin").c_str(), 0600));
  FILE* output = popen(CommandInFolder(folder, "").c_str(), "r");
  ASSERT_NE(nullptr, output);
  const int typed = open((folder / "stdin").c_str(), O_WRONLY);
  ASSERT_GE(typed, 0);

  const std::string report = kSep + "\nReceived: 1 widgets at $2 each." + kSep +
                             "\n Test receive list  runner\n\n R 0\n 1\n 2"
                             "\n Test promotion list runner\n\n X 0\n 0\n";
  EXPECT_EQ(report, ReadUpTo(fileno(output), report.size()));
  // Then the run waits: nothing more comes, and the output stays open.
  pollfd ended = {fileno(output), POLLIN, 0};
  ASSERT_EQ(0, poll(&ended, 1, 500)) << "the run did not wait for a number";
  ASSERT_EQ(3, write(typed, "42\n", 3));
  close(typed);
  EXPECT_EQ("", ReadUpTo(fileno(output), SIZE_MAX));
  EXPECT_EQ(0, WEXITSTATUS(pclose(output)));
}

// Memory that runs out while the lists grow ends the run with status 1 and
// a message, not an abort; what was flushed before stays written.
TEST(EndToEndTest, OutOfMemoryEndsTheRunCleanly) {
  if (WIDGET_STOCK_SANITIZED || std::getenv("WIDGET_STOCK_WRAPPER")) {
    GTEST_SKIP() << "a sanitizer or valgrind needs more address space";
  }
  std::string transactions;
  for (int i = 0; i < 400000; ++i) transactions += "P 1\n";
  Folder folder;
  WriteFile(folder / "transaction.txt", transactions);
  WriteFile(folder / "stdin", "");
  // About 6 MB more address space than a start takes: too little for
  // 800,000 list entries.
  const int raw = RunUnderMemoryLimit(folder, StartingLimit() + 6000);
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(1, WEXITSTATUS(raw));
  EXPECT_EQ("widget-stock: out of memory\n", ReadFile(folder / "stderr"));

  const std::string echo =
      kSep + "\nPromotion: 1% discount for next 2 buying customers";
  const std::string out = ReadFile(folder / "stdout");
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(0u, out.size() % echo.size()) << "a partial echo";
  for (size_t at = 0; at < out.size(); at += echo.size()) {
    ASSERT_EQ(echo, out.substr(at, echo.size())) << "at byte " << at;
  }
}

// Memory that runs out at any point of the start (the C library's own
// allocations included) ends the run with status 1 and a message, never an
// abort; 127 is the loader failing before the program starts.
TEST(EndToEndTest, OutOfMemoryAtStartUpIsAFailedRun) {
  if (WIDGET_STOCK_SANITIZED || std::getenv("WIDGET_STOCK_WRAPPER")) {
    GTEST_SKIP() << "a sanitizer or valgrind needs more address space";
  }
  Folder folder;
  WriteFile(folder / "transaction.txt", "R 1 2\n \n");
  WriteFile(folder / "stdin", "");
  const int start = StartingLimit();
  for (int kib = start - 3000; kib <= start + 2000; kib += 20) {
    const int raw = RunUnderMemoryLimit(folder, kib);
    ASSERT_TRUE(WIFEXITED(raw)) << kib << " KiB: killed by a signal";
    const int status = WEXITSTATUS(raw);
    EXPECT_TRUE(status == 0 || status == 1 || status == 127)
        << kib << " KiB: status " << status;
    if (status == 1) {
      EXPECT_EQ("widget-stock: out of memory\n", ReadFile(folder / "stderr"))
          << kib << " KiB";
    }
  }
}

// Memory that runs out while the C library converts a price (a long one
// needs a buffer of its own) ends the run as memory running out anywhere
// does, not as a price that cannot be read.
TEST(EndToEndTest, OutOfMemoryInAPriceIsOutOfMemory) {
  if (WIDGET_STOCK_SANITIZED || std::getenv("WIDGET_STOCK_WRAPPER")) {
    GTEST_SKIP() << "a sanitizer or valgrind needs more address space";
  }
  Folder folder;
  WriteFile(folder / "transaction.txt",
            "R 1 0." + std::string(5000000, '0') + "1\n \n");
  WriteFile(folder / "stdin", "");
  const int start = StartingLimit();
  for (int kib = start + 4000; kib <= start + 24000; kib += 1000) {
    const int raw = RunUnderMemoryLimit(folder, kib);
    ASSERT_TRUE(WIFEXITED(raw)) << kib << " KiB: killed by a signal";
    const std::string err = ReadFile(folder / "stderr");
    if (WEXITSTATUS(raw) == 0) {
      EXPECT_EQ("", err) << kib << " KiB";
    } else {
      EXPECT_EQ("widget-stock: out of memory\n", err) << kib << " KiB";
    }
  }
}

// A failed write to standard output ends the run at once, with the reason:
// nothing more is read, and the program does not wait for its number.
TEST(EndToEndTest, AFailedWriteEndsTheRunWithoutWaiting) {
  Folder folder;
  std::string transactions;
  for (int i = 0; i < 1000; ++i) transactions += "R 1 2\n";
  WriteFile(folder / "transaction.txt", transactions);
  ASSERT_EQ(0, mkfifo((folder / "stdin").c_str(), 0600));
  // Held open and never written: a run that waits for its number would wait
  // until the timeout.
  const int held = open((folder / "stdin").c_str(), O_RDWR);
  ASSERT_GE(held, 0);
  const int raw =
      std::system(CommandInFolder(folder, "> /dev/full", "timeout 30").c_str());
  close(held);
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(1, WEXITSTATUS(raw));
  EXPECT_EQ(
      "widget-stock: cannot write standard output: No space left on device\n",
      ReadFile(folder / "stderr"));
}

}  // namespace
