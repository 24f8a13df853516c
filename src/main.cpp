// widget-stock: reads the stock transactions in "transaction.txt", echoes
// each one, files received stock and promotions into two lists, prints both
// lists and waits for a number before it exits.
//
// Exit status: 0 after a complete run; 1 when the file cannot be opened or
// read, holds a transaction that cannot be read, standard output cannot be
// written, or memory runs out. Every status 1 comes from fail().

#include <iostream>

#include "console.h"
#include "transaction_list.h"
#include "transaction_reader.h"
#include "transaction_run.h"

namespace {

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
    TransactionReader reader(file);
    read_transactions(&reader, scratch, receive, promotion);
  }
  print_lists(receive, promotion);
  close_transactions(file);

  delete scratch;
  release_list(receive);
  release_list(promotion);
  end_line();
  wait_for_number();
}

}  // namespace

int main() {
  install_console();
  run();
  return 0;
}
