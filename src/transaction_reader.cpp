#include "transaction_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include "console.h"
#include "console_format.h"

namespace {

const char kSeparator[] =
    "\n--------------------------------------------------------";
const char kByteOrderMark[] = "\xef\xbb\xbf";

bool is_blank(int c) { return c == ' ' || c == '\t'; }

// The last number of a transaction of this type.
Field last_field(char type) {
  switch (type) {
    case 'R':
      return Field::kPriceOfR;
    case 'S':
      return Field::kQuantityOfS;
    default:
      return Field::kDiscountOfP;
  }
}

// Prints the echo of a transaction, formatted on the stack.
void echo(const Record& r) {
  char text[64 + 2 * kMaxFormatted];
  char* end = text;
  switch (r.type) {
    case 'R':
      end = format_int(format_text(end, "\nReceived: "), r.quantity);
      end = format_float(format_text(end, " widgets at $"), r.price);
      end = format_text(end, " each.");
      break;
    case 'S':
      std::cout << std::endl;
      *end++ = r.type;
      end = format_int(format_text(end, " "), r.quantity);
      break;
    case 'P':
      end = format_int(format_text(end, "\nPromotion: "), r.discount);
      end = format_text(end, "% discount for next 2 buying customers");
      break;
  }
  std::cout.write(text, end - text);
}

// What standard output says when an error ends the run.
const char* message_for(Problem problem) {
  switch (problem) {
    case Problem::kReadError:
      return "\nFile read FAILURE!\n";
    case Problem::kEmptyFile:
    case Problem::kUnknownType:
      return "\n ERROR!!! Transaction type unidentified Exiting... ";
    default:
      return "\n ERROR!!! Transaction value unreadable Exiting... ";
  }
}

// Reports the warnings that the steps so far have found, then ends the run
// with the reader's error unless the last step succeeded.
void settle(TransactionReader* reader, bool succeeded) {
  if (reader->has_warnings()) {
    for (const Diagnostic& warning : reader->take_warnings()) {
      report(format_diagnostic(warning));
    }
  }
  if (!succeeded) {
    std::string text = format_diagnostic(reader->error());
    if (reader->hidden_warnings() > 0) {
      text += format_hidden_warnings(reader->hidden_warnings());
    }
    fail(message_for(reader->error().problem), text);
  }
}

}  // namespace

bool TransactionReader::read_type(Record* r) {
  const Position where = source_.position();
  const int c = source_.peek();
  if (!check_read()) return false;
  if (c == EOF) {
    // An empty file keeps the default type; after a transaction the end of
    // the file ends the reading like the terminator.
    if (r->type == 'X')
      return keep_error(Problem::kEmptyFile, Field::kNone, where, "");
    r->type = ' ';
    return true;
  }
  if (c == ' ' && where.column == 1) {
    check_terminator_line(where);
  } else if (c == ' ') {
    warn(Problem::kEndMidLine, Field::kNone, where, " ", line_end_note());
  }
  if (c == ' ' || c == 'R' || c == 'S' || c == 'P') {
    type_where_ = where;
    began_ = Note();
    line_end_taken_.clear();
    r->type = static_cast<char>(source_.get());
    return true;
  }
  std::string found(1, static_cast<char>(c));
  if (where.column == 1 && source_.line_bytes(0, 3) == kByteOrderMark) {
    found = kByteOrderMark;
  }
  return keep_error(Problem::kUnknownType, Field::kNone, where, found,
                    line_end_note());
}

bool TransactionReader::read_numbers(Record* r) {
  bool read = true;
  switch (r->type) {
    case 'R':
      read = read_int(Field::kQuantityOfR, &r->quantity);
      if (read) {
        check_number_end(Field::kQuantityOfR);
        read = read_price(&r->price);
      }
      break;
    case 'S':
      read = read_int(Field::kQuantityOfS, &r->quantity);
      break;
    case 'P':
      read = read_int(Field::kDiscountOfP, &r->discount);
      break;
  }
  return check_read() && read;
}

bool TransactionReader::read_line_end(const Record& r) {
  while (is_blank(source_.peek())) source_.get();
  const Position where = source_.position();
  const int c = source_.get();
  if (c != '\n' && c != EOF) {
    line_end_taken_.assign(1, static_cast<char>(c));
    line_end_where_ = where;
    warn(Problem::kTextAtLineEnd, last_field(r.type), where, line_end_taken_);
  }
  return check_read();
}

std::vector<Diagnostic> TransactionReader::take_warnings() {
  std::vector<Diagnostic> taken;
  taken.swap(warnings_);
  return taken;
}

long TransactionReader::hidden_warnings() const {
  return warnings_found_ > kShownWarnings ? warnings_found_ - kShownWarnings
                                          : 0;
}

// Reads an integer as "%d" does: white space skipped (line ends included),
// an optional sign, then decimal digits up to the first other character,
// which stays unread. An error if there are no digits or the value does not
// fit in 32 bits.
bool TransactionReader::read_int(Field field, std::int32_t* value) {
  skip_to_number();
  const Position where = source_.position();
  const bool negative = source_.peek() == '-';
  if (negative || source_.peek() == '+') source_.get();
  if (!is_digit(source_.peek())) {
    return keep_error(Problem::kNoNumber, field, where, word_at(where), began_);
  }
  const std::int64_t limit = negative ? -std::int64_t{INT32_MIN} : INT32_MAX;
  std::int64_t magnitude = 0;
  while (is_digit(source_.peek())) {
    const int c = source_.get();
    if (magnitude <= limit) magnitude = magnitude * 10 + (c - '0');
  }
  if (magnitude > limit) {
    // The number as written, its sign and digits, as much as is quoted.
    const size_t first = static_cast<size_t>(where.column - 1);
    const size_t end = static_cast<size_t>(source_.position().column - 1);
    return keep_error(
        Problem::kOutOfRange, field, where,
        source_.line_bytes(first, std::min(end - first, kQuotedBytes + 4)),
        began_);
  }
  *value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// Reads a price as fscanf's "%f" does. An error if the text spells no
// number, "nan" or "inf", or a number beyond a float ("1e39").
bool TransactionReader::read_price(float* value) {
  skip_to_number();
  const Position where = source_.position();
  float price = 0.0f;
  const int converted = source_.scan_float(&price);
  if (converted == 1 && std::isfinite(price)) {
    *value = price;
    return true;
  }
  std::string found = word_at(where);
  Problem problem = Problem::kNoNumber;
  if (converted == 1) {
    const char first = found[found[0] == '+' || found[0] == '-' ? 1 : 0];
    const bool word = (first | 0x20) == 'i' || (first | 0x20) == 'n';
    problem = word ? Problem::kNotANumber : Problem::kPriceTooLarge;
  }
  return keep_error(problem, Field::kPriceOfR, where, std::move(found), began_);
}

void TransactionReader::skip_to_number() {
  for (int c; is_space(c = source_.peek()); source_.get()) {
    if (c == '\n' && source_.position().line == type_where_.line) {
      began_ = Note{NoteKind::kTransactionBegan, type_where_, "",
                    excerpt_at(type_where_)};
    }
  }
}

void TransactionReader::check_number_end(Field field) {
  const int c = source_.peek();
  if (c == EOF || is_space(c)) return;
  const Position where = source_.position();
  warn(Problem::kTextAfterNumber, field, where, word_at(where));
}

void TransactionReader::check_terminator_line(Position where) {
  // The whole line is read, so that a long one costs no more than its
  // length; nothing past its end is.
  const std::string rest = source_.line_bytes(1, SIZE_MAX);
  for (char c : rest) {
    if (!is_space(static_cast<unsigned char>(c))) {
      warn(Problem::kTextBehindTerminator, Field::kNone, where, " ");
      return;
    }
  }
}

bool TransactionReader::check_read() {
  if (!source_.failed()) return true;
  return keep_error(Problem::kReadError, Field::kNone, source_.position(), "");
}

bool TransactionReader::keep_error(Problem problem, Field field, Position where,
                                   std::string found, Note note) {
  error_ = diagnose(problem, field, where, std::move(found), std::move(note));
  return false;
}

void TransactionReader::warn(Problem problem, Field field, Position where,
                             std::string found, Note note) {
  if (++warnings_found_ > kShownWarnings) return;
  warnings_.push_back(
      diagnose(problem, field, where, std::move(found), std::move(note)));
}

Diagnostic TransactionReader::diagnose(Problem problem, Field field,
                                       Position where, std::string found,
                                       Note note) {
  Diagnostic d;
  d.problem = problem;
  d.field = field;
  d.where = where;
  d.found = std::move(found);
  if (problem != Problem::kReadError) d.excerpt = excerpt_at(where);
  d.note = std::move(note);
  d.errnum = source_.read_errnum();
  return d;
}

Excerpt TransactionReader::excerpt_at(Position where) {
  const size_t caret = static_cast<size_t>(where.column - 1);
  const size_t first = caret > kExcerptBefore ? caret - kExcerptBefore : 0;
  const size_t shown = caret - first + kExcerptAfter;
  Excerpt e;
  e.text = source_.line_bytes(first, shown + 1);
  e.first_column = static_cast<long>(first) + 1;
  e.cut_before = first > 0;
  e.cut_after = e.text.size() > shown;
  if (e.cut_after) e.text.resize(shown);
  return e;
}

std::string TransactionReader::word_at(Position where) {
  std::string word = source_.line_bytes(static_cast<size_t>(where.column - 1),
                                        kQuotedBytes + 4);
  size_t end = 0;
  while (end < word.size() &&
         !is_space(static_cast<unsigned char>(word[end]))) {
    ++end;
  }
  word.resize(end);
  return word;
}

Note TransactionReader::line_end_note() {
  if (line_end_taken_.empty()) return Note();
  return Note{NoteKind::kLineEndTaken, line_end_where_, line_end_taken_,
              excerpt_at(line_end_where_)};
}

int readinrecord(TransactionReader* reader, Record* r) {
  std::cout << kSeparator;
  settle(reader, reader->read_type(r));
  if (r->type == ' ') {
    if (reader->hidden_warnings() > 0) {
      report(format_hidden_warnings(reader->hidden_warnings()));
    }
    return 1;
  }
  settle(reader, reader->read_numbers(r));
  echo(*r);
  settle(reader, reader->read_line_end(*r));
  return 0;
}
