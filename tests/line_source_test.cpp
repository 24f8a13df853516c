#include "line_source.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "test_support.h"

namespace {

// Every character that get() returns, each behind the position that
// position() gave for it: "1:1 S|1:2  |..." with line ends as \n and
// carriage returns as \r.
std::string Positions(const std::string& text) {
  MemoryFile file(text);
  LineSource source(file.get());
  std::string seen;
  for (;;) {
    const Position at = source.position();
    const int peeked = source.peek();
    const int c = source.get();
    EXPECT_EQ(peeked, c) << "peek() and get() disagree";
    if (c == EOF)
      return seen + std::to_string(at.line) + ":" + std::to_string(at.column) +
             " end";
    seen += std::to_string(at.line) + ":" + std::to_string(at.column) + " ";
    seen += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    seen += "|";
  }
}

TEST(LineSourceTest, CountsLinesAndColumns) {
  const struct {
    const char* name;
    const char* text;
    const char* positions;
  } cases[] = {
      {"empty", "", "1:1 end"},
      {"one line", "S 1", "1:1 S|1:2  |1:3 1|1:4 end"},
      {"line feeds", "a\nb\n", "1:1 a|1:2 \\n|2:1 b|2:2 \\n|3:1 end"},
      {"CR LF folds into one line end", "a\r\nb",
       "1:1 a|1:2 \\n|2:1 b|2:2 end"},
      {"a lone CR is a character of its line", "a\rb\r",
       "1:1 a|1:2 \\r|1:3 b|1:4 \\r|1:5 end"},
      {"CR CR LF", "\r\r\n", "1:1 \\r|1:2 \\n|2:1 end"},
      {"a tab is one column", "\tx", "1:1 \t|1:2 x|1:3 end"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.positions, Positions(c.text)) << c.name;
  }
}

// A line is read whole when the reading first looks into it, and not
// before: a file that is a FIFO is never read past the line that the
// reading needs. The line is shown without its line end, CR LF folded.
TEST(LineSourceTest, ReadsEachLineWholeWhenTheReadingComesToIt) {
  MemoryFile file("first line\r\nS abc\r\nlast");
  LineSource source(file.get());
  EXPECT_EQ(0, std::ftell(file.get()));
  EXPECT_EQ('f', source.peek());
  EXPECT_EQ(12, std::ftell(file.get()));
  EXPECT_EQ("first line", source.line());
  while (source.get() != '\n') {
  }
  EXPECT_EQ(12, std::ftell(file.get())) << "read past a line end";
  EXPECT_EQ(2, source.position().line);
  EXPECT_EQ('S', source.get());
  EXPECT_EQ("S abc", source.line());
  source.skip_space();
  EXPECT_EQ("abc", source.rest());
  source.skip(2);
  EXPECT_EQ(5, source.position().column);
  EXPECT_EQ('c', source.get());
  EXPECT_EQ('\n', source.get());
  EXPECT_EQ('l', source.peek());
  EXPECT_EQ("last", source.line());
}

// A read that fails in the middle of the file is not its end: what came
// before is returned, then EOF with the reason kept.
TEST(LineSourceTest, AReadErrorIsNotTheEnd) {
  FILE* failing = FailingFile("S 1\n", /*close_fails=*/false);
  ASSERT_NE(nullptr, failing);
  {
    LineSource source(failing);
    for (char expected : std::string("S 1\n"))
      EXPECT_EQ(expected, source.get());
    EXPECT_EQ(EOF, source.get());
    EXPECT_TRUE(source.failed());
    EXPECT_EQ(EIO, source.read_errnum());
  }
  std::fclose(failing);

  MemoryFile empty("");
  LineSource source(empty.get());
  EXPECT_EQ(EOF, source.get());
  EXPECT_FALSE(source.failed());
}

// The price is read by from_chars where the spelling is a plain decimal and
// the value a normal float, by the C library's "%f" otherwise; either way
// it must read what fscanf's "%f" reads. Each spelling goes through fscanf
// on a real FILE and through scan_float(): same result, same value bits,
// and after a good float the same text left to read.
TEST(LineSourceTest, ScanFloatReadsWhatFscanfReads) {
  const char* const spellings[] = {
      "1.50\n",
      " \t\n 12.25 R",
      "-3",
      "+.5x",
      "7.",
      "1.2.3",
      "2e3 ",
      "2E-1",
      "1e",
      "1e+x",
      "1e-R",
      "0x1.8p1",
      "0X1Fp-1z",
      "0x.",
      "0x",
      "0xg",
      "0x1p",
      "0x1p+",
      "inf",
      "-Infinity!",
      "infx",
      "infinx",
      "nan",
      "-NaN",
      "+nAn(",
      "nax",
      ".",
      "-",
      "- 1",
      "abc",
      "",
      " \n\t",
      "\r\n1",
      "1e39",
      "-1e-50",
      "1e-40",
      "3.4028235e38",
      "0.1e1e1",
      "1,50",
      "12abc",
      "123456789012345678901234567890",
      "1.17549435e-38x",
      "1.1754942e-38",
      "3.4028236e38",
      "16777217",
      "0.1",
      "-0.0",
      "0",
      "1.e5",
      "-.5",
      "00012.50",
      "0.000000000000000000000000000000000000000000001",
      "9.99999999999999999999999999999999999999999e-39",
      "12x",
      "1.5e3.5",
      "1.5ee3",
      "\x01"
      "5"};
  for (const char* text : spellings) {
    MemoryFile for_fscanf(text);
    float theirs = -12345.5f;
    const int their_result = std::fscanf(for_fscanf.get(), "%f", &theirs);

    MemoryFile for_source(text);
    LineSource source(for_source.get());
    float ours = -12345.5f;
    const int our_result = source.scan_float(&ours);

    EXPECT_EQ(their_result, our_result) << '"' << text << '"';
    EXPECT_EQ(0, std::memcmp(&theirs, &ours, sizeof ours))
        << '"' << text << '"';
    if (their_result == 1) {
      std::string their_rest, our_rest;
      for (int c; (c = std::getc(for_fscanf.get())) != EOF;) their_rest += c;
      for (int c; (c = source.get()) != EOF;) our_rest += c;
      EXPECT_EQ(their_rest, our_rest) << '"' << text << '"';
    }
  }
}

}  // namespace
