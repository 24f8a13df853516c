#include "line_source.h"

#include <poll.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Returns true if a read that failed with errnum may be made again: it was
// interrupted, or would have blocked and file can now be read.
bool may_read_again(FILE* file, int errnum) {
  if (errnum == EINTR) return true;
  if (errnum != EAGAIN && errnum != EWOULDBLOCK) return false;
  pollfd ready = {fileno(file), POLLIN, 0};
  if (ready.fd < 0) return true;  // a stream of the C library's own
  while (poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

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
  if (!failed()) {
    const ssize_t read = getline(&line_, &capacity_, file_);
    size_ = read > 0 ? static_cast<size_t>(read) : 0;
    if (size_ == 0 || line_[size_ - 1] != '\n') finish_line();
  }
  ends_in_line_feed_ = size_ > 0 && line_[size_ - 1] == '\n';
  if (ends_in_line_feed_) {
    --size_;
    if (size_ > 0 && line_[size_ - 1] == '\r') --size_;
  }
}

void LineSource::finish_line() {
  while (std::ferror(file_) && may_read_again(file_, errno)) {
    std::clearerr(file_);
    char* piece = nullptr;
    size_t capacity = 0;
    const ssize_t read = getline(&piece, &capacity, file_);
    const bool kept = read <= 0 || append(piece, static_cast<size_t>(read));
    std::free(piece);
    if (!kept) return;
    if (size_ > 0 && line_[size_ - 1] == '\n') return;
  }
  if (std::ferror(file_)) {
    read_errnum_ = errno != 0 ? errno : EIO;  // EIO if the library set none
    cut_line_ = line_number_;
  } else if (!std::feof(file_)) {
    read_errnum_ = ENOMEM;  // getline() could not grow the line
    size_ = 0;
  }
}

bool LineSource::append(const char* bytes, size_t count) {
  if (size_ + count >= capacity_) {
    const size_t capacity = 2 * (size_ + count);
    char* grown = static_cast<char*>(std::realloc(line_, capacity));
    if (grown == nullptr) {
      read_errnum_ = ENOMEM;
      size_ = 0;
      return false;
    }
    line_ = grown;
    capacity_ = capacity;
  }
  std::memcpy(line_ + size_, bytes, count);
  size_ += count;
  return true;
}
