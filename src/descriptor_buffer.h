// An output stream buffer that gathers text and hands it to a file
// descriptor with one write() per flush, without passing through C stdio.
// The program puts one under std::cout, so that each end of line (a line
// feed and a flush) costs a single system call and nothing more.

#ifndef WIDGET_STOCK_DESCRIPTOR_BUFFER_H_
#define WIDGET_STOCK_DESCRIPTOR_BUFFER_H_

#include <streambuf>

class DescriptorBuffer : public std::streambuf {
 public:
  // Writes to fd, which the caller keeps open and owns.
  explicit DescriptorBuffer(int fd);
  // Writes what is still buffered, if it can.
  ~DescriptorBuffer() override;

  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

 protected:
  // Called when the buffer is full: writes it out, then buffers c. Returns
  // eof if the write failed, which makes the stream bad.
  int_type overflow(int_type c) override;
  // Writes out everything buffered, resuming after partial writes and
  // interrupted calls. Returns 0, or -1 if the descriptor refused the
  // bytes (a full disk, say); they are dropped either way.
  int sync() override;

 private:
  const int fd_;
  char buffer_[8192];
};

#endif  // WIDGET_STOCK_DESCRIPTOR_BUFFER_H_
