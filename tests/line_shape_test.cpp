#include "line_shape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What each test finds in a line, and what it must not.
TEST(LineShapeTest, TellsTheShapeOfALine) {
  using namespace std::string_literals;
  const struct {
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
    EXPECT_EQ(c.end_word, starts_with_word(c.line, "end|stop|")) << c.line;
  }
}

}  // namespace
