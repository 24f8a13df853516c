/*
 * Reads one transaction per call: a type character, its one or two numbers, then the line end,
 * stopping at the first step that fails. The caller's record carries state from call to call, as
 * the type left in it tells an empty file from an end behind earlier transactions. Problems that
 * end the run are kept in error_, while warnings go to on_warning_ and let the reading go on.
 * Memory that ran out or a line cut short by a failed read is reported in place of whatever the
 * remaining text seems to show.
 */
#include "transaction_reader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string>

// Returns 0 after a transaction, 1 at the terminator or the end of the file, and -1 on an error.
// *error is set in each case, so only the result tells whether it means anything. The echo comes
// before the line end is read, so a record may be echoed and the call still return -1.
int TransactionReader::read_transaction(Record* r, const Problem** error,
                                        void (*echo)(const Record& r)) {
  *error = &error_;
  if (!read_type(r)) return -1;
  if (r->type == ' ') return 1;
  if (!read_numbers(r)) return -1;
  if (echo != nullptr) echo(*r);
  return read_line_end(*r) ? 0 : -1;
}

bool TransactionReader::read_type(Record* r) {
  type_where_ = source_.position();
  const int c = source_.peek();
  if (c == EOF) {
    // A failed read also shows as EOF and must not pass for the end of the transactions.
    if (read_failed()) return false;
    // An empty file keeps the default type; after a transaction the end of
    // the file ends the reading like the terminator.
    if (r->type == 'X')
      return keep_error(ProblemKind::kEmptyFile, Field::kNone, type_where_, 0);
    r->type = ' ';
    return true;
  }
  if (c == ' ') check_terminator_line(type_where_);
  if (c != ' ' && !is_type(c))
    return keep_error(ProblemKind::kUnknownType, Field::kNone, type_where_);
  r->type = static_cast<char>(source_.get());
  return true;
}

bool TransactionReader::read_numbers(Record* r) {
  bool read = false;
  if (r->type == 'R') {
    read = read_int(Field::kQuantityOfR, &r->quantity);
    if (read) check_number_end(Field::kQuantityOfR);
    read = read && read_price(&r->price);
  } else {
    read = r->type == 'S' ? read_int(Field::kQuantityOfS, &r->quantity)
                          : read_int(Field::kDiscountOfP, &r->discount);
  }
  // A number that runs up to a failed read may have been cut short.
  return !read_failed() && read;
}

// Takes one character behind the blanks, whatever it is: after "S 5 xy" the 'x' goes with a
// warning and 'y' is read as the next type.
bool TransactionReader::read_line_end(const Record& r) {
  while (is_blank(source_.peek())) source_.skip(1);
  const Position where = source_.position();
  const int c = source_.get();
  if (c != '\n' && c != EOF) {
    warn(ProblemKind::kTextAtLineEnd, field_of(r.type, numbers_taken(r.type)),
         where);
  }
  return !read_failed();
}

// Reads an integer as "%d" does: white space skipped, line ends included,
// an optional sign, then decimal digits.
bool TransactionReader::read_int(Field field, std::int32_t* value) {
  skip_to_number();
  const Position where = source_.position();
  bool out_of_range = false;
  const size_t length = scan_whole(source_.rest(), value, &out_of_range);
  if (length == 0) return keep_error(ProblemKind::kNoNumber, field, where);
  source_.skip(length);
  // length covers just the sign and digits, so "99999999999kg" is reported as its 11 digits and
  // not as the whole word.
  return !out_of_range ||
         keep_error(ProblemKind::kOutOfRange, field, where, length);
}

// Reads a price as "%f" does; "nan", "inf" and values beyond a float are
// errors.
bool TransactionReader::read_price(float* value) {
  skip_to_number();
  const Position where = source_.position();
  // Taken before scan_float() moves on, because the spelling is needed below to tell the errors
  // apart.
  const std::string_view text = source_.rest();
  float price = 0.0f;
  const int converted = source_.scan_float(&price);
  if (converted == 1 && std::isfinite(price)) {
    *value = price;
    return true;
  }
  ProblemKind kind = ProblemKind::kNoNumber;
  if (converted == 1) {
    // The first character behind a sign decides, in either case: "-INF" gives 'i', while "1e99"
    // gives '1' and is too large.
    const char first = text[sign_of(text)] | 0x20;
    kind = first == 'i' || first == 'n' ? ProblemKind::kNotANumber
                                        : ProblemKind::kPriceTooLarge;
  }
  return keep_error(kind, Field::kPriceOfR, where);
}

void TransactionReader::skip_to_number() {
  for (int c; is_space(c = source_.peek()); source_.skip(1)) {
    // The next peek() reads a new line over this one, so the type's line is copied while it is
    // still there. For "R 5" with its price on the line below, type_line_ keeps "R 5".
    if (c == '\n' && source_.position().line == type_where_.line) {
      type_line_ = std::string(source_.line());
    }
  }
}

// Only warns, and leaves the text for the next number: "R 12.5" gives quantity 12, a warning at
// the point, and then price 0.5.
void TransactionReader::check_number_end(Field field) {
  const int c = source_.peek();
  if (c != EOF && !is_space(c))
    warn(ProblemKind::kTextAfterNumber, field, source_.position());
}

void TransactionReader::check_terminator_line(Position where) {
  const std::string_view line = source_.line();
  // In column 1 the space itself is the line's first byte, so the search below can start at the
  // second.
  if (where.column > 1) {
    warn(ProblemKind::kEndMidLine, Field::kNone, where, 1);
  } else if (std::any_of(line.begin() + 1, line.end(), [](char c) {
               return !is_space(static_cast<unsigned char>(c));
             })) {
    warn(ProblemKind::kTextBehindTerminator, Field::kNone, where, 1);
  }
  // The terminator is read, so every transaction is: only a warning.
  if (on_cut_line(where) && on_warning_)
    on_warning_(
        problem(ProblemKind::kTerminatorUnread, Field::kNone, cut(), 0));
}

// Returns false in every case, so that a caller can return the result directly as its own failure.
bool TransactionReader::keep_error(ProblemKind kind, Field field,
                                   Position where, size_t found) {
  if (source_.read_errnum() == ENOMEM) {
    error_ = problem(ProblemKind::kOutOfMemory, Field::kNone, where, 0);
  } else if (on_cut_line(where)) {
    error_ = problem(ProblemKind::kReadError, Field::kNone, cut(), 0);
  } else {
    error_ = problem(kind, field, where, found);
  }
  return false;
}

void TransactionReader::warn(ProblemKind kind, Field field, Position where,
                             size_t found) {
  // Nothing is said of a cut line but the read error.
  if (on_warning_ && !on_cut_line(where))
    on_warning_(problem(kind, field, where, found));
}

Problem TransactionReader::problem(ProblemKind kind, Field field,
                                   Position where, size_t found) const {
  // kWord asks for the count to be made here: "12x4 R" from column 1 gives 4, and a line end gives
  // 0. where must lie in the current line or at its end, as substr() throws beyond that.
  if (found == kWord) {
    const std::string_view rest = source_.line().substr(
        static_cast<size_t>(where.column - 1), kWordBytes);
    found = std::find_if(rest.begin(), rest.end(),
                         [](char c) {
                           return is_space(static_cast<unsigned char>(c));
                         }) -
            rest.begin();
  }
  // On the type's own line type_line_ may still hold the text of an earlier transaction, so it is
  // passed on only for a problem further down.
  const std::string_view began_line =
      where.line > type_where_.line ? type_line_ : std::string_view();
  return Problem{
      kind,        field,          where,      found,
      type_where_, source_.line(), began_line, source_.read_errnum()};
}
