// What is wrong with the transaction file, and where: a problem found while
// reading it, as a value, and its text in the form compilers print, which
// editors read (vim's quickfix, Emacs's compilation-mode):
//   transaction.txt:3:3: error: expected a quantity ...
//       3 | S abc
//         |   ^

#ifndef WIDGET_STOCK_DIAGNOSTIC_H_
#define WIDGET_STOCK_DIAGNOSTIC_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "line_source.h"

enum class Problem {
  kNone,
  // Errors: each ends the reading.
  kReadError,      // the file cannot be read; errnum says why
  kEmptyFile,      // nothing at all to read
  kUnknownType,    // found: the character read as the type
  kNoNumber,       // found: the text where a number should be
  kOutOfRange,     // found: the integer as written
  kNotANumber,     // found: the price as written, "nan" or "inf"
  kPriceTooLarge,  // found: the price as written, beyond a float
  // Warnings: what is read goes on as before.
  kTextAfterNumber,       // found: the text that runs straight into the number
  kTextAtLineEnd,         // found: the character taken for the line end
  kEndMidLine,            // a space in a type's place, not first on its line
  kTextBehindTerminator,  // the line that ends the transactions holds text
  kTerminatorUnread,  // that line cannot be read to its end; errnum says why
};

// Which number of which transaction a problem is about.
enum class Field { kNone, kQuantityOfR, kPriceOfR, kQuantityOfS, kDiscountOfP };

// Returns the field that the number-th number (1 or 2) of a transaction of
// type ('R', 'S' or 'P') is read into.
Field field_of(char type, size_t number);

// At most this many warnings of a run are shown, in at most this many
// bytes; the rest are counted. With the error that may end the run and the
// count, standard error stays under 8 KB.
constexpr long kShownWarnings = 20;
constexpr size_t kWarningBytes = 5500;

// At most about this many columns of a text are quoted in a message,
// escapes counted as shown.
constexpr size_t kQuotedColumns = 40;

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

// A related place that a diagnostic points at, behind its own.
enum class NoteKind {
  kNone,
  kTransactionBegan,  // the search for a number left the type's line
  kLineEndTaken,      // found: the character taken for the line end before
};

struct Note {
  NoteKind kind = NoteKind::kNone;
  Position where;
  std::string found;
  Excerpt excerpt;
};

struct Diagnostic {
  Problem problem = Problem::kNone;
  Field field = Field::kNone;
  Position where;
  std::string found;
  Excerpt excerpt;  // empty for a problem with no text to show
  Note note;
  int errnum = 0;  // the errno of a read error or kTerminatorUnread
  // The likely cause and what to do, behind the message: "a thousands
  // separator: write 1500". Empty if none is known.
  std::string hint;
  // The hint is about the file as a whole, not a transaction: it stands in
  // place of the message.
  bool whole_file = false;
  // Of kTextAtLineEnd: the index in found of the byte taken for the line
  // end, where found starts in front of it.
  size_t taken = 0;

  bool failed() const { return problem != Problem::kNone; }
  bool is_warning() const { return problem >= Problem::kTextAfterNumber; }
};

// Returns the diagnostic's text: its first line (file name, line and
// column, "error" or "warning", the message and its hint, or the hint
// alone for the whole file), then its excerpt with a caret under the
// column and '~' under the rest of the text found there, then its note in
// the same form. Each line ends in a line feed. REQUIRES: d.failed().
std::string format_diagnostic(const Diagnostic& d);

// Returns the text that closes a run in which shown warnings were shown and
// hidden ones were not, ending in a line feed: it names the limit that
// stopped them, the number of them or, with fewer shown, their bytes.
std::string format_hidden_warnings(long shown, long hidden);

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
std::string quote(std::string_view text);

// How messages speak of the number read into a field: the type of its
// transaction, what the number is called, what is expected there, and all
// the numbers that the type takes.
struct FieldWords {
  char type;
  const char* noun;
  const char* expected;
  const char* line_holds;
};
FieldWords words(Field field);

#endif  // WIDGET_STOCK_DIAGNOSTIC_H_
