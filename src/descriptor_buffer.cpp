#include "descriptor_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
  setp(buffer_, buffer_ + kWriteBytes);
}

DescriptorBuffer::~DescriptorBuffer() {
  hold_ = false;
  DescriptorBuffer::sync();
}

bool DescriptorBuffer::holdflushes(bool hold) {
  hold_ = hold;
  return hold || writefinished() == 0;
}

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
  char* const next = pptr();
  if (next != pbase()) ends_.push_back(next);
  // Hold on only while another whole write fits behind the held ones.
  const size_t room = buffer_ + sizeof buffer_ - next;
  if (hold_ && room >= kWriteBytes) {
    setp(next, next + kWriteBytes);
    return 0;
  }
  return writefinished();
}

int DescriptorBuffer::writefinished() {
  int status = 0;
  const char* begin = buffer_;
  for (const char* end : ends_) {
    if (!writeall(begin, end)) {
      status = -1;
      break;
    }
    begin = end;
  }
  // The write in progress starts where the last finished one ends.
  const char* const progress = ends_.empty() ? pbase() : ends_.back();
  const auto pending = static_cast<size_t>(pptr() - progress);
  std::memmove(buffer_, progress, pending);
  ends_.clear();
  setp(buffer_, buffer_ + kWriteBytes);
  pbump(static_cast<int>(pending));
  return status;
}

bool DescriptorBuffer::writeall(const char* begin, const char* end) {
  while (begin < end) {
    const ssize_t written = write(fd_, begin, end - begin);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    begin += written;
  }
  return true;
}
