/*
 * Tests the character reader below the transaction parsing: how it counts positions, folds line
 * ends, looks ahead and tells a read error from the end of the file. Positions() writes each
 * character with its position into one string, so a whole reading is compared at once. The other
 * tests mix calls by hand to show that looking ahead consumes nothing.
 */
#include "char_source.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "test_support.h"

namespace {

// Every character that get() returns, each behind the position that
// position() gave for it: "1:1 S|1:2  |..." with line ends as \n and
// carriage returns as \r.
std::string Positions(const std::string& text) {
  MemoryFile file(text);
  CharSource source(file.get());
  std::string seen;
  for (;;) {
    // Taken before get(), which moves on; asked afterwards, it would belong to the next character.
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

TEST(CharSourceTest, CountsLinesAndColumns) {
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

TEST(CharSourceTest, ShowsTheWholeLineAndStillReturnsWhatItReadAhead) {
  MemoryFile file("first line\r\nS abc def\nlast");
  CharSource source(file.get());
  EXPECT_EQ("first line", source.line_text(1));
  while (source.get() != '\n') {
  }
  EXPECT_EQ("first line", source.line_text(1));
  source.get();  // 'S'
  EXPECT_EQ("S abc def", source.line_text(2));
  EXPECT_EQ(' ', source.get());
  EXPECT_EQ('a', source.get());
  while (source.get() != '\n') {
  }
  EXPECT_EQ("S abc def", source.line_text(2));
  EXPECT_EQ("last", source.line_text(3));
  EXPECT_EQ(3, source.position().line);
  EXPECT_EQ('l', source.get());
}

TEST(CharSourceTest, AReadErrorIsNotTheEnd) {
  // On Linux a directory opens for reading, but reading from it fails with EISDIR.
  FILE* directory = std::fopen(".", "r");
  ASSERT_NE(nullptr, directory);
  {
    // The inner scope ends the source before its file is closed.
    CharSource source(directory);
    EXPECT_EQ(EOF, source.get());
    EXPECT_TRUE(source.failed());
    EXPECT_EQ(EISDIR, source.error());
  }
  std::fclose(directory);

  MemoryFile empty("");
  CharSource source(empty.get());
  // The same EOF as for the directory; failed() alone tells the two apart.
  EXPECT_EQ(EOF, source.get());
  EXPECT_FALSE(source.failed());
}

}  // namespace
