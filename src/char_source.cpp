#include "char_source.h"

#include <cerrno>

namespace {

// Returns line without the line feed, or carriage return and line feed, at
// its end.
std::string without_line_end(std::string line) {
  if (!line.empty() && line.back() == '\n') {
    line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  return line;
}

}  // namespace

std::string CharSource::line_text(long line) {
  if (line < line_number_) {
    return without_line_end(std::string(previous_line_.data(), previous_size_));
  }
  size_t end = at_;
  for (int c; (c = byte_at(end)) != EOF && c != '\n';) ++end;
  if (byte_at(end) == '\n') ++end;
  return without_line_end(std::string(line_.data(), end));
}

int CharSource::end_of_file() {
  // errno is the failed read's; EIO in case a library left it unset.
  if (!failed() && std::ferror(file_)) error_ = errno != 0 ? errno : EIO;
  return EOF;
}

void CharSource::start_line() {
  // Nothing is ever read past a line feed before it is returned, so it is
  // the last byte read.
  previous_line_.swap(line_);
  previous_size_ = size_;
  size_ = 0;
  at_ = 0;
  ++line_number_;
}
