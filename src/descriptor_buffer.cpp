#include "descriptor_buffer.h"

#include <unistd.h>

#include <cerrno>

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

DescriptorBuffer::~DescriptorBuffer() { sync(); }

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (sync() != 0) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorBuffer::sync() {
  const char* next = pbase();
  int status = 0;
  while (next < pptr()) {
    const ssize_t written = write(fd_, next, pptr() - next);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      status = -1;
      break;
    }
    next += written;
  }
  setp(buffer_, buffer_ + sizeof buffer_);
  return status;
}
