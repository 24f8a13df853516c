// widget-stock: reads the stock transactions in "transaction.txt", echoes
// each one, files received stock and promotions into two lists, prints both
// lists and waits for a number before it exits.
//
// Exit status: 0 after a complete run; 1 when the file cannot be opened or
// read, holds a transaction that cannot be read, standard output cannot be
// written, or memory runs out. The reading states its problems as facts;
// the reporter installed here explains them and ends the run on an error.

#include <iostream>
#include <new>

#include "console.h"
#include "explain.h"
#include "transaction_list.h"
#include "transaction_reader.h"
#include "transaction_run.h"

namespace {

Reporter reporter;

// Waits until a number (or any other word) has been typed and entered, or
// standard input ends. The value is not used.
void wait_for_number() {
  int number = 0;
  std::cin >> number;
}

// Reads, files and reports the transactions, closes down and waits for the
// number.
void run() {
  FILE* file = open_transactions();
  Record* scratch = new Record;
  Node* receive = new Node;
  Node* promotion = new Node;
  {
    TransactionReader reader(
        file, [](const Problem& warning) { reporter.warn(warning); });
    read_transactions(&reader, scratch, receive, promotion);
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
  install_console();
  // operator new calls it in place of throwing: the run ends the same way
  // wherever memory runs out, and needs no memory to end (an exception may).
  std::set_new_handler(fail_for_memory);
  install_error_handler([](const Problem& error) { reporter.fail(error); });
  run();
  return 0;
}
