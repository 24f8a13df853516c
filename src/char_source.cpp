#include "char_source.h"

#include <cerrno>

CharSource::CharSource(FILE* file) : file_(file) {}

int CharSource::get() {
  const int c = peek();
  if (c == EOF) return EOF;
  if (peek_byte(0) == '\r' && c == '\n') skip_byte();
  skip_byte();
  return c;
}

int CharSource::peek() {
  const int c = peek_byte(0);
  if (c == '\r' && peek_byte(1) == '\n') return '\n';
  return c;
}

std::string CharSource::line_text(long line_number) {
  if (line_number < position_.line) {
    std::string line = previous_line_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  size_t at = 0;
  for (int c; (c = peek_byte(at)) != EOF && c != '\n';) ++at;
  std::string line = line_ + ahead_.substr(ahead_at_, at);
  if (!line.empty() && line.back() == '\r' && peek_byte(at) == '\n') {
    line.pop_back();  // the carriage return of a CR LF line end
  }
  return line;
}

int CharSource::peek_byte(size_t at) {
  while (ahead_.size() - ahead_at_ <= at) {
    if (failed()) return EOF;
    if (ahead_at_ == ahead_.size()) {
      ahead_.clear();
      ahead_at_ = 0;
    }
    errno = 0;
    const int c = std::getc(file_);
    if (c == EOF) {
      if (std::ferror(file_)) error_ = errno != 0 ? errno : EIO;
      return EOF;
    }
    ahead_ += static_cast<char>(c);
  }
  return static_cast<unsigned char>(ahead_[ahead_at_ + at]);
}

void CharSource::skip_byte() {
  const char c = ahead_[ahead_at_++];
  if (c == '\n') {
    ++position_.line;
    position_.column = 1;
    previous_line_.swap(line_);
    line_.clear();
  } else {
    ++position_.column;
    line_ += c;
  }
}
