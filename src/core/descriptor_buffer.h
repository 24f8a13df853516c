// An output stream buffer that hands its text to a file descriptor with one
// write() per flush, around C stdio: under std::cout, each end of line (a
// line feed and a flush) costs one system call and reaches the reader then.

#ifndef WIDGET_STOCK_DESCRIPTOR_BUFFER_H_
#define WIDGET_STOCK_DESCRIPTOR_BUFFER_H_

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <streambuf>

class DescriptorBuffer : public std::streambuf {
 public:
  // With the contract of ::write(); tests pass one that fails on purpose.
  using WriteFunction = ssize_t (*)(int fd, const void* bytes, size_t count);
  using FailureHandler = void (*)(int errnum);

  // Writes to fd, which stays open, through write. A write that fails for
  // good calls on_failure, if not null, once; nothing is written after it.
  explicit DescriptorBuffer(int fd, WriteFunction write = ::write,
                            FailureHandler on_failure = nullptr);
  ~DescriptorBuffer() override;

  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // Returns true if the last byte written so far is not a line feed.
  bool mid_line() const { return mid_line_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;

 private:
  static constexpr size_t kWriteBytes = 8192;  // the most in one write

  // Writes [begin, end) in full through partial, interrupted and blocked
  // writes; any other failure fails the buffer for good.
  bool write_all(const char* begin, const char* end);
  bool wait_until_writable();
  bool fail(int errnum);

  const int fd_;
  const WriteFunction write_;
  const FailureHandler on_failure_;
  bool failed_ = false;
  bool mid_line_ = false;
  char buffer_[kWriteBytes];
};

#endif  // WIDGET_STOCK_DESCRIPTOR_BUFFER_H_
