// What is wrong with the transaction file, and where: a problem found while
// reading it, as a value, and its text in the form compilers use
//   widget-stock: transaction.txt:3:3: error: expected a quantity ...
//       3 | S abc
//         |   ^

#ifndef WIDGET_STOCK_DIAGNOSTIC_H_
#define WIDGET_STOCK_DIAGNOSTIC_H_

#include <string>

#include "char_source.h"

enum class Problem {
  kNone,
  // Errors: each ends the reading.
  kReadError,    // the file cannot be read; errnum says why
  kEmptyFile,    // nothing at all to read
  kUnknownType,  // found: the character read as the type
  kNoNumber,     // found: the text where a number should be
  kOutOfRange,   // found: the integer as written
  kNotFinite,    // found: the price as written
  // Warnings: what is read goes on as before.
  kTextAfterNumber,  // found: the text that runs straight into the number
  kTextAtLineEnd,    // found: the character taken for the line end
};

// Which number of which transaction a problem is about.
enum class Field { kNone, kQuantityOfR, kPriceOfR, kQuantityOfS, kDiscountOfP };

struct Diagnostic {
  Problem problem = Problem::kNone;
  Field field = Field::kNone;
  Position where;
  std::string found;
  std::string line;  // the text of the line that where is on
  int errnum = 0;    // the errno of a read error

  bool failed() const { return problem != Problem::kNone; }
  bool is_warning() const {
    return problem == Problem::kTextAfterNumber ||
           problem == Problem::kTextAtLineEnd;
  }
};

// Returns the diagnostic's text: its first line (program, file name, line
// and column, "error" or "warning", the message), then the line it is
// about with a caret under the column, unless that line is empty. Each line
// ends in a line feed. REQUIRES: d.failed().
std::string format_diagnostic(const Diagnostic& d);

// Returns the text of a problem with the file as a whole, such as
//   widget-stock: transaction.txt: error: cannot open the file: No such ...
// what says what could not be done; errnum is its errno. Ends in a line feed.
std::string format_file_error(const char* what, int errnum);

// Returns text as a diagnostic quotes it: in single quotes, unprintable
// bytes escaped ('\t', '\x00'), cut short with "..." when long.
std::string quote(const std::string& text);

#endif  // WIDGET_STOCK_DIAGNOSTIC_H_
