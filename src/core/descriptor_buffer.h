// An output stream buffer that gathers text and hands it to a file
// descriptor with one write() per flush, without passing through C stdio.
// The program puts one under std::cout, so that each end of line (a line
// feed and a flush) costs a single system call and reaches the reader then.

#ifndef WIDGET_STOCK_DESCRIPTOR_BUFFER_H_
#define WIDGET_STOCK_DESCRIPTOR_BUFFER_H_

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <streambuf>

class DescriptorBuffer : public std::streambuf {
 public:
  // The call that hands bytes to the descriptor, with the contract of
  // ::write(). Tests pass one that writes in pieces or fails on purpose.
  using WriteFunction = ssize_t (*)(int fd, const void* bytes, size_t count);
  // Called once, with the errno, when a write fails for good.
  using FailureHandler = void (*)(int errnum);

  // Writes to fd, which the caller keeps open and owns, through write; a
  // failure calls on_failure unless it is null.
  explicit DescriptorBuffer(int fd, WriteFunction write = ::write,
                            FailureHandler on_failure = nullptr);
  // Writes what is still buffered, unless a write has failed.
  ~DescriptorBuffer() override;

  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // Returns true if the last byte written so far is not a line feed.
  bool mid_line() const { return mid_line_; }

 protected:
  // Called when the buffer is full: writes it, then buffers c. Returns eof
  // if a write has failed, which makes the stream bad.
  int_type overflow(int_type c) override;
  // Writes every buffered byte. Returns 0, or -1 if a write has failed.
  int sync() override;
  // Buffers count bytes, writing the buffer whenever it is full, as the
  // stream buffer does; text that fits is copied at once. Returns how many
  // bytes were taken: count, unless a write has failed.
  std::streamsize xsputn(const char* text, std::streamsize count) override;

 private:
  // Most bytes in one write: a flush after more text than this makes
  // several writes, each of this size but the last.
  static constexpr size_t kWriteBytes = 8192;

  // Writes bytes [begin, end) in full, leaving no gap: a partial write goes
  // on with the rest, an interrupted one is made again, and one that would
  // block waits until the descriptor takes more. Any other failure marks the
  // buffer failed for good. Returns whether all was written.
  bool write_all(const char* begin, const char* end);
  // Waits until fd_ can take more bytes. Returns false, with errno set, if
  // it cannot tell.
  bool wait_until_writable();
  // Marks the buffer failed for good and tells on_failure_. Returns false.
  bool fail(int errnum);

  const int fd_;
  const WriteFunction write_;
  const FailureHandler on_failure_;
  bool failed_ = false;
  bool mid_line_ = false;
  char buffer_[kWriteBytes];
};

#endif  // WIDGET_STOCK_DESCRIPTOR_BUFFER_H_
