/*
 * Gathers stream text in a fixed buffer and passes it to a descriptor through write_. overflow()
 * and the destructor both go through sync(), which empties the buffer whatever the outcome. The
 * first failure sets failed_, after which a later sync() writes nothing and returns -1.
 */
#include "descriptor_buffer.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

DescriptorBuffer::DescriptorBuffer(int fd, WriteFunction write)
    : fd_(fd), write_(write) {
  setp(buffer_, buffer_ + kWriteBytes);
}

DescriptorBuffer::~DescriptorBuffer() { DescriptorBuffer::sync(); }

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (sync() != 0) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    // With eof there is no character to store, and not_eof() keeps the result from reading as
    // failure.
    return traits_type::not_eof(c);
  }
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorBuffer::sync() {
  const bool written = !failed_ && write_all(pbase(), pptr());
  // After a failure the text is dropped: nothing may follow the gap.
  setp(buffer_, buffer_ + kWriteBytes);
  return written ? 0 : -1;
}

bool DescriptorBuffer::write_all(const char* begin, const char* end) {
  while (begin < end && !failed_) {
    // A short write only moves begin on: 3 bytes taken of 10 leave 7 for the next pass.
    const ssize_t written = write_(fd_, begin, end - begin);
    if (written > 0) {
      begin += written;
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      failed_ = !wait_until_writable();
    } else {
      failed_ = true;
    }
  }
  return !failed_;
}

bool DescriptorBuffer::wait_until_writable() {
  pollfd ready = {fd_, POLLOUT, 0};
  for (;;) {
    const int result = poll(&ready, 1, -1);
    if (result > 0) return true;  // writable, or an error the write reports
    if (result < 0 && errno != EINTR) return false;
  }
}
