#include "console.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "descriptor_buffer.h"

namespace {

// Puts a DescriptorBuffer under std::cout while it lives, and then gives
// std::cout its own buffer back for the flush that the library makes at
// exit. The one instance, static, is destroyed on every way out of the
// process, writing out what was not flushed.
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

const StandardOutput* standard_output = nullptr;
// The two streams show in one place: one terminal, file or pipe.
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
  streams_meet = same_file(STDOUT_FILENO, STDERR_FILENO);
  // Standard input gets a buffer of its own, so that reading the final
  // number needs no memory.
  static char input_buffer[BUFSIZ];
  std::setvbuf(stdin, input_buffer, _IOFBF, sizeof input_buffer);
}

void report(std::string_view text) {
  std::cout.flush();
  if (streams_meet && standard_output->mid_line()) std::cerr << '\n';
  std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cerr.flush();
}

char* format_int(char* out, std::int32_t value) {
  return std::to_chars(out, out + kMaxFormatted, value).ptr;
}

char* format_float(char* out, float value) {
  return std::to_chars(out, out + kMaxFormatted, value,
                       std::chars_format::general, 6)
      .ptr;
}

char* format_link(char* out, const void* link) {
  if (link == nullptr) {
    *out = '0';
    return out + 1;
  }
  out[0] = '0';
  out[1] = 'x';
  const auto address = reinterpret_cast<std::uintptr_t>(link);
  return std::to_chars(out + 2, out + kMaxFormatted, address, 16).ptr;
}
