#include "line_source.h"

#include <sys/types.h>

#include <cerrno>
#include <cstdlib>

LineSource::~LineSource() { std::free(line_); }

int LineSource::scan_float(float* value) {
  skip_space();
  if (peek() == EOF) return EOF;
  const std::size_t used = scan_price(rest(), value);
  if (used == 0 && errno == ENOMEM) read_errnum_ = ENOMEM;
  skip(used);
  return used > 0 ? 1 : 0;
}

void LineSource::read_line() {
  ++line_number_;
  at_ = 0;
  size_ = 0;
  ends_in_line_feed_ = false;
  if (failed()) return;
  const ssize_t read = getline(&line_, &capacity_, file_);
  size_ = read > 0 ? static_cast<size_t>(read) : 0;
  ends_in_line_feed_ = size_ > 0 && line_[size_ - 1] == '\n';
  if (ends_in_line_feed_) {
    --size_;
    if (size_ > 0 && line_[size_ - 1] == '\r') --size_;
  } else if (std::ferror(file_)) {
    // errno is the failed read's; EIO in case a library left it unset.
    read_errnum_ = errno != 0 ? errno : EIO;
    cut_line_ = line_number_;
    last_word_ = size_;
    while (last_word_ > 0 &&
           !is_space(static_cast<unsigned char>(line_[last_word_ - 1]))) {
      --last_word_;
    }
  } else if (!std::feof(file_)) {
    // getline() could not grow the line: nothing of it is read.
    read_errnum_ = ENOMEM;
    size_ = 0;
  }
}
