// widget-stock: reads the stock transactions in "transaction.txt", echoes
// each one, files received stock and promotions into two lists, prints both
// lists and waits for a number before it exits.
//
// Exit status: 0 after a complete run; 1 when the file cannot be opened or
// read, holds a transaction that cannot be read, or standard output cannot
// be written.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "descriptor_buffer.h"
#include "process_exit.h"
#include "transaction_list.h"
#include "transaction_run.h"

namespace {

// Puts a DescriptorBuffer on standard output under std::cout for as long as
// it lives, then hands std::cout its own buffer back for the flush that the
// library makes at exit.
class StandardOutput {
 public:
  StandardOutput() : previous_(std::cout.rdbuf(&buffer_)) {}
  ~StandardOutput() { std::cout.rdbuf(previous_); }
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // Holds flushes back while hold is true (see DescriptorBuffer). Setting
  // it to false makes the held writes at once; if one fails, std::cout
  // turns bad as it would have at that flush.
  void holdflushes(bool hold) {
    if (!buffer_.holdflushes(hold)) std::cout.setstate(std::ios::badbit);
  }

 private:
  DescriptorBuffer buffer_{STDOUT_FILENO};
  std::streambuf* const previous_;
};

FILE* opentransactions() {
  FILE* file = std::fopen("transaction.txt", "r");
  if (file == nullptr) {
    std::cout << std::endl << "File Open FAILURE!" << std::endl;
    exitprogram(1);
  }
  return file;
}

// Whether file is a file on disk, which the program can read without
// waiting on any other process or on a person at a terminal.
bool isregularfile(FILE* file) {
  struct stat status;
  return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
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
  // write(). Nothing here writes to stdout through C stdio. The buffer is
  // static so that it is destroyed, writing out all it still holds, on
  // every way out of the process: a return from main or an exit from deep
  // inside the run.
  static StandardOutput output;
  FILE* file = opentransactions();
  // Until the program waits for its number, it waits for nothing else when
  // the transactions come from a file on disk, and may hold its flushes.
  output.holdflushes(isregularfile(file));
  Record* scratch = new Record;
  Node* receive = new Node;
  Node* promotion = new Node;

  readtransactions(file, scratch, receive, promotion);
  printlists(receive, promotion);
  output.holdflushes(false);
  closetransactions(file);

  delete scratch;
  releaselist(receive);
  releaselist(promotion);
  std::cout << std::endl;
  waitfornumber();
  return outputstatus();
}
