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

#include "diagnostic.h"
#include "line_source.h"
#include "transaction_list.h"

// Reports a warning on standard error, through report().
void report_warning(const Diagnostic& warning);

// The reading of the transactions, one step at a time. A step that meets
// an error returns false and keeps the error as a value, error(); no step
// ends the process. A warning is handed on as soon as it is found.
class TransactionReader {
 public:
  using WarningHandler = std::function<void(const Diagnostic& warning)>;

  // Reads from file, which the caller keeps open and owns for the lifetime
  // of this object, and calls on_warning with each of the first
  // kShownWarnings warnings of the run; later ones are only counted.
  // REQUIRES: file is open for reading.
  explicit TransactionReader(FILE* file,
                             WarningHandler on_warning = report_warning)
      : source_(file), on_warning_(std::move(on_warning)) {}

  // Reads the type character into r->type. At the end of the file, r->type
  // becomes ' ' once *r has held a transaction; an empty file (r->type still
  // 'X') is an error. Returns false on an error, with r->type unchanged.
  bool read_type(Record* r);
  // Reads the numbers of r->type into the members it carries; the others
  // keep their values, and so does a member whose number is in error.
  // Returns false on the first error.
  bool read_numbers(Record* r);
  // Skips spaces and tabs, then reads the one character that ends the line
  // of *r's transaction. Returns false only if the file cannot be read.
  bool read_line_end(const Record& r);

  // Returns the error that the last step returning false met.
  const Diagnostic& error() const { return error_; }
  // Returns how many warnings of the run were counted and not handed on.
  long hidden_warnings() const { return warnings_found_ - warnings_shown_; }
  // Returns how many warnings of the run were handed on.
  long shown_warnings() const { return warnings_shown_; }

 private:
  // Read a number for field into *value, or return false and leave it.
  bool read_int(Field field, std::int32_t* value);
  bool read_price(float* value);
  // Skips the white space in front of a number. When that leaves the line
  // that the transaction's type stands on, keeps that line's excerpt.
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
  // Returns true if the word at where, on the current line, runs up to the
  // place where a failed read cut that line short: the word may be cut too,
  // so it is the read error that is reported, not the word.
  bool reaches_cut(Position where) const;
  // Keeps the error that a step met, or the read error if the text found
  // reaches the cut, and returns false.
  bool keep_error(Problem problem, Field field, Position where,
                  std::string found);
  // Hands on a warning, unless kShownWarnings have been in this run, or it
  // would take their text beyond kWarningBytes; from then on, none. A
  // warning about text that reaches the cut is dropped: the read error
  // follows.
  void warn(Problem problem, Field field, Position where, std::string found);
  // Returns a problem of the given kind at where, on the current line.
  Diagnostic diagnose(Problem problem, Field field, Position where,
                      std::string found);
  // Adds to *d the likely cause of its problem and what to do, and moves it
  // to the start of the word it lies in or of the file, where the cause
  // says so.
  void add_hint(Diagnostic* d) const;
  // Returns the note that a problem at where gets: where its transaction
  // began, if that was on an earlier line; else the character that was
  // taken for the line end in front of the transaction's type, if one was;
  // else none.
  Note note_for(Position where) const;
  // Returns the piece of the current line that a diagnostic at where shows.
  Excerpt excerpt_at(Position where) const;
  // Returns the character at where on the current line: a whole UTF-8
  // sequence where one starts, else one byte; "\n" at the line end.
  std::string character_at(Position where) const;
  // Returns the text from where, on the current line, up to the next white
  // space or the line end: as much of it as a message quotes.
  std::string word_at(Position where) const;
  // Returns word_at(where), or character_at(where) if that is empty.
  std::string word_or_character_at(Position where) const;

  LineSource source_;
  WarningHandler on_warning_;
  Diagnostic error_;
  long warnings_found_ = 0;
  long warnings_shown_ = 0;
  size_t warning_bytes_ = 0;    // the text of the warnings shown
  bool warnings_full_ = false;  // no more are shown
  Position type_where_;         // where the current transaction's type stands
  Position warned_{0, 0};  // where text behind a quantity was last warned of
  // The excerpt of the type's line, once the reading has left that line.
  Excerpt type_excerpt_;
};

// Prints a separator line, reads one transaction through reader into *r and
// echoes it. Overwrites r->type and only the members that this type carries;
// the others keep their values. Then reads and discards the character that
// ends the line, behind any spaces and tabs.
//
// Returns 0 after an 'R', 'S' or 'P' transaction, and 1 at the terminator:
// a line that starts with a space, or the end of the file once *r has held
// a transaction (r->type then becomes ' ').
//
// The reader hands on each warning as it is found; at the terminator, how
// many were not shown is reported on standard error. On an unidentified type
// character (an empty file included), on a number that cannot be read or is out
// of range, and on a read error, ends the run through fail(): its message on
// standard output, the diagnostic on standard error, status 1.
//
// REQUIRES: reader and r are not null.
int readinrecord(TransactionReader* reader, Record* r);

#endif  // WIDGET_STOCK_TRANSACTION_READER_H_
