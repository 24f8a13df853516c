// widget-stock: reads the stock transactions in "transaction.txt", echoes
// each one, files received stock and promotions into two lists, prints both
// lists and waits for a number before it exits.
//
// Exit status: 0 after a complete run; 1 when the file cannot be opened or
// read, holds a transaction that cannot be read, standard output cannot be
// written, or memory runs out. The reading states its problems as facts;
// the reporter here explains them, and end_run() ends the run on an error.

#include <cstdlib>
#include <iostream>
#include <new>

#include "console.h"
#include "explain.h"
#include "transaction_list.h"
#include "transaction_reader.h"
#include "transaction_run.h"

namespace {

Reporter reporter;

// The one place where the run ends in failure: the run's words for error
// on standard output, its diagnostic on standard error, and status 1.
[[noreturn]] void end_run(const Problem& error) {
  print_failure(error.kind);
  reporter.report_error(error);
  std::exit(1);
}

[[noreturn]] void end_for_write(int errnum) {
  Problem error;
  error.kind = ProblemKind::kCannotWrite;
  error.errnum = errnum;
  end_run(error);
}

// operator new calls it in place of throwing: the run ends the same way
// wherever memory runs out, and needs no memory to end.
[[noreturn]] void end_for_memory() {
  Problem error;
  error.kind = ProblemKind::kOutOfMemory;
  end_run(error);
}

// Waits until a number (or any other word) has been typed and entered, or
// standard input ends. The value is not used.
void wait_for_number() {
  int number = 0;
  std::cin >> number;
}

void run() {
  FILE* file = open_transactions(end_run);
  Record* scratch = new Record;
  Node* receive = new Node;
  Node* promotion = new Node;
  {
    TransactionReader reader(
        file, [](const Problem& warning) { reporter.warn(warning); });
    read_transactions(&reader, scratch, receive, promotion, end_run);
  }
  reporter.finish();
  print_lists(receive, promotion);
  const int close_errnum = close_transactions(file);
  if (close_errnum != 0) report_close_failure(close_errnum);

  delete scratch;
  release_list(receive);
  release_list(promotion);
  end_line();
  wait_for_number();
}

}  // namespace

int main() {
  install_console(end_for_write);
  std::set_new_handler(end_for_memory);
  run();
  return 0;
}
