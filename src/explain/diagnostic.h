// A problem in the transaction file in words, as a value, and its text in
// the form compilers print, which editors read (vim's quickfix, Emacs's
// compilation-mode):
//   transaction.txt:3:3: error: expected a quantity ...
//       3 | S abc
//         |   ^

#ifndef WIDGET_STOCK_DIAGNOSTIC_H_
#define WIDGET_STOCK_DIAGNOSTIC_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "problem.h"

// At most about this many columns of a text are quoted in a message,
// escapes counted as shown.
constexpr size_t kQuotedColumns = 40;

// A diagnostic's first line, which editors list, takes at most about this
// many bytes: where it would take more, its quotes and words are brief.
constexpr size_t kFirstLineBytes = 200;
constexpr size_t kBriefColumns = 12;

// The found text that a diagnostic keeps: enough bytes to fill a quote.
constexpr size_t kFoundBytes = kQuotedColumns + 4;

// At most this many bytes of a line, around the caret, are kept for an
// excerpt; it shows no more than about 80 columns of them.
constexpr size_t kExcerptBefore = 40;
constexpr size_t kExcerptAfter = 40;

// A piece of a line, no more than the window above: what a diagnostic shows
// under its first line.
struct Excerpt {
  std::string text;       // bytes of the line, its line end left out
  long first_column = 1;  // the column of text's first byte
  bool cut_before = false;
  bool cut_after = false;
};

// A piece of advice as an edit of the problem's line: write text in place
// of its bytes [begin, end). An empty text removes them, and a text that
// starts with a line feed breaks the line there.
struct Suggestion {
  size_t begin = 0;
  size_t end = 0;
  std::string text;
  // Whether the edit is offered: it is sure to be right, and the file so
  // edited reads as it should.
  bool certain = false;
  // For a line break, the text that it puts on a line of its own.
  std::string named;
  // The edit removes the whole line, its line end too: [begin, end) is all
  // of it, and text is empty.
  bool whole_line = false;
  // Where the edit is not offered, what may be meant, the likelier first:
  // two values or lines that the file's text reads as, which a question
  // names ("1.500 or 1500?"). Empty where there is no such question.
  std::vector<std::string> alternatives = {};
};

// The mark that a fix-it line shows for a line break.
constexpr char kLineBreakMark[] = "\xe2\x8f\x8e";  // U+23CE RETURN SYMBOL

// A place that a diagnostic points at besides its own, with its words.
struct Note {
  Position where;
  long column = 1;  // where's column as it is shown: see display_column()
  std::string message;
  std::string found;  // the text at where, which is underlined
  Excerpt excerpt;
};

// A problem in words, ready to be shown.
struct Diagnostic {
  bool warning = false;
  Position where;   // its column counts bytes
  long column = 1;  // where's column as it is shown: see display_column()
  // What is wrong: what was expected and what was found.
  std::string message;
  // The likely cause ("a thousands separator"), and what to do where no
  // text to write is offered ("remove it"); either may be empty.
  std::string cause;
  std::string advice;
  Suggestion suggestion;
  // What the suggestion's words quote: the bytes [begin, end) of the line
  // that it replaces; the word around them, where they stand on the line
  // more than once; and whether the first line has room for them.
  std::string replaced;
  std::string replaced_within;
  bool quotes_edit = true;
  // The cause is about the file as a whole: it stands in place of the
  // message.
  bool whole_file = false;
  std::string found;  // the text found at where, which is underlined
  Excerpt excerpt;    // empty for a problem with no text to show
  bool has_note = false;
  Note note;
};

// Returns whether the excerpt shows the range of d's edit and its fix-it
// line whole, within kExcerptColumns.
bool shows_edit_whole(const Diagnostic& d);

// An excerpt's lines take at most this many columns.
constexpr size_t kExcerptColumns = 90;

// Returns the first line of the diagnostic's text, without its line feed.
std::string format_first_line(const Diagnostic& d);

// Returns the diagnostic's text: its first line (file name, line and
// column, "error" or "warning", the message and its hint: the cause and,
// if the suggestion is certain, its edit in words ("write 1.50 in place of
// '1,50'", "remove '$'", "replace ';' with a line break"), else its
// alternatives as a question ("1.500 or 1500?"), else the advice), then its
// excerpt with a caret under the column and '~' under the rest of the text
// found there, then its note in the same form. Where an edit is offered, the
// caret and '~' cover the bytes that it replaces (a lone caret where it only
// inserts), and a fix-it line beneath shows what it writes there, a line break
// as kLineBreakMark; nothing for a removal. Each line ends in a line feed.
std::string format_diagnostic(const Diagnostic& d);

// Returns the text that closes a run in which shown warnings were shown and
// hidden ones were not, ending in a line feed: it names the limit that
// stopped them, the number of them (kShownWarnings) or, with fewer shown,
// their bytes (kWarningBytes).
std::string format_hidden_warnings(long shown, long hidden);

// At most this many warnings of a run are shown, in at most this many
// bytes; the rest are counted. With the error that may end the run and the
// count, standard error stays under 8 KB.
constexpr long kShownWarnings = 20;
constexpr size_t kWarningBytes = 5500;

// Returns the text of a problem with the file as a whole, such as
//   widget-stock: transaction.txt: error: cannot open the file: No such ...
// what says what could not be done; errnum is its errno. Ends in a line feed.
std::string format_file_error(const char* what, int errnum);

// Returns text as a diagnostic quotes it: in single quotes, whole UTF-8
// sequences as they are, other bytes that cannot be shown escaped ('\t',
// '\x00', '\xc3', and '\\' for a backslash), cut short with "..." when
// long. A character that a terminal would hide or obey is shown as
// <U+XXXX>. The first character outside ASCII is named behind the quote:
// '<U+200B>5' (U+200B ZERO WIDTH SPACE).
// A brief quote shows at most kBriefColumns and names the character by its
// code point alone; without with_name, it names none.
std::string quote(std::string_view text, bool brief = false,
                  bool with_name = true);

#endif  // WIDGET_STOCK_DIAGNOSTIC_H_
