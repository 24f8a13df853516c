// Reads the transaction file one transaction per call and echoes each
// transaction to standard output as it goes.
//
// One transaction per line: a type character first on its line, then that
// type's numbers, white space (line ends included) allowed in front of each:
//   R <quantity> <price>    stock received
//   S <quantity>            a quantity, echoed only
//   P <discount>            promotion, discount in percent
// and a line that starts with a space ends the transactions. Spaces and
// tabs behind the last number belong to its line; the one character after
// them is taken for the line end. A carriage return directly followed by a
// line feed reads as that line feed.

#ifndef WIDGET_STOCK_TRANSACTION_READER_H_
#define WIDGET_STOCK_TRANSACTION_READER_H_

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "line_source.h"
#include "problem.h"
#include "transaction_list.h"

// The reading of the transactions, one transaction a step. A step states
// what it finds wrong as a Problem and neither explains it nor ends the
// process: a warning goes to the handler as soon as it is found, and an
// error ends the step.
class TransactionReader {
 public:
  using WarningHandler = std::function<void(const Problem& warning)>;

  // Reads from file, which the caller keeps open and owns for the lifetime
  // of this object, and calls on_warning, unless it is empty, with each
  // warning. REQUIRES: file is open for reading.
  explicit TransactionReader(FILE* file, WarningHandler on_warning = nullptr)
      : source_(file), on_warning_(std::move(on_warning)) {}

  // Reads one transaction into *r: its type into r->type and its numbers
  // into the members that the type carries (the others keep their values),
  // then the character that ends its line, behind any spaces and tabs.
  // Calls echo(*r), unless echo is null, between the numbers and the line
  // end. At the end of the file r->type becomes ' ' once *r has held a
  // transaction; an empty file (r->type still 'X') is an error. Returns 0
  // after a transaction, 1 at the terminator, and -1 on an error, at which
  // *error then points until the next step. REQUIRES: r and error are not
  // null.
  int read_transaction(Record* r, const Problem** error,
                       void (*echo)(const Record& r) = nullptr);

 private:
  // Each reads a part of a transaction, or keeps the error that it meets in
  // error_ and returns false.
  bool read_type(Record* r);
  bool read_numbers(Record* r);
  bool read_line_end(const Record& r);
  bool read_int(Field field, std::int32_t* value);
  bool read_price(float* value);
  // Skips the white space in front of a number, keeping the type's line
  // when that leaves it.
  void skip_to_number();
  // Warns if text stands directly behind the number just read.
  void check_number_end(Field field);
  // Warns of what the line of a space read as the type at where holds
  // besides: text behind a leading space, anything in front of one that is
  // not, and a read error that cut the line short.
  void check_terminator_line(Position where);
  // Returns true, keeping a read error, if the reading has come to the
  // place where the file could not be read.
  bool read_failed();
  // Returns true if the word at where runs up to the place where a failed
  // read cut the current line short: the word may be cut too, so it is the
  // read error that is reported, not the word.
  bool reaches_cut(Position where) const;
  // Returns how many bytes from where, on the current line, come before
  // the next white space or the line end, kWordBytes at most.
  std::size_t word_length(Position where) const;
  // Keeps the error, or the read error if the word at where reaches the
  // cut, or running out of memory if that failed the read. Returns false.
  bool keep_error(ProblemKind kind, Field field, Position where,
                  std::size_t found);
  // Hands on a warning, unless it is about a word that reaches the cut:
  // the read error follows.
  void warn(ProblemKind kind, Field field, Position where, std::size_t found);
  // Returns the problem of the given kind at where, on the current line.
  Problem problem(ProblemKind kind, Field field, Position where,
                  std::size_t found) const;

  LineSource source_;
  WarningHandler on_warning_;
  Problem error_;
  Position type_where_;    // where the current transaction's type stands
  std::string type_line_;  // the type's line, once the reading has left it
};

// Returns what standard output says when an error of kind ends the run.
const char* failure_message(ProblemKind kind);

// Called with the error that ends the run; main installs one that explains
// it and ends the process.
using ErrorHandler = void (*)(const Problem& error);
void install_error_handler(ErrorHandler handler);
// Hands error to the installed handler, if there is one.
void handle_error(const Problem& error);

// Prints a separator line, reads one transaction through reader into *r and
// echoes it, as TransactionReader::read_transaction() does. Returns 0 after
// an 'R', 'S' or 'P' transaction, and 1 at the terminator: a line that
// starts with a space, or the end of the file once *r has held a
// transaction (r->type then becomes ' '). On an error (an unidentified type
// character, an empty file included; a number that cannot be read or is
// out of range; a read error) hands it to the installed error handler,
// which ends the run; without one, returns 1 as at the terminator.
// REQUIRES: reader and r are not null.
int readinrecord(TransactionReader* reader, Record* r);

#endif  // WIDGET_STOCK_TRANSACTION_READER_H_
