/*
 * Checks how a diagnostic becomes the text a user reads: the quoting of what was found, the
 * message line, the excerpt with its caret, and the notes about files and hidden warnings. Make
 * builds a diagnostic by hand with the catalog's wording, WithHint and WithEdit add to a copy of
 * it, and format_diagnostic turns it into text that is compared whole. The last two tests walk the
 * Unicode code space instead and take ICU's character data as the measure of what must not be
 * printed raw.
 */
#include "diagnostic.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "catalog.h"
#include "test_support.h"

namespace {

// first_column is the column of the first byte of text in its line: with 10, a problem at column
// 50 lies at offset 40 of text. The two flags say that the line went on beyond text on that side.
Excerpt Line(std::string text, long first_column = 1, bool cut_before = false,
             bool cut_after = false) {
  return Excerpt{std::move(text), first_column, cut_before, cut_after};
}

// A note as a test gives it: at a character taken for the line end, or
// where a transaction began.
enum class NoteKind { kNone, kLineEndTaken, kTransactionBegan };
// Left at its defaults, it makes Make add no note. The excerpt is the note's own, since the place
// it points to may be on another line than the problem or need another rendering.
struct TestNote {
  NoteKind kind = NoteKind::kNone;
  Position where;
  std::string found;
  Excerpt excerpt;
};

// The diagnostic of a problem of kind in field at line and column, with
// found the text found there, in the catalog's words.
Diagnostic Make(ProblemKind kind, Field field, long line, long column,
                std::string found, Excerpt excerpt,
                TestNote note = TestNote()) {
  Said said;
  said.field = field;
  said.found = found;
  // When a character of several bytes was taken for the line end, the next read starts at its
  // second byte. Such a byte has the form 10xxxxxx, so 0xa9 & 0xc0 gives 0x80, and the message
  // then speaks of the rest of the whole character. An empty found is fine here: found[0] is then
  // the null character.
  if (note.kind == NoteKind::kLineEndTaken && note.found.size() > 1 &&
      (static_cast<unsigned char>(found[0]) & 0xc0) == 0x80) {
    said.rest_of = note.found;
  }
  Diagnostic d;
  d.warning = severity_of(kind) == Severity::kWarning;
  d.where = Position{line, column};
  d.column = column;  // the lines are ASCII in front of the place
  // The wording and the severity come from the catalog, so the full texts expected below also fail
  // when the catalog changes.
  d.message = message_of(kind, said);
  d.found = found;
  d.excerpt = std::move(excerpt);
  d.has_note = note.kind != NoteKind::kNone;
  if (d.has_note) {
    const bool taken = note.kind == NoteKind::kLineEndTaken;
    // The second value is the column to print, here the same as the byte column. The text depends
    // on the kind: what was taken for the line end, or that the transaction in this field began
    // here.
    d.note = Note{note.where, note.where.column,
                  taken ? taken_for_line_end(note.found) : began_here(field),
                  note.found, note.excerpt};
  }
  return d;
}

// d with the cause and what to do given, about the whole file if
// whole_file.
Diagnostic WithHint(Diagnostic d, std::string cause, std::string advice,
                    bool whole_file = false) {
  // The report joins these as 'cause: advice' behind the message. With whole_file the pair takes
  // the place of the message, as in 'error: this is a spreadsheet: save it as plain text'.
  d.cause = std::move(cause);
  d.advice = std::move(advice);
  d.whole_file = whole_file;
  return d;
}

// d with the edit that its hint suggests.
Diagnostic WithEdit(Diagnostic d, Suggestion edit) {
  // The edit's first two numbers are offsets into the excerpt's text, counted from 0 with the end
  // left out: 2 and 5 pick 'ten' in 'S ten'. The flag after the replacement marks the edit as
  // certain, which turns the advice into 'write 10' and adds a line with 10 under the caret. The
  // hint has to be there too, because its cause is printed in front of the edit.
  d.suggestion = std::move(edit);
  return d;
}

// Whatever is not valid UTF-8 is escaped byte by byte, so overlong forms and surrogates show up as
// \x codes. Only the first character outside ASCII is named after the quote, however many follow.
// Text is cut after 40 characters: 41 nines give 40 and '...'. The null byte is built with a count
// because a plain literal would end at it and be empty.
TEST(QuoteTest, EscapesWhatCannotBeShownAndCutsLongText) {
  const struct {
    std::string text;
    const char* quoted;
  } cases[] = {
      {"abc", "'abc'"},
      {"\t", "'\\t'"},
      {std::string(1, '\0'), "'\\x00'"},
      {"\x7f\x01", "'\\x7f\\x01'"},
      {"it's", "'it\\'s'"},
      {"a\\b", "'a\\\\b'"},
      {"\xc3\xa9t\xc3\xa9",  // whole UTF-8 sequences, the first named
       "'\xc3\xa9t\xc3\xa9' (U+00E9 LATIN SMALL LETTER E WITH ACUTE)"},
      {"\xc3", "'\\xc3'"},  // a lone lead byte
      {"\xc3(", "'\\xc3('"},
      {"\xa9", "'\\xa9'"},                    // a lone continuation byte
      {"\xe0\x80\x80", "'\\xe0\\x80\\x80'"},  // an overlong form
      {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},  // a surrogate
      {"\xc0\xaf", "'\\xc0\\xaf'"},           // an overlong '/'
      {"\xf0\x80\x80\x80", "'\\xf0\\x80\\x80\\x80'"},   // overlong, four bytes
      {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},   // beyond U+10FFFF
      {"\xf4\x8f\xbf\xbf", "'<U+10FFFF>' (U+10FFFF)"},  // the last, unassigned
      {"\xf0\x9f\x98\x80", "'\xf0\x9f\x98\x80' (U+1F600 GRINNING FACE)"},
      {std::string(41, '9'), "'9999999999999999999999999999999999999999...'"},
      // Characters that a terminal would not show, or that reorder text.
      {"\xe2\x80\x8b"
       "5",
       "'<U+200B>5' (U+200B ZERO WIDTH SPACE)"},
      {"1.5\xe2\x80\xae"
       "0x",
       "'1.5<U+202E>0x' (U+202E RIGHT-TO-LEFT OVERRIDE)"},
      {"\xe2\x81\xa7\xe2\x80\x8b",
       "'<U+2067><U+200B>' (U+2067 RIGHT-TO-LEFT ISOLATE)"},
      {"a\xef\xbb\xbf"
       "b",
       "'a<U+FEFF>b' (U+FEFF ZERO WIDTH NO-BREAK SPACE)"},
      {"\xc2\xad", "'<U+00AD>' (U+00AD SOFT HYPHEN)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.quoted, quote(c.text)) << c.quoted;
}

// The caret is placed by the columns that the shown text takes, not by bytes. In 'R\t1\tx' the x
// is byte 5, but the tabs run to columns 8 and 16, so the caret has 16 columns in front of it. An
// escape counts in full, so <U+2067> is underlined over 8 columns, and the two full-width digits
// over 4. A caret inside a UTF-8 sequence forces its bytes to be shown, as the character has no
// column of its own for its second byte.
TEST(FormatDiagnosticTest, PutsTheCaretUnderTheColumn) {
  // In the cases with long lines, up to 36 columns are shown before the caret and up to 40 from it
  // on. Eighty sevens with the caret at offset 40 lose their first 4 and keep 76. Escapes are
  // never split: 9 of \x0b fill the 36 columns in front, and behind the x 9 more make 37, where a
  // tenth would make 41. With the caret at column 5, counted from 0, five tabs reach 40, and a
  // sixth would end at 48, past 45.
  const struct {
    const char* name;
    Diagnostic d;
    // The whole report is compared, line by line: place and message, the excerpt behind a line
    // number set right in five columns, the caret line, and then the text of a certain edit or the
    // note with its own excerpt. A single space too many in front of a caret fails the case.
    std::string text;
  } cases[] = {
      {"a number that cannot be read",
       Make(ProblemKind::kNoNumber, Field::kQuantityOfS, 3, 3, "abc",
            Line("S abc")),
       "transaction.txt:3:3: error: expected a quantity (a whole number) "
       "after 'S', found 'abc'\n"
       "    3 | S abc\n"
       "      |   ^~~\n"},
      {"a tab runs to the next tab stop of 8, in both lines",
       Make(ProblemKind::kNoNumber, Field::kPriceOfR, 12, 5, "x",
            Line("R\t1\tx")),
       "transaction.txt:12:5: error: expected a unit price (a number) after "
       "the quantity, found 'x'\n"
       "   12 | R       1       x\n"
       "      |                 ^\n"},
      {"the window counts a tab's columns",
       Make(ProblemKind::kTextAtLineEnd, Field::kPriceOfR, 1, 6, "x",
            Line("R 1 1x" + std::string(40, '\t'), 1, false, true)),
       "transaction.txt:1:6: warning: expected the end of the line after the "
       "unit price, found 'x'; it is taken for the line end\n"
       "    1 | R 1 1x" +
           std::string(2 + 4 * 8, ' ') +
           "...\n"
           "      |      ^\n"},
      {"a code point that Unicode leaves unassigned is shown as its code",
       Make(ProblemKind::kTextAtLineEnd, Field::kQuantityOfS, 1, 4, "x",
            Line("S 1x\xf0\x93\x90\xb9")),
       "transaction.txt:1:4: warning: expected the end of the line after the "
       "quantity, found 'x'; it is taken for the line end\n"
       "    1 | S 1x<U+13439>\n"
       "      |    ^\n"},
      {"the end of the file, just behind the line",
       Make(ProblemKind::kNoNumber, Field::kDiscountOfP, 1, 2, "", Line("P")),
       "transaction.txt:1:2: error: expected a discount in percent (a whole "
       "number) after 'P', found the end of the file\n"
       "    1 | P\n"
       "      |  ^\n"},
      {"bytes that cannot be shown are escaped, and the caret follows",
       Make(ProblemKind::kUnknownType, Field::kNone, 2, 3, "R",
            Line(std::string("\0\xc3R", 3))),
       "transaction.txt:2:3: error: expected a transaction type ('R', 'S' or "
       "'P') or a space that ends the transactions, found 'R'\n"
       "    2 | \\x00\\xc3R\n"
       "      |         ^\n"},
      {"a whole UTF-8 sequence is one column",
       Make(ProblemKind::kTextAtLineEnd, Field::kQuantityOfS, 1, 7, "x",
            Line("S \xc3\xa9 1x")),
       "transaction.txt:1:7: warning: expected the end of the line after the "
       "quantity, found 'x'; it is taken for the line end\n"
       "    1 | S \xc3\xa9 1x\n"
       "      |      ^\n"},
      {"a caret inside a UTF-8 sequence shows its bytes",
       Make(ProblemKind::kUnknownType, Field::kNone, 1, 5, "\xa9",
            Line("S 1\xc3\xa9"),
            TestNote{NoteKind::kLineEndTaken, Position{1, 4}, "\xc3\xa9",
                     Line("S 1\xc3\xa9")}),
       "transaction.txt:1:5: error: expected a transaction type ('R', 'S' or "
       "'P') or a space that ends the transactions, found the rest of "
       "'\xc3\xa9' (U+00E9 LATIN SMALL LETTER E WITH ACUTE)\n"
       "    1 | S 1\\xc3\\xa9\n"
       "      |        ^~~~\n"
       "transaction.txt:1:4: note: '\xc3\xa9' (U+00E9 LATIN SMALL LETTER E "
       "WITH ACUTE) was taken for the end of this line, so the next "
       "transaction was read from behind it\n"
       "    1 | S 1\xc3\xa9\n"
       "      |    ^\n"},
      {"a character that reorders text is escaped; the caret follows",
       Make(ProblemKind::kTextAtLineEnd, Field::kPriceOfR, 1, 14, "x",
            Line("R 150 1.5\xe2\x80\xae"
                 "0x")),
       "transaction.txt:1:14: warning: expected the end of the line after the "
       "unit price, found 'x'; it is taken for the line end\n"
       "    1 | R 150 1.5<U+202E>0x\n"
       "      |                   ^\n"},
      {"the caret under an escape",
       Make(ProblemKind::kUnknownType, Field::kNone, 1, 4, "\xe2\x81\xa7",
            Line("S 1\xe2\x81\xa7"
                 "2")),
       "transaction.txt:1:4: error: expected a transaction type ('R', 'S' or "
       "'P') or a space that ends the transactions, found '<U+2067>' (U+2067 "
       "RIGHT-TO-LEFT ISOLATE)\n"
       "    1 | S 1<U+2067>2\n"
       "      |    ^~~~~~~~\n"},
      {"a zero-width space",
       Make(ProblemKind::kNoNumber, Field::kQuantityOfR, 1, 2,
            "\xe2\x80\x8b"
            "150",
            Line("R\xe2\x80\x8b"
                 "150 1")),
       "transaction.txt:1:2: error: expected a quantity (a whole number) after "
       "'R', found '<U+200B>150' (U+200B ZERO WIDTH SPACE)\n"
       "    1 | R<U+200B>150 1\n"
       "      |  ^~~~~~~~~~~\n"},
      {"a byte-order mark in the middle of a line",
       Make(ProblemKind::kTextAtLineEnd, Field::kQuantityOfS, 1, 7, "x",
            Line("S 1\xef\xbb\xbfx")),
       "transaction.txt:1:7: warning: expected the end of the line after the "
       "quantity, found 'x'; it is taken for the line end\n"
       "    1 | S 1<U+FEFF>x\n"
       "      |            ^\n"},
      {"a window of a long line",
       Make(ProblemKind::kTextAfterNumber, Field::kQuantityOfR, 1, 50, "x",
            Line(std::string(80, '7'), 10, true, true)),
       "transaction.txt:1:50: warning: the quantity ends where 'x' begins\n"
       "    1 | ..." +
           std::string(76, '7') +
           "...\n"
           "      |    " +
           std::string(36, ' ') + "^\n"},
      {"the window counts the columns that escapes take",
       Make(ProblemKind::kTextAfterNumber, Field::kQuantityOfR, 1, 42, "x",
            Line(std::string(41, '\v') + "x" + std::string(38, '\v'))),
       "transaction.txt:1:42: warning: the quantity ends where 'x' begins\n"
       "    1 | ..." +
           Repeated("\\x0b", 9) + "x" + Repeated("\\x0b", 9) +
           "...\n"
           "      |    " +
           std::string(36, ' ') + "^\n"},
      {"a backslash is escaped as in a quote",
       Make(ProblemKind::kNoNumber, Field::kQuantityOfS, 1, 3, "\\xc8",
            Line("S \\xc8")),
       "transaction.txt:1:3: error: expected a quantity (a whole number) after "
       "'S', found '\\\\xc8'\n"
       "    1 | S \\\\xc8\n"
       "      |   ^~~~~\n"},
      {"the hint follows the message",
       WithHint(Make(ProblemKind::kNoNumber, Field::kQuantityOfS, 1, 3, "ten",
                     Line("S ten")),
                "a number in words", "use digits"),
       "transaction.txt:1:3: error: expected a quantity (a whole number) after "
       "'S', found 'ten'; a number in words: use digits\n"
       "    1 | S ten\n"
       "      |   ^~~\n"},
      {"a certain edit is the text to write, in place of the advice",
       WithEdit(WithHint(Make(ProblemKind::kNoNumber, Field::kQuantityOfS, 1, 3,
                              "ten", Line("S ten")),
                         "a number in words", "use digits"),
                Suggestion{2, 5, "10", true, ""}),
       "transaction.txt:1:3: error: expected a quantity (a whole number) after "
       "'S', found 'ten'; a number in words: write 10\n    1 | S ten\n      |  "
       " ^~~\n      |   10\n"},
      {"an edit that is not certain leaves the advice",
       WithEdit(WithHint(Make(ProblemKind::kNoNumber, Field::kQuantityOfS, 1, 3,
                              "ten", Line("S ten")),
                         "a number in words", "use digits"),
                Suggestion{2, 5, "10", false, ""}),
       "transaction.txt:1:3: error: expected a quantity (a whole number) after "
       "'S', found 'ten'; a number in words: use digits\n"
       "    1 | S ten\n"
       "      |   ^~~\n"},
      {"what may be meant is asked, in place of the advice",
       WithEdit(
           WithHint(Make(ProblemKind::kTextAfterNumber, Field::kQuantityOfS, 1,
                         4, ",500", Line("S 1,500")),
                    "a separator that may mark thousands or decimals",
                    "use '.' for decimals only"),
           Suggestion{2, 7, "1500", false, "", false, {"1500", "1.5"}}),
       "transaction.txt:1:4: warning: the quantity ends where ',500' begins; "
       "a separator that may mark thousands or decimals: 1500 or 1.5?\n"
       "    1 | S 1,500\n"
       "      |    ^~~~\n"},
      {"the found word is underlined, a wide character over two columns",
       Make(ProblemKind::kNoNumber, Field::kQuantityOfS, 1, 3,
            "\xef\xbc\x95\xef\xbc\x90", Line("S \xef\xbc\x95\xef\xbc\x90 x")),
       "transaction.txt:1:3: error: expected a quantity (a whole number) after "
       "'S', found '\xef\xbc\x95\xef\xbc\x90' (U+FF15 FULLWIDTH DIGIT FIVE)\n"
       "    1 | S \xef\xbc\x95\xef\xbc\x90 x\n"
       "      |   ^~~~\n"},
      {"a hint about the whole file stands in place of the message",
       WithHint(Make(ProblemKind::kNoNumber, Field::kDiscountOfP, 1, 1, "PK",
                     Line("PK")),
                "this is a spreadsheet", "save it as plain text", true),
       "transaction.txt:1:1: error: this is a spreadsheet: save it as plain "
       "text\n"
       "    1 | PK\n"
       "      | ^~\n"},
      {"an empty line shows no excerpt, a note its own",
       Make(ProblemKind::kUnknownType, Field::kNone, 1, 6, "\n", Line(""),
            TestNote{NoteKind::kLineEndTaken, Position{1, 5}, "%",
                     Line("P 10%")}),
       "transaction.txt:1:6: error: expected a transaction type ('R', 'S' or "
       "'P') or a space that ends the transactions, found the end of the "
       "line\n"
       "transaction.txt:1:5: note: '%' was taken for the end of this line, so "
       "the next transaction was read from behind it\n"
       "    1 | P 10%\n"
       "      |     ^\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, format_diagnostic(c.d)) << c.name;
  }
}

// The error number is an argument, and its text is the system's own for ENOSPC. For hidden
// warnings the first number is how many were shown and the second how many were not.
TEST(FormatDiagnosticTest, FileProblemsAndHiddenWarningsNameTheProgram) {
  EXPECT_EQ(
      "widget-stock: transaction.txt: error: cannot close the file: No space "
      "left on device\n",
      format_file_error("cannot close the file", ENOSPC));
  // One hidden warning takes the singular in both noun and verb.
  EXPECT_EQ(
      "widget-stock: note: 1 more warning was not shown; a run shows its "
      "first 20 at most\n",
      format_hidden_warnings(20, 1));
  EXPECT_EQ(
      "widget-stock: note: 7 more warnings were not shown; a run shows its "
      "first 20 at most\n",
      format_hidden_warnings(20, 7));
  // Fewer than 20 were shown, so the count was not what stopped them, and the note adds the limit
  // on size as the reason.
  EXPECT_EQ(
      "widget-stock: note: 16 more warnings were not shown; a run shows its "
      "first 20 at most, and only 15 of these fit in about 5 KB\n",
      format_hidden_warnings(15, 16));
}

}  // namespace

namespace {

// The rule, from the Unicode data: what a terminal would hide, draw as
// nothing or obey, or what no font knows.
bool HiddenOrObeyed(char32_t c) {
  // The tab is left out because an excerpt expands it to spaces. The last test catches characters
  // whose category looks harmless, such as U+3164, a letter by category that is drawn as nothing.
  // Private-use characters match none of these and so count as shown.
  const int8_t type = u_charType(static_cast<UChar32>(c));
  return (type == U_CONTROL_CHAR && c != '\t') || type == U_UNASSIGNED ||
         type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR ||
         type == U_PARAGRAPH_SEPARATOR ||
         u_hasBinaryProperty(static_cast<UChar32>(c),
                             UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The macro checks nothing, so c must be a code point that UTF-8 can encode; both callers skip the
// surrogates and stop at U+10FFFF. That takes four bytes at most, which is what the buffer holds.
std::string Utf8(char32_t c) {
  uint8_t bytes[U8_MAX_LENGTH];
  int32_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(c));
  return std::string(reinterpret_cast<char*>(bytes), length);
}

// Every code point outside ASCII, through a quote and an excerpt: shown as
// itself, or as <U+XXXX> where the rule says so, and never raw then.
TEST(ShownTest, TheWholeCodeSpaceFollowsTheRule) {
  for (char32_t c = 0x80; c <= 0x10ffff; ++c) {
    if (c >= 0xd800 && c <= 0xdfff) continue;  // no UTF-8 for surrogates
    const std::string raw = Utf8(c);
    const bool hidden = HiddenOrObeyed(c);
    // The longest code, <U+10FFFF>, takes 10 characters and a null. Short ones are padded to four
    // digits, as in <U+00AD>.
    char code[16];
    std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
    // The character stands between two visible ones, so it is neither first nor last in the text.
    const std::string quoted = quote("5" + raw + "q");
    // Comparing with hidden checks both directions: a hidden character must be gone, and a visible
    // one must still be there as itself.
    ASSERT_EQ(hidden, quoted.find(raw) == std::string::npos) << quoted;
    // The angle brackets matter: quote also names a visible character, as in (U+00E9 ...), and
    // that must not count as the code.
    ASSERT_EQ(hidden, quoted.find(code) != std::string::npos) << quoted;
    if (c % 7 != 0) continue;  // every block, in steps that are no power of 2
    // What was found is the plain x, so the character can reach the text only through the excerpt.
    const std::string shown =
        format_diagnostic(Make(ProblemKind::kTextAtLineEnd, Field::kQuantityOfS,
                               1, 4, "x", Line("S 5x" + raw + "q")));
    ASSERT_EQ(hidden, shown.find(raw) == std::string::npos) << shown;
  }
}

// A file that holds one such character, in "S 5x<c>q", shows it raw nowhere
// in what the reading reports: every assigned one, and unassigned ones in
// steps through the planes that are mostly unassigned.
TEST(ShownTest, NoHiddenCharacterReachesTheReportRaw) {
  // Counted so that the test cannot pass by trying next to nothing, should the rule or the skips
  // below leave out too much.
  int files = 0;
  for (char32_t c = 0x80; c <= 0x10ffff; ++c) {
    if ((c >= 0xd800 && c <= 0xdfff) || !HiddenOrObeyed(c)) continue;
    // Unassigned code points are by far the largest group under the rule, so only multiples of 101
    // are tried; the others are all tried.
    if (u_charType(static_cast<UChar32>(c)) == U_UNASSIGNED && c % 101 != 0)
      continue;
    ++files;
    const std::string raw = Utf8(c);
    // The x behind the quantity gives the reader something to report right beside the character.
    // The line with a single space ends the transactions.
    ForEachProblem("S 5x" + raw + "q\n \n", [&raw](const Diagnostic& d) {
      const std::string text = format_diagnostic(d);
      // The assertion leaves only this callback, so after a failure the loop still goes on to the
      // next character.
      ASSERT_EQ(std::string::npos, text.find(raw)) << text;
    });
  }
  EXPECT_LT(4000, files);  // the tag characters alone are 97
}

}  // namespace
