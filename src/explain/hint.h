// The likely cause of a problem in the transaction file, and what to do
// about it. A cause that the file or the line shows as a whole is named by
// the catalog's rows. Otherwise the problem's line is repaired as a whole:
// its fields are split anew, its type is made one upper-case letter, and
// each number is undone of the mistakes people make in writing one (a
// thousands separator, a decimal comma, a currency sign, digits of another
// script, ...). The first mistake undone at the problem is named, with its
// fix as an edit of the line: the repaired text to write, the bytes to
// remove, or a line break. The edit is offered only if it holds on the
// file: each line that it leaves reads, by the reader itself, with no
// problem, as no fewer transactions than stood on the line, and lets the
// reading go on. Each kind of mark that may mean two things is read each
// way, the kinds in every combination (a kind that stands in two numbers,
// each of its marks apart), and text is offered only where the readings
// agree.

#ifndef WIDGET_STOCK_HINT_H_
#define WIDGET_STOCK_HINT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "catalog.h"
#include "diagnostic.h"

struct Hint {
  // The cause ("a thousands separator") and what to do where no text to
  // write is offered ("remove it"), or empty if no likely cause is known.
  std::string cause;
  std::string advice;
  // The edit of spot.line, and whether it is offered: it is certain, and
  // holds on the file.
  Suggestion suggestion;
  // Where the problem is placed: spot.at, or the start of the word that it
  // lies in, or 0 for a problem with the file as a whole.
  std::size_t at = 0;
  bool whole_file = false;  // the cause is about the file, not a transaction
};

// Returns the hint for a problem at spot. Looks at no more than the first
// kRepairedBytes of the line. REQUIRES: spot.at <= spot.line.size().
Hint hint_for(const Spot& spot);

// A longer line is not repaired: no person types one.
constexpr std::size_t kRepairedBytes = 1024;

// At most this many bytes of text to write are offered.
constexpr std::size_t kWrittenBytes = 40;

#endif  // WIDGET_STOCK_HINT_H_
