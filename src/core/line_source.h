// The transaction file, read a whole line at a time: the one place where the
// file is read. The reading moves through the current line by an index, and
// a position is that line's number and the index. A carriage return directly
// before a line feed is dropped where the line is read, and a read error is
// told apart from the end of the file.

#ifndef WIDGET_STOCK_LINE_SOURCE_H_
#define WIDGET_STOCK_LINE_SOURCE_H_

#include <cstddef>
#include <cstdio>
#include <string_view>

#include "number_text.h"
#include "position.h"

class LineSource {
 public:
  // Reads from file, which the caller keeps open and owns for the lifetime
  // of this object. REQUIRES: file is open for reading.
  explicit LineSource(FILE* file) : file_(file) {}
  ~LineSource();

  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;

  // Returns the next character without moving past it: a byte of the
  // current line, '\n' for its line end, or EOF where the file ends or a
  // read failed. The next line is read only when the reading has moved past
  // the current one's line end.
  int peek() {
    if (at_ > size_) read_line();
    if (at_ < size_) return static_cast<unsigned char>(line_[at_]);
    return ends_in_line_feed_ ? '\n' : EOF;
  }

  // Returns peek() and moves past it, unless it is EOF.
  int get() {
    const int c = peek();
    if (c != EOF) ++at_;
    return c;
  }

  // Moves past white space, line ends included.
  void skip_space() {
    while (is_space(peek())) ++at_;
  }

  // Returns the current line from the next character on, its line end left
  // out. REQUIRES: peek() has been called since the last move.
  std::string_view rest() const { return {line_ + at_, size_ - at_}; }
  // Moves past count characters of the current line, its line end counted
  // as one. REQUIRES: peek() has been called since the last move, and the
  // count does not go past the line end.
  void skip(size_t count) { at_ += count; }

  // Returns the whole current line, its line end left out.
  std::string_view line() const { return {line_, size_}; }

  // Returns the position of the character that peek() returns.
  Position position() const {
    if (at_ > size_) return Position{line_number_ + 1, 1};
    return Position{line_number_, static_cast<long>(at_) + 1};
  }

  // Reads a float as fscanf(file, "%f", value) does: skips white space,
  // line ends included, converts the longest spelling of a float that
  // follows and moves past it. Returns 1 after setting *value; 0 if no
  // float is spelled there, with *value unchanged and nothing read past the
  // white space; EOF if the file ends, or cannot be read, before anything
  // but white space. If the C library finds no memory for the conversion,
  // returns 0 and marks the source failed with ENOMEM.
  // REQUIRES: value is not null.
  int scan_float(float* value);

  // Returns true once a read has failed, or memory for a line or a number
  // ran out; read_errnum() is its errno, ENOMEM for memory. The failure
  // ends the current line: peek() returns EOF at its end.
  bool failed() const { return read_errnum_ != 0; }
  int read_errnum() const { return read_errnum_; }
  // Returns true if a failed read cut the current line short, and index
  // lies in the line's last word, which the cut may have split: no white
  // space stands from index to where the read failed.
  bool cut_in_last_word(size_t index) const {
    return failed() && cut_line_ == line_number_ && index >= last_word_;
  }

 private:
  // Makes the next line of the file the current one, as much of it as
  // could be read.
  void read_line();

  FILE* const file_;
  // The current line's bytes are the first size_ of line_, a buffer of
  // capacity_ bytes that getline() grows; at_ is the index of the next
  // character, size_ + 1 once the line end has been read past.
  char* line_ = nullptr;
  size_t capacity_ = 0;
  size_t size_ = 0;
  size_t at_ = 1;
  bool ends_in_line_feed_ = false;
  long line_number_ = 0;
  int read_errnum_ = 0;
  long cut_line_ = 0;     // the number of the line that the failed read cut
  size_t last_word_ = 0;  // where that line's last word begins
};

#endif  // WIDGET_STOCK_LINE_SOURCE_H_
