// An output stream buffer that gathers text and hands it to a file
// descriptor with one write() per flush, without passing through C stdio.
// The program puts one under std::cout, so that each end of line (a line
// feed and a flush) costs a single system call and nothing more.
//
// It can also hold flushes back: each flush still ends a write of its own,
// with exactly the bytes it would have had, but the writes are made later,
// one after another, once some kilobytes of them have gathered. A process
// that reads the output through a pipe then finds the next write waiting
// more often, instead of being put to sleep and woken again for every one.

#ifndef WIDGET_STOCK_DESCRIPTOR_BUFFER_H_
#define WIDGET_STOCK_DESCRIPTOR_BUFFER_H_

#include <cstddef>
#include <streambuf>
#include <vector>

class DescriptorBuffer : public std::streambuf {
 public:
  // Writes to fd, which the caller keeps open and owns.
  explicit DescriptorBuffer(int fd);
  // Writes what is still buffered, held or not, if it can.
  ~DescriptorBuffer() override;

  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // While hold is true, flushes are held back as described above: only
  // while the program waits for nothing that a reader of its output could
  // be waiting for in turn. Setting hold to false makes the writes that are
  // held at once; the text written since the last flush stays buffered.
  // Returns false if a write failed.
  bool holdflushes(bool hold);

 protected:
  // Called when the write in progress is full: ends it, then buffers c.
  // Returns eof if a write failed, which makes the stream bad.
  int_type overflow(int_type c) override;
  // Ends the write in progress, then makes every finished write unless
  // flushes are held and one more whole write still fits behind them.
  // Writes resume after partial writes and interrupted calls. Returns 0, or
  // -1 if the descriptor refused the bytes (a full disk, say); those bytes
  // and all held after them are dropped.
  int sync() override;

 private:
  // Most bytes in one write: a flush after more text than this makes
  // several writes, each of this size but the last.
  static constexpr size_t kWriteBytes = 8192;
  // How many bytes of finished writes are held at most.
  static constexpr size_t kHeldBytes = 8192;

  // Makes the finished writes, then moves the text of the write in progress
  // to the front of the buffer. Returns 0, or -1 if a write failed.
  int writefinished();
  // Writes bytes [begin, end) in full. Returns false on failure.
  bool writeall(const char* begin, const char* end);

  const int fd_;
  bool hold_ = false;
  std::vector<const char*> ends_;  // where each finished write ends
  char buffer_[kHeldBytes + kWriteBytes];
};

#endif  // WIDGET_STOCK_DESCRIPTOR_BUFFER_H_
