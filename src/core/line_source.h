// The transaction file, read a whole line at a time: the one place where the
// file is read. A position is the current line's number and an index into
// it. A carriage return directly before a line feed is dropped, and a read
// error is told apart from the end of the file.

#ifndef WIDGET_STOCK_LINE_SOURCE_H_
#define WIDGET_STOCK_LINE_SOURCE_H_

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "number_text.h"
#include "problem.h"

class LineSource {
 public:
  // REQUIRES: file stays open while this object lives.
  explicit LineSource(FILE* file) : file_(file) {}
  ~LineSource();

  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;

  // Returns the next character: a byte of the current line, '\n' for its
  // line end, or EOF where the file ends or a read failed. The next line
  // is read only once the reading has moved past this one's line end.
  int peek() {
    if (at_ > size_) read_line();
    if (at_ < size_) return static_cast<unsigned char>(line_[at_]);
    return ends_in_line_feed_ ? '\n' : EOF;
  }
  int get() {
    const int c = peek();
    if (c != EOF) ++at_;
    return c;
  }
  void skip_space() {
    while (is_space(peek())) ++at_;
  }
  // REQUIRES: peek() was called since the last move, and skip() stays
  // within the line and its line end (counted as one).
  void skip(size_t count) { at_ += count; }
  std::string_view rest() const { return {line_ + at_, size_ - at_}; }
  std::string_view line() const { return {line_, size_}; }

  // Where the character that peek() returns stands.
  Position position() const {
    if (at_ > size_) return Position{line_number_ + 1, 1};
    return Position{line_number_, static_cast<long>(at_) + 1};
  }

  // Reads a float as fscanf(file, "%f", value) does, returning 1, 0 or EOF
  // as it does. If the C library finds no memory for it, returns 0 and the
  // source fails with ENOMEM.
  int scan_float(float* value);

  // True once a read failed or memory ran out; nothing is read after it.
  bool failed() const { return read_errnum_ != 0; }
  int read_errnum() const { return read_errnum_; }
  // Returns the number of the line that a failed read cut short, 0 if none.
  long cut_line() const { return cut_line_; }

 private:
  void read_line();
  // For a line read without a line feed: reads on through interrupted and
  // blocked reads, and tells a failed read or memory that ran out from the
  // end of the file.
  void finish_line();
  bool append(const char* bytes, size_t count);

  FILE* const file_;
  // The current line is the first size_ bytes of line_, from getline();
  // at_ indexes the next character, and is size_ + 1 past the line end.
  char* line_ = nullptr;
  size_t capacity_ = 0;
  size_t size_ = 0;
  size_t at_ = 1;
  bool ends_in_line_feed_ = false;
  long line_number_ = 0;
  int read_errnum_ = 0;
  long cut_line_ = 0;
};

#endif  // WIDGET_STOCK_LINE_SOURCE_H_
