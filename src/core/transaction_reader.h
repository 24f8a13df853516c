// Reads the transaction file one transaction a step. It prints nothing and
// ends nothing: what it finds wrong it states as a Problem.
//
// A line holds "R <quantity> <price>", "S <quantity>" or "P <discount>",
// the type first, white space (line ends included) in front of each
// number; a line that starts with a space ends the transactions. The one
// character behind the last number and its blanks is taken for the line end.

#ifndef WIDGET_STOCK_TRANSACTION_READER_H_
#define WIDGET_STOCK_TRANSACTION_READER_H_

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "line_source.h"
#include "problem.h"
#include "transaction_list.h"

class TransactionReader {
 public:
  using WarningHandler = std::function<void(const Problem& warning)>;

  // Hands each warning to on_warning, if not empty, as soon as it is
  // found. REQUIRES: file stays open while this object lives.
  explicit TransactionReader(FILE* file, WarningHandler on_warning = nullptr)
      : source_(file), on_warning_(std::move(on_warning)) {}

  // Reads one transaction into *r: r->type, and the numbers of that type
  // (the other members keep theirs), then calls echo(*r) if not null. At
  // the end of the file r->type becomes ' ' once *r has held a transaction.
  // Returns 0 after a transaction, 1 at the terminator, and -1 on an error,
  // which *error then points at until the next step. A line that a failed
  // read cut short gives no warning, and any error on it is the read error.
  int read_transaction(Record* r, const Problem** error,
                       void (*echo)(const Record& r) = nullptr);

 private:
  // Each reads a part of a transaction, or keeps an error and returns false.
  bool read_type(Record* r);
  bool read_numbers(Record* r);
  bool read_line_end(const Record& r);
  bool read_int(Field field, std::int32_t* value);
  bool read_price(float* value);
  // Returns true, keeping the read error, where a failed read stopped.
  bool read_failed() {
    return source_.failed() && source_.peek() == EOF &&
           !keep_error(ProblemKind::kReadError, Field::kNone,
                       source_.position(), 0);
  }

  // Keeps the type's line when it leaves it, for problems found below.
  void skip_to_number();
  void check_number_end(Field field);
  void check_terminator_line(Position where);
  bool on_cut_line(Position where) const {
    return where.line == source_.cut_line();
  }
  Position cut() const {
    return {source_.cut_line(), static_cast<long>(source_.line().size()) + 1};
  }

  // found: how many bytes from where were found; kWord for the word there,
  // up to white space and at most kWordBytes.
  static constexpr std::size_t kWord = ~std::size_t{0};
  // Keeps the error; but running out of memory, if that stopped the read,
  // or the read error, on a cut line. Returns false.
  bool keep_error(ProblemKind kind, Field field, Position where,
                  std::size_t found = kWord);
  void warn(ProblemKind kind, Field field, Position where,
            std::size_t found = kWord);
  Problem problem(ProblemKind kind, Field field, Position where,
                  std::size_t found) const;

  LineSource source_;
  WarningHandler on_warning_;
  Problem error_;
  Position type_where_;    // where the current transaction's type stands
  std::string type_line_;  // the type's line, once the reading has left it
};

#endif  // WIDGET_STOCK_TRANSACTION_READER_H_
