// The characters of the transaction file, one at a time, with the position
// of each: the one place where the file is read. A carriage return directly
// followed by a line feed reads as that line feed, and a read error is told
// apart from the end of the file.

#ifndef WIDGET_STOCK_CHAR_SOURCE_H_
#define WIDGET_STOCK_CHAR_SOURCE_H_

#include <cstddef>
#include <cstdio>
#include <string>

// Where a character stands: line is the number of line ends before it plus
// one (CR LF is one line end, a lone CR none), column its byte offset in
// its line plus one.
struct Position {
  long line = 1;
  long column = 1;
};

class CharSource {
 public:
  // Reads from file, which the caller keeps open and owns for the lifetime
  // of this object. REQUIRES: file is open for reading.
  explicit CharSource(FILE* file);

  CharSource(const CharSource&) = delete;
  CharSource& operator=(const CharSource&) = delete;

  // Returns the next character and moves past it; EOF at the end of the
  // file or once a read has failed.
  int get();
  // Returns what get() would return, without moving.
  int peek();
  // Returns the position of the character that get() returns next.
  Position position() const { return position_; }

  // Returns the text of a line, without its line end. For the line that
  // position() is on, that is what has been read of it and the rest, read
  // ahead up to its end; the characters read ahead are still returned by
  // get() in turn. REQUIRES: line is position().line or the line before.
  std::string line_text(long line);

  // Returns true once a read has failed; error() is its errno.
  bool failed() const { return error_ != 0; }
  int error() const { return error_; }

 private:
  // The next byte of the file, unfolded, without moving; EOF at its end.
  // at counts bytes ahead: 0 is the next one.
  int peek_byte(size_t at);
  // Moves past the next byte, counting it into the position.
  void skip_byte();

  FILE* const file_;
  std::string ahead_;          // bytes read from the file, not yet returned
  size_t ahead_at_ = 0;        // the first of them not yet returned
  std::string line_;           // the bytes of the current line returned so far
  std::string previous_line_;  // the bytes of the line before it
  Position position_;
  int error_ = 0;
};

#endif  // WIDGET_STOCK_CHAR_SOURCE_H_
