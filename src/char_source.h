// The characters of the transaction file, one at a time, with the position
// of each: the one place where the file is read. A carriage return directly
// followed by a line feed reads as that line feed, and a read error is told
// apart from the end of the file.

#ifndef WIDGET_STOCK_CHAR_SOURCE_H_
#define WIDGET_STOCK_CHAR_SOURCE_H_

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Where a character stands: line is the number of line ends before it plus
// one (CR LF is one line end, a lone CR none), column its byte offset in
// its line plus one.
struct Position {
  long line = 1;
  long column = 1;
};

// The character classes of the "C" locale that the reading uses, with EOF
// in none of them: white space as "%d" and "%f" skip it, and decimal digits.
inline bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }

class CharSource {
 public:
  // Reads from file, which the caller keeps open and owns for the lifetime
  // of this object. REQUIRES: file is open for reading.
  explicit CharSource(FILE* file) : file_(file) {}

  CharSource(const CharSource&) = delete;
  CharSource& operator=(const CharSource&) = delete;

  // Returns the next character and moves past it; EOF at the end of the
  // file or once a read has failed.
  int get() {
    int c = byte_at(at_);
    if (c == '\r' && byte_at(at_ + 1) == '\n') c = '\n', ++at_;
    if (c == '\n') {
      start_line();
    } else if (c != EOF) {
      ++at_;
    }
    return c;
  }

  // Returns what get() would return, without moving.
  int peek() {
    const int c = byte_at(at_);
    return c == '\r' && byte_at(at_ + 1) == '\n' ? '\n' : c;
  }

  // Moves past white space, line ends included.
  void skip_space() {
    while (is_space(peek())) get();
  }

  // Returns the position of the character that get() returns next.
  Position position() const {
    return Position{line_number_, static_cast<long>(at_) + 1};
  }

  // Returns the text of a line, without its line end. For the line that
  // position() is on, that is what has been read of it and the rest, read
  // ahead up to its end; the characters read ahead are still returned by
  // get() in turn. REQUIRES: line is position().line or the line before.
  std::string line_text(long line);

  // Returns true once a read has failed; error() is its errno.
  bool failed() const { return error_ != 0; }
  int error() const { return error_; }

 private:
  // Returns byte i of the current line, unfolded, reading it if it is the
  // next one of the file; EOF if the file ends first. Bytes are read in
  // order: i is at most one past the last byte read.
  int byte_at(size_t i) {
    if (i < size_) return static_cast<unsigned char>(line_[i]);
    const int c = failed() ? EOF : getc_unlocked(file_);
    if (c == EOF) return end_of_file();
    if (size_ == line_.size()) line_.resize(2 * size_ + 64);
    line_[size_++] = static_cast<char>(c);
    return c;
  }
  // Notes a read error, if that is why the file gave no byte. Returns EOF.
  int end_of_file();
  // Moves past the line feed at at_, the last byte read, to a new line.
  void start_line();

  FILE* const file_;
  // The bytes of the current line read so far, those returned by get() and
  // those read ahead, are the first size_ of line_; at_ is the index of the
  // next one to return.
  std::vector<char> line_;
  size_t size_ = 0;
  size_t at_ = 0;
  std::vector<char> previous_line_;  // the line before, with its line end
  size_t previous_size_ = 0;
  long line_number_ = 1;
  int error_ = 0;
};

#endif  // WIDGET_STOCK_CHAR_SOURCE_H_
