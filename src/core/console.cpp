#include "console.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "descriptor_buffer.h"

namespace {

// A DescriptorBuffer on standard output under std::cout for as long as it
// lives; it then hands std::cout its own buffer back for the flush that
// the library makes at exit.
class StandardOutput {
 public:
  explicit StandardOutput(DescriptorBuffer::FailureHandler on_failure)
      : buffer_(STDOUT_FILENO, ::write, on_failure),
        previous_(std::cout.rdbuf(&buffer_)) {}
  ~StandardOutput() { std::cout.rdbuf(previous_); }
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  bool mid_line() const { return buffer_.mid_line(); }

 private:
  DescriptorBuffer buffer_;
  std::streambuf* const previous_;
};

// The buffer under std::cout once install_console() has been called.
// It is destroyed, writing out the text since the last flush, on every way
// out of the process: a return from main or an exit from deep in the run.
const StandardOutput* standard_output = nullptr;
// Whether the two streams show in one place: standard error is a terminal,
// or the same file as standard output (2>&1 into a file or a pipe).
bool streams_meet = false;

bool same_file(int fd, int other) {
  struct stat a;
  struct stat b;
  return fstat(fd, &a) == 0 && fstat(other, &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

}  // namespace

void install_console(void (*on_write_failure)(int errnum)) {
  static StandardOutput output(on_write_failure);
  standard_output = &output;
  streams_meet =
      isatty(STDERR_FILENO) || same_file(STDOUT_FILENO, STDERR_FILENO);
  // The final number is read through a buffer of standard input's own, so
  // that reading it needs no memory, after the lists have been released.
  static char input_buffer[BUFSIZ];
  std::setvbuf(stdin, input_buffer, _IOFBF, sizeof input_buffer);
}

void report(std::string_view text) {
  std::cout.flush();
  if (streams_meet && standard_output->mid_line()) {
    std::cerr << '\n';
  }
  std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cerr.flush();
}
