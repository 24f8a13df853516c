#include "transaction_reader.h"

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

void echo(const Record& r) {
  switch (r.type) {
    case 'R': {
      char price[kMaxFormatted];
      std::cout << "\nReceived: " << r.quantity << " widgets at $";
      std::cout.write(price, format_float(price, r.price) - price);
      std::cout << " each.";
      break;
    }
    case 'S':
      std::cout << std::endl << r.type << " " << r.quantity;
      break;
    case 'P':
      std::cout << "\nPromotion: " << r.discount
                << "% discount for next 2 buying customers";
      break;
  }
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
    fail(message_for(reader->error().problem),
         format_diagnostic(reader->error()));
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
  if (c == ' ' || c == 'R' || c == 'S' || c == 'P') {
    r->type = static_cast<char>(source_.get());
    return true;
  }
  std::string found(1, static_cast<char>(c));
  if (where.column == 1 &&
      source_.line_text().compare(0, 3, kByteOrderMark) == 0) {
    found = kByteOrderMark;
  }
  return keep_error(Problem::kUnknownType, Field::kNone, where, found);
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
    warnings_.push_back(diagnose(Problem::kTextAtLineEnd, last_field(r.type),
                                 where, std::string(1, static_cast<char>(c))));
  }
  return check_read();
}

std::vector<Diagnostic> TransactionReader::take_warnings() {
  std::vector<Diagnostic> taken;
  taken.swap(warnings_);
  return taken;
}

// Reads an integer as "%d" does: white space skipped (line ends included),
// an optional sign, then decimal digits up to the first other character,
// which stays unread. An error if there are no digits or the value does not
// fit in 32 bits.
bool TransactionReader::read_int(Field field, std::int32_t* value) {
  source_.skip_space();
  const Position where = source_.position();
  const bool negative = source_.peek() == '-';
  if (negative || source_.peek() == '+') source_.get();
  if (!is_digit(source_.peek())) {
    return keep_error(Problem::kNoNumber, field, where, word_at(where));
  }
  const std::int64_t limit = negative ? -std::int64_t{INT32_MIN} : INT32_MAX;
  std::int64_t magnitude = 0;
  while (is_digit(source_.peek())) {
    const int c = source_.get();
    if (magnitude <= limit) magnitude = magnitude * 10 + (c - '0');
  }
  if (magnitude > limit) {
    // The number as written: its sign and every digit, all on this line.
    const size_t first = static_cast<size_t>(where.column - 1);
    const size_t end = static_cast<size_t>(source_.position().column - 1);
    return keep_error(Problem::kOutOfRange, field, where,
                      source_.line_text().substr(first, end - first));
  }
  *value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// Reads a price as fscanf's "%f" does. An error if the text spells no
// number, or a number that is not a finite float ("nan", "inf", "1e39").
bool TransactionReader::read_price(float* value) {
  source_.skip_space();
  const Position where = source_.position();
  float price = 0.0f;
  const int converted = source_.scan_float(&price);
  if (converted == 1 && std::isfinite(price)) {
    *value = price;
    return true;
  }
  return keep_error(converted == 1 ? Problem::kNotFinite : Problem::kNoNumber,
                    Field::kPriceOfR, where, word_at(where));
}

void TransactionReader::check_number_end(Field field) {
  const int c = source_.peek();
  if (c == EOF || is_space(c)) return;
  const Position where = source_.position();
  warnings_.push_back(
      diagnose(Problem::kTextAfterNumber, field, where, word_at(where)));
}

bool TransactionReader::check_read() {
  if (!source_.failed()) return true;
  return keep_error(Problem::kReadError, Field::kNone, source_.position(), "");
}

bool TransactionReader::keep_error(Problem problem, Field field, Position where,
                                   std::string found) {
  error_ = diagnose(problem, field, where, std::move(found));
  return false;
}

Diagnostic TransactionReader::diagnose(Problem problem, Field field,
                                       Position where, std::string found) {
  Diagnostic d;
  d.problem = problem;
  d.field = field;
  d.where = where;
  d.found = std::move(found);
  d.line = source_.line_text();
  d.errnum = source_.read_errnum();
  return d;
}

std::string TransactionReader::word_at(Position where) {
  const std::string line = source_.line_text();
  const size_t first = static_cast<size_t>(where.column - 1);
  if (first >= line.size()) return "";
  size_t end = first + 1;
  while (end < line.size() && !is_space(line[end])) ++end;
  return line.substr(first, end - first);
}

int readinrecord(TransactionReader* reader, Record* r) {
  std::cout << kSeparator;
  settle(reader, reader->read_type(r));
  if (r->type == ' ') return 1;
  settle(reader, reader->read_numbers(r));
  echo(*r);
  settle(reader, reader->read_line_end(*r));
  return 0;
}
