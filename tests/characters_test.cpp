#include "characters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DecodeTest, WholeSequencesOnly) {
  const struct {
    std::string text;
    size_t length;
    char32_t c;
  } cases[] = {
      {"a", 1, 'a'},
      {"\xc3\xa9!", 2, 0xe9},
      {"\xe2\x80\xaf", 3, 0x202f},
      {"\xf0\x9f\x98\x80", 4, 0x1f600},
      {"\xf1\x80\x80\x80", 4, 0x40000},  // lead bytes F1 to F3
      {"\xf3\xbf\xbf\xbf", 4, 0xfffff},
      {"\xf4\x8f\xbf\xbf", 4, 0x10ffff},
      {"\xf4\x90\x80\x80", 0, 0xf4},  // beyond U+10FFFF
      {"\xf1\x80\x80", 0, 0xf1},      // cut short
      {"\xa9", 0, 0xa9},              // a lone continuation byte
      {"\xc0\xaf", 0, 0xc0},          // an overlong '/'
      {"\xe0\x80\x80", 0, 0xe0},      // overlong
      {"\xed\xa0\x80", 0, 0xed},      // a surrogate
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    char32_t decoded = 0;
    EXPECT_EQ(c.length, decode(c.text, &decoded)) << c.text;
    EXPECT_EQ(c.c, decoded) << c.text;
    EXPECT_EQ(c.text.empty()  ? 0
              : c.length == 0 ? 1
                              : c.length,
              character_length(c.text));
  }
}

TEST(CharactersTest, KnowsUtf8Throughout) {
  EXPECT_TRUE(is_utf8(""));
  EXPECT_TRUE(
      is_utf8("R 1\xe2\x80\xaf"
              "500 \xf1\x80\x80\x80"));
  EXPECT_FALSE(
      is_utf8("R 150 \x80"
              "1.50"));                     // Windows-1252's euro
  EXPECT_FALSE(is_utf8("R 150 \xe2\x82"));  // cut short at the end
  EXPECT_FALSE(is_utf8("\xed\xa0\x80"));    // a surrogate
}

// Where the digits of a number end, whatever their script: a unit goes from
// there.
TEST(CharactersTest, FindsWhereTheDigitsBeginAndEnd) {
  EXPECT_EQ(3u, digits_end("150pcs"));
  EXPECT_EQ(6u, digits_end("\xe0\xa5\xa7\xe0\xa5\xab%"));  // १५%
  EXPECT_EQ(4u, digits_end("1.50/unit"));
  EXPECT_EQ(0u, digits_end("pcs"));
  EXPECT_EQ(0u, digits_end(""));
  EXPECT_EQ(3u, digits_begin("US$1,50"));
  EXPECT_EQ(1u, digits_begin("$\xd9\xa1"));  // $١
  EXPECT_EQ(3u, digits_begin("pcs"));
}

TEST(CharactersTest, TrimsBlanksOfAnyKind) {
  EXPECT_EQ("K", trim_blanks(" \tK "));
  EXPECT_EQ("K", trim_blanks("\xc2\xa0K\xe2\x80\xaf"));  // no-break spaces
  EXPECT_EQ("F CFA", trim_blanks("F CFA"));
  EXPECT_EQ("", trim_blanks("\xc2\xa0 "));
  EXPECT_EQ("\rK\xe2\x80\xa8", trim_blanks("\rK\xe2\x80\xa8"));  // line ends
  EXPECT_EQ("\xe2\x80\x8bK", trim_blanks("\xe2\x80\x8bK"));  // ZWSP is no space
}

TEST(CharactersTest, NamesAndWidthsFromUnicode) {
  EXPECT_EQ("U+202F NARROW NO-BREAK SPACE", name_of(0x202f));
  EXPECT_EQ("U+20AC EURO SIGN", name_of(0x20ac));
  EXPECT_EQ("U+0378", name_of(0x378));  // unassigned
  EXPECT_EQ(1, columns_of('a'));
  EXPECT_EQ(2, columns_of(0xff15));  // a full-width 5
  EXPECT_EQ(2, columns_of(0x4e00));
  EXPECT_EQ(0, columns_of(0x0301));  // a combining acute accent
}

}  // namespace
