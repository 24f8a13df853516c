// widget-stock: reads the stock transactions in "transaction.txt", echoes
// each one, files received stock and promotions into two lists, prints both
// lists and waits for a number before it exits.
//
// Exit status: 0 after a complete run; 1 when the file cannot be opened or
// read, holds a transaction that cannot be read, standard output cannot be
// written, or memory runs out.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <new>

#include "descriptor_buffer.h"
#include "diagnostic.h"
#include "process_exit.h"
#include "transaction_list.h"
#include "transaction_reader.h"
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

 private:
  DescriptorBuffer buffer_{STDOUT_FILENO};
  std::streambuf* const previous_;
};

// Writes a problem with the file as a whole to standard error, behind
// all that standard output has been given.
void report_file_error(const char* what, int error) {
  std::cout.flush();
  std::cerr << format_file_error(what, error) << std::flush;
}

FILE* open_transactions() {
  FILE* file = std::fopen("transaction.txt", "r");
  if (file == nullptr) {
    const int error = errno;
    std::cout << std::endl << "File Open FAILURE!" << std::endl;
    report_file_error("cannot open the file", error);
    exitprogram(1);
  }
  return file;
}

void close_transactions(FILE* file) {
  if (std::fclose(file) != 0) {
    const int error = errno;
    std::cout << std::endl << "File close FAILURE! " << std::endl;
    report_file_error("cannot close the file", error);
  }
}

// Waits until a number (or any other word) has been typed and entered, or
// standard input ends. The value is not used.
void wait_for_number() {
  int number = 0;
  std::cin >> number;
}

// Reads, files and reports the transactions, closes down and waits for the
// number. Ends the process through exitprogram() on a fatal error.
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
  std::cout << std::endl;
  wait_for_number();
}

// Returns the exit status of a run that went through: 1 if standard output
// could not be written (a full disk, say), 0 otherwise.
int output_status() {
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
  // static so that it is destroyed, writing out the text since the last
  // flush, on every way out of the process: a return from main or an exit
  // from deep inside the run.
  static StandardOutput output;
  try {
    run();
  } catch (const std::bad_alloc&) {
    // A list node or a string could not be allocated. What was flushed is
    // written already; the run ends without its report.
    std::cerr << "widget-stock: out of memory" << std::endl;
    return 1;
  }
  return output_status();
}
