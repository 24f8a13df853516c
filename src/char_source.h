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

  // Reads a float as fscanf(file, "%f", value) does, through the C
  // library's own "%f": skips white space, line ends included, converts the
  // longest spelling of a float that follows and moves past it. Returns 1
  // after setting *value; 0 if no float is spelled there, with *value
  // unchanged and nothing read past the white space; EOF if the file ends,
  // or cannot be read, before anything but white space.
  // REQUIRES: value is not null.
  int scan_float(float* value);

  // Returns the position of the character that get() returns next.
  Position position() const {
    return Position{line_number_, static_cast<long>(at_) + 1};
  }

  // Returns up to count bytes of the current line from byte first on (0 is
  // its first byte), its line end left out, reading ahead as far as that
  // needs and never past the line end. Bytes read ahead are still returned
  // by get() in turn. REQUIRES: first is at most position().column - 1.
  std::string line_bytes(size_t first, size_t count);

  // Returns true once a read has failed; read_errnum() is its errno.
  bool failed() const { return read_errnum_ != 0; }
  int read_errnum() const { return read_errnum_; }

 private:
  // Returns byte i of the current line, unfolded, reading it if it is the
  // next one of the file; EOF if the file ends first, or cannot be read.
  // Bytes are read in order: i is at most one past the last byte read.
  int byte_at(size_t i) {
    if (i < size_) return static_cast<unsigned char>(line_[i]);
    const int c = failed() ? EOF : getc_unlocked(file_);
    if (c == EOF) return read_failed_or_ended();
    if (size_ == line_.size()) line_.resize(2 * size_ + 64);
    line_[size_++] = static_cast<char>(c);
    return c;
  }
  // Keeps the errno of a failed read, if that is why the file gave no byte.
  // Returns EOF.
  int read_failed_or_ended();
  // Moves past the line feed at at_, the last byte read, to a new line.
  void start_line();

  FILE* const file_;
  // The bytes of the current line read so far, those returned by get() and
  // those read ahead, are the first size_ of line_; at_ is the index of the
  // next one to return.
  std::vector<char> line_;
  size_t size_ = 0;
  size_t at_ = 0;
  long line_number_ = 1;
  int read_errnum_ = 0;
  std::string float_text_;  // what scan_float() hands to the C library
};

#endif  // WIDGET_STOCK_CHAR_SOURCE_H_
