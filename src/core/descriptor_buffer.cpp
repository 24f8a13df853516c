/*
 * Gathers text in a fixed array and hands it to the write function when the array is full or a
 * flush is asked for. Both ways, and the destructor, go through sync(), which empties the array
 * whether or not the write worked. Once failed_ is set it stays set, so later text is dropped and
 * the handler is not called again.
 */
#include "descriptor_buffer.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DescriptorBuffer::DescriptorBuffer(int fd, WriteFunction write,
                                   FailureHandler on_failure)
    : fd_(fd), write_(write), on_failure_(on_failure) {
  setp(buffer_, buffer_ + kWriteBytes);
}

DescriptorBuffer::~DescriptorBuffer() { DescriptorBuffer::sync(); }

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  // Emptying the array first makes room for c; an eof for c asks for the flush alone.
  if (sync() != 0) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorBuffer::xsputn(const char* text,
                                         std::streamsize count) {
  if (count > epptr() - pptr()) return std::streambuf::xsputn(text, count);
  std::memcpy(pptr(), text, static_cast<size_t>(count));
  pbump(static_cast<int>(count));
  return count;
}

int DescriptorBuffer::sync() {
  const bool written = !failed_ && write_all(pbase(), pptr());
  // After a failure the text is dropped: nothing may follow the gap.
  setp(buffer_, buffer_ + kWriteBytes);
  return written ? 0 : -1;
}

bool DescriptorBuffer::write_all(const char* begin, const char* end) {
  // An empty flush keeps the earlier answer, as the last byte written is still the same.
  if (begin < end) mid_line_ = end[-1] != '\n';
  while (begin < end) {
    const ssize_t written = write_(fd_, begin, end - begin);
    if (written > 0) {
      begin += written;
    } else if (written == 0) {
      return fail(EIO);  // a write that takes nothing would never end
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!wait_until_writable()) return fail(errno);
    } else if (errno != EINTR) {
      return fail(errno);
    }
  }
  return true;
}

bool DescriptorBuffer::wait_until_writable() {
  pollfd ready = {fd_, POLLOUT, 0};
  for (;;) {
    if (poll(&ready, 1, -1) > 0) return true;  // the write tells of an error
    if (errno != EINTR) return false;
  }
}

bool DescriptorBuffer::fail(int errnum) {
  failed_ = true;
  if (on_failure_ != nullptr) on_failure_(errnum);
  return false;
}
