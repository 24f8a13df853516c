// What goes wrong in a run, as facts: what, where, the text found there and
// the lines around it; whoever handles it puts it into words.

#ifndef WIDGET_STOCK_PROBLEM_H_
#define WIDGET_STOCK_PROBLEM_H_

#include <cstddef>
#include <string_view>

// line counts line ends before the character plus one (CR LF is one, a lone
// CR none); column is its byte offset in its line plus one.
struct Position {
  long line = 1;
  long column = 1;
};

enum class ProblemKind {
  kNone,
  // Errors: each ends the run.
  kCannotOpen,
  kCannotWrite,  // standard output
  kReadError,
  kOutOfMemory,
  kEmptyFile,
  kUnknownType,    // found: the text read as the type
  kNoNumber,       // found: the text where a number should be
  kOutOfRange,     // found: the integer as written
  kNotANumber,     // found: the price as written, "nan" or "inf"
  kPriceTooLarge,  // found: the price as written, beyond a float
  // Warnings: the reading goes on as before.
  kTextAfterNumber,       // found: the text that runs straight into the number
  kTextAtLineEnd,         // found: the text taken for the line end
  kEndMidLine,            // a space in a type's place, not first on its line
  kTextBehindTerminator,  // the line that ends the transactions holds text
  kTerminatorUnread,      // that line was cut short by a failed read
};

// Which number of which transaction a problem is about.
enum class Field { kNone, kQuantityOfR, kPriceOfR, kQuantityOfS, kDiscountOfP };

inline int numbers_taken(char type) { return type == 'R' ? 2 : 1; }

// Returns the field of the number-th number (1 or 2) of a transaction.
inline Field field_of(char type, std::size_t number) {
  if (type == 'R') return number == 1 ? Field::kQuantityOfR : Field::kPriceOfR;
  return type == 'S' ? Field::kQuantityOfS : Field::kDiscountOfP;
}

// A word found is counted up to this many bytes, more than any message
// quotes, so that no problem makes the reading scan a long line again.
constexpr std::size_t kWordBytes = 64;

// The views are into the reader's lines and stay valid until its next step.
struct Problem {
  ProblemKind kind = ProblemKind::kNone;
  Field field = Field::kNone;
  Position where;
  // How many bytes of line, from where, were found: the number as written,
  // or the word up to the next white space; 0 at the line end.
  std::size_t found = 0;
  Position began;         // where the transaction's type stands
  std::string_view line;  // where's line, without its line end
  // The type's line, where a number was looked for on the lines below it.
  std::string_view began_line;
  int errnum = 0;  // why a file could not be opened, read or written
};

#endif  // WIDGET_STOCK_PROBLEM_H_
