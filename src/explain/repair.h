// The repair of a transaction line as people mistype it: the line is
// split into fields anew, its type made one upper-case letter, and each
// number undone of the mistakes that people make in writing one (a
// thousands separator, a decimal comma, a currency sign, digits of another
// script, ...). Each mistake undone is noted with the bytes that showed it.

#ifndef WIDGET_STOCK_REPAIR_H_
#define WIDGET_STOCK_REPAIR_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "number_repair.h"
#include "problem.h"

// How a repair reads the marks that may mean two things, one bit for each
// kind read the other way: a currency sign or an apostrophe between digits
// as the decimal point, not a stray or a thousands separator; a '|' beside
// a digit as the digit 1, not a separator; a cent sign or 'c' behind a
// price as cents, not a stray; and a ',' between digits as a separator of
// fields, not part of a number. kAsTyped reads each the first way.
enum class Reading : unsigned {
  kAsTyped = 0,
  kSignAsPoint = 1,
  kPipeAsOne = 2,
  kCents = 4,
  kCommaSeparates = 8,
};

// Whether the set of readings set reads a mark as one says.
inline bool reads(Reading set, Reading one) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(one)) != 0;
}

// A set may read only some of the signs, apostrophes and '|'s between
// digits the other way, where one kind stands in two numbers: then the
// bits from kFirstMark up say which, the first of the line's marks by the
// lowest. At most kMarksApart are read apart.
constexpr unsigned kFirstMark = 16;
constexpr unsigned kMarksApart = 4;

// Whether set reads the k-th sign, apostrophe or '|' between digits of
// the line, one of kind, the other way.
inline bool reads_mark(Reading set, Reading kind, size_t k) {
  const unsigned apart = static_cast<unsigned>(set) / kFirstMark;
  return reads(set, kind) &&
         (apart == 0 || (k < kMarksApart && ((apart >> k) & 1) != 0));
}

// A mistake undone, the bytes of the line that showed it, and the number
// whose words name it, if that is not where it stands. Where the world's
// data reads the number two ways, readings holds them, the likelier first,
// and the mistake has no certain fix.
struct Applied {
  Mistake mistake;
  size_t begin, end;
  Field field;
  std::vector<NumberReading> readings;
};

// A field of the repaired line, and the bytes of the line it comes from.
struct Piece {
  std::string text;
  size_t begin, end;
  bool spaced;  // only white space stands in front of it
};

// A line as it is repaired: in ASCII, each byte with the bytes of the line
// it comes from; then split into fields. Owns all it holds.
struct Repair {
  std::string plain;
  std::vector<size_t> begins, ends;
  size_t pending = std::string::npos;  // where characters that went began
  size_t marks = 0;  // signs, apostrophes and '|'s between digits so far
  // Where each sign between digits that went as a stray began, in order.
  // No number is read with one gone: "150 1€50" is no 150150, nor
  // "150,1€50".
  std::vector<size_t> strays;
  std::vector<Piece> fields;
  std::vector<Applied> applied;
  void note(Mistake m, size_t begin, size_t end, Field f = Field::kNone,
            std::vector<NumberReading> readings = {}) {
    applied.push_back({m, begin, end, f, std::move(readings)});
  }
  // Whether a stray began in the bytes of the line from begin to end.
  bool stray_in(size_t begin, size_t end) const {
    const auto first = std::lower_bound(strays.begin(), strays.end(), begin);
    return first != strays.end() && *first < end;
  }
};

// Whether t is one or more ASCII letters.
bool all_letters(std::string_view t);

// Whether text[i] is a ',' with a digit on either side.
bool comma_between_digits(std::string_view text, size_t i);

// Repairs line, the text of a transaction of type (0 if not known), as a
// whole, into *r and *repaired: the type and numbers that it stands for,
// separated by single spaces, its marks read as the set reading says. Returns
// whether that is a type and the numbers it takes; where it is not, *r still
// notes the mistakes undone. Whether it reads is for the reader to say.
// REQUIRES: r is empty.
bool repair(std::string_view line, char type, Repair* r, std::string* repaired,
            Reading reading = Reading::kAsTyped);

#endif  // WIDGET_STOCK_REPAIR_H_
