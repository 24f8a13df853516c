// widget-stock: reads the stock transactions in "transaction.txt", echoes
// each one, files received stock and promotions into two lists, prints both
// lists and waits for a number before it exits.
//
// Exit status: 0 after a complete run; 1 when the file cannot be opened or
// read, holds a transaction that cannot be read, or standard output cannot
// be written.

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "descriptor_buffer.h"
#include "process_exit.h"
#include "transaction_list.h"
#include "transaction_run.h"

namespace {

FILE* opentransactions() {
  FILE* file = std::fopen("transaction.txt", "r");
  if (file == nullptr) {
    std::cout << std::endl << "File Open FAILURE!" << std::endl;
    exitprogram(1);
  }
  return file;
}

void closetransactions(FILE* file) {
  if (std::fclose(file) != 0) {
    std::cout << std::endl << "File close FAILURE! " << std::endl;
  }
}

// Waits until a number (or any other word) has been typed and entered, or
// standard input ends. The value is not used.
void waitfornumber() {
  int number = 0;
  std::cin >> number;
}

// Returns the exit status of a run that went through: 1 if standard output
// could not be written (a full disk, say), 0 otherwise.
int outputstatus() {
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "widget-stock: cannot write standard output" << std::endl;
    return 1;
  }
  return 0;
}

}  // namespace

int main() {
  // std::cout writes through a buffer of its own straight to standard
  // output: an insertion is a copy into memory and every std::endl a single
  // write(). Nothing here writes to stdout through C stdio. The buffer lives
  // until main returns, which includes an exit from deep inside the run.
  DescriptorBuffer stdoutbuffer(STDOUT_FILENO);
  std::streambuf* const stdiobuffer = std::cout.rdbuf(&stdoutbuffer);
  FILE* file = opentransactions();
  Record* scratch = new Record;
  Node* receive = new Node;
  Node* promotion = new Node;

  readtransactions(file, scratch, receive, promotion);
  printlists(receive, promotion);
  closetransactions(file);

  delete scratch;
  releaselist(receive);
  releaselist(promotion);
  std::cout << std::endl;
  waitfornumber();
  const int status = outputstatus();
  // The library flushes std::cout once more at exit, after stdoutbuffer is
  // gone: hand it back its own buffer first.
  std::cout.rdbuf(stdiobuffer);
  return status;
}
