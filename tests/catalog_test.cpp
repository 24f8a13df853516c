#include "catalog.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "test_support.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The hint of a first line: what stands behind its last "; ".
std::string HintOf(const std::string& first) {
  const size_t at = first.rfind("; ");
  return at == std::string::npos ? "" : first.substr(at + 2);
}

struct HintCase {
  std::string line;  // a line of the file, behind which the file ends
  std::string hint;  // what its first diagnostic ends with, behind "; "
};

// Checks that the first diagnostic for each line ends with its hint.
template <size_t count>
void ExpectHints(const HintCase (&cases)[count]) {
  for (const HintCase& c : cases) {
    const std::string first = FirstLineOf(c.line + "\n \n");
    EXPECT_EQ(c.hint, HintOf(first)) << c.line << "\n" << first;
  }
}

// What each kind of problem says, and how severe it is.
TEST(CatalogTest, EachKindOfProblemSaysWhatIsWrong) {
  const struct {
    ProblemKind kind;
    Field field;
    const char* found;
    int errnum;
    Severity severity;
    const char* message;
  } cases[] = {
      {ProblemKind::kReadError, Field::kNone, "", EIO, Severity::kError,
       "cannot read the file: Input/output error"},
      {ProblemKind::kEmptyFile, Field::kNone, "", 0, Severity::kError,
       "the file is empty; expected a transaction, or a line that starts with "
       "a space to end them"},
      {ProblemKind::kUnknownType, Field::kNone, "\r", 0, Severity::kError,
       "expected a transaction type ('R', 'S' or 'P') or a space that ends "
       "the transactions, found a lone carriage return (CR without LF)"},
      {ProblemKind::kUnknownType, Field::kNone, "\n", 0, Severity::kError,
       "expected a transaction type ('R', 'S' or 'P') or a space that ends "
       "the transactions, found the end of the line"},
      {ProblemKind::kNoNumber, Field::kDiscountOfP, "-", 0, Severity::kError,
       "expected a discount in percent (a whole number) after 'P', found "
       "'-', a sign without digits"},
      {ProblemKind::kNoNumber, Field::kQuantityOfS, "", 0, Severity::kError,
       "expected a quantity (a whole number) after 'S', found the end of the "
       "file"},
      {ProblemKind::kOutOfRange, Field::kQuantityOfR, "2147483648", 0,
       Severity::kError,
       "the quantity '2147483648' is out of range: it must lie between "
       "-2147483648 and 2147483647"},
      {ProblemKind::kNotANumber, Field::kPriceOfR, "-inf", 0, Severity::kError,
       "the unit price '-inf' is not a number"},
      {ProblemKind::kPriceTooLarge, Field::kPriceOfR, "1e39", 0,
       Severity::kError,
       "the unit price '1e39' is too large for a price (at most "
       "3.40282e+38)"},
      {ProblemKind::kPriceTooLarge, Field::kPriceOfR, "-1e39", 0,
       Severity::kError,
       "the unit price '-1e39' is too far below zero for a price (at least "
       "-3.40282e+38)"},
      {ProblemKind::kTextAfterNumber, Field::kQuantityOfR, ".5", 0,
       Severity::kWarning, "the quantity ends where '.5' begins"},
      {ProblemKind::kTextAtLineEnd, Field::kPriceOfR, ",50", 0,
       Severity::kWarning,
       "expected the end of the line after the unit price, found ',50'; ','"
       " is taken for the line end"},
      {ProblemKind::kTextAtLineEnd, Field::kQuantityOfS, "\xc3\xa9", 0,
       Severity::kWarning,
       "expected the end of the line after the quantity, found '\xc3\xa9' "
       "(U+00E9 LATIN SMALL LETTER E WITH ACUTE); its first byte is taken "
       "for the line end"},
      {ProblemKind::kEndMidLine, Field::kNone, " ", 0, Severity::kWarning,
       "this space stands where a transaction type is read, so the "
       "transactions end here; the rest of the file is not read"},
      {ProblemKind::kTextBehindTerminator, Field::kNone, " ", 0,
       Severity::kWarning,
       "this line starts with a space, which ends the transactions; the text "
       "behind it and the rest of the file are not read"},
      {ProblemKind::kTerminatorUnread, Field::kNone, "", EIO,
       Severity::kWarning,
       "the line that ends the transactions cannot be read to its end: "
       "Input/output error; every transaction before it was read"},
  };
  for (const auto& c : cases) {
    Said said;
    said.field = c.field;
    said.found = c.found;
    said.errnum = c.errnum;
    EXPECT_EQ(c.message, message_of(c.kind, said)) << c.message;
    EXPECT_EQ(c.severity, severity_of(c.kind)) << c.message;
  }
}

// Each mistake that a repair undoes is named by its cause, with the text to
// write where its fix is certain and fits in 40 bytes, and else with what
// to do: a line at that limit, and others just past it.
TEST(CatalogTest, EachMistakeIsNamedWithWhatToDo) {
  const std::string p34 = "1.23456789012345678901234567890123";
  const std::string p35 = p34 + "4";
  const std::string zeros(40, '0');
  const HintCase cases[] = {
      {"receive 150 " + p34, "a type is one letter: write R 150 " + p34},
      {"receive 150 " + p35, "a type is one letter: keep its first letter"},
      {"R\xc3\xa9"
       "ception 10 1.5",
       "a type is one letter: write R 10 1.5 in place of 'R\xc3\xa9"
       "ception 10 1.5'"},
      {"S 5 \xd1\x88\xd1\x82",
       "a unit or '%' behind the quantity: remove it, or write the number it "
       "makes"},
      {"r 150 " + p35, "types are upper case: use 'R', 'S' or 'P'"},
      {"R;150;" + p35,
       "the fields are separated by spaces: use spaces between them"},
      {"R \"150\" \"" + p35 + "\"", "quotes around a field: remove them"},
      {"type=R qty=150 price=" + p35,
       "field names in front of the values: remove them"},
      {"R 150 (1." + zeros + ")",
       "a number in parentheses: remove them, with '-' in front if below "
       "zero"},
      {"R 1O" + zeros + " 1",
       "a letter in place of a digit: use the digits 0 and 1"},
      {"R \xef\xbc\x91\xef\xbc\x90" + zeros + " 1",
       "full-width characters: use ASCII"},
      {"R \xd9\xa1" + Repeated("\xd9\xa0", 12) + " 1",
       "digits of another script: use the digits 0 to 9"},
      {"S \xe2\x88\x92" + zeros, "a dash in place of the minus sign: use '-'"},
      {"R 150\xe2\x80\x83"
       "1." +
           zeros,
       "a space that is not an ordinary space: use an ordinary space"},
      {"R 150\xe2\x80\x83"
       "1.50",
       "a space that is not an ordinary space: write R 150 1.50 in place of 'R "
       "150\xe2\x80\x83"
       "1.50'"},
      {"1. S 5",
       "a line number, list marker or time stamp in front of the "
       "type: write S 5"},
      {"1. S " + zeros,
       "a line number, list marker or time stamp in front of the type: remove "
       "'1. '"},
      {"R 150 1..50", "a second decimal point: remove '.' in '1..50'"},
      {"R 150 5.-", "a dash for no cents: remove '.-'"},
      {"R 150 5,--", "a dash for no cents: remove ',--'"},
      {"S 5 ok",
       "a note behind the numbers"},  // "ok" spells a number somewhere
      {"S 5 two", "a note behind the numbers"},
      {"P 30  5", "a number too many for 'P': 30 or 305?"},
  };
  ExpectHints(cases);
}

// The rules with a limit hold up to it and stop just past it: a number of
// up to 16 digits where the type belongs, and digits grouped in threes.
TEST(CatalogTest, RulesHoldUpToTheirLimits) {
  const struct {
    std::string line;
    std::string hint;  // empty where the line gets none
  } cases[] = {
      {"1234567890123456",
       "a number where the type belongs: start the line with its type"},
      {"12345678901234567", ""},
      {"R 1,500 1.5", "a thousands separator: remove ','"},
      {"R 1,5000 1.5",
       "a quantity is a whole number: give it without a "
       "fraction"},
  };
  for (const auto& c : cases) {
    const std::string first = FirstLineOf(c.line + "\n \n");
    if (c.hint.empty()) {
      EXPECT_TRUE(EndsWith(first, "'" + c.line + "'")) << first;
    } else {
      EXPECT_EQ(c.hint, HintOf(first)) << c.line << "\n" << first;
    }
  }
}

// A mark that may mean two things is read both ways: a currency sign
// between digits as the decimal point and as a stray, an apostrophe as the
// decimal point and as a thousands separator, a '|' beside a digit as the
// digit 1 and as a separator, a cent sign or 'c' behind a price as cents
// and as a stray, and a capital of another script as each type. Where two
// read and differ, the message asks which is meant; where one reads, it is
// the text to write, under the cause that this reading names.
TEST(CatalogTest, AMarkThatMayMeanTwoThingsIsReadBothWays) {
  const HintCase cases[] = {
      {"R 150 1\xe2\x82\xac"
       "50",
       "a currency sign between digits: 1.50 or 150?"},
      {"R 150 1$500", "a currency sign between digits: 1500 or 1.500?"},
      {"S 1$5", "a currency sign or code: remove '$'"},
      {"R 1$500 2", "a currency sign or code: remove '$'"},
      {"R 150 $1.50", "a currency sign or code: remove '$'"},
      {"S |00", "a '|' beside digits, maybe the digit 1: S 100 or S 00?"},
      {"R 1|0 2",
       "a '|' beside digits, maybe the digit 1: put 1 or a space "
       "there"},
      {"R|150|1.50",
       "the fields are separated by spaces: write R 150 1.50 in place of "
       "'R|150|1.50'"},
      {"R 150 50\xc2\xa2", "a price in cents: 0.50 or 50?"},
      {"R 150 150c", "a price in cents: give the price in dollars"},
      {"R 150 1.5c", "a price in cents: give the price in dollars"},
      {"S 5c",
       "a unit or '%' behind the quantity: remove it, or write the number it "
       "makes"},
      {"R 150 1'500", "an apostrophe or dot between digits: 1500 or 1.500?"},
      {"R 150 1\xe2\x80\x99"
       "50",
       "an apostrophe or dot between digits: write 1.50"},
      {"R 1'500 2", "a thousands separator: remove '\\''"},
      {"R 150 5.-", "a dash for no cents: remove '.-'"},
      {"S 5.-", "a dash for no cents: remove '.-'"},
      {"S 1O0", "a letter in place of a digit: write 100 in place of '1O0'"},
      {"\xd0\xa0 150",
       "U+0420 CYRILLIC CAPITAL LETTER ER is not a Latin letter: write P 150"},
      {"\xce\xa1 150 1.50",
       "U+03A1 GREEK CAPITAL LETTER RHO is not a Latin letter"},
  };
  ExpectHints(cases);
}

}  // namespace
