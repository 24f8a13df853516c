// The floor under the program's run time: writes a captured run's output to
// standard output with the same write calls, cut at the same points, and no
// other work in between.
// Usage: replay OUTPUT SIZES, where OUTPUT holds the captured bytes and
// SIZES the byte count of each write, one a line, in order.
//
// Both files are mapped rather than read, and the sizes are parsed by hand,
// so that getting ready costs a few hundredths of a second at most and the
// time measured is that of the writes.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <vector>

namespace {

struct Mapped {
  const char* bytes = nullptr;
  size_t size = 0;
};

// Maps the whole of path read-only, its pages loaded at once. Returns a
// null mapping on failure or for an empty file.
Mapped mapfile(const char* path) {
  Mapped file;
  const int fd = open(path, O_RDONLY);
  if (fd < 0) return file;
  struct stat status;
  if (fstat(fd, &status) == 0 && status.st_size > 0) {
    void* bytes = mmap(nullptr, status.st_size, PROT_READ,
                       MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (bytes != MAP_FAILED) {
      file.bytes = static_cast<const char*>(bytes);
      file.size = status.st_size;
    }
  }
  close(fd);
  return file;
}

// Parses one decimal number a line.
std::vector<size_t> parsesizes(Mapped text) {
  std::vector<size_t> sizes;
  size_t value = 0;
  for (size_t i = 0; i < text.size; ++i) {
    if (text.bytes[i] == '\n') {
      sizes.push_back(value);
      value = 0;
    } else {
      value = value * 10 + (text.bytes[i] - '0');
    }
  }
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const Mapped output = mapfile(argv[1]);
  const std::vector<size_t> sizes = parsesizes(mapfile(argv[2]));
  size_t offset = 0;
  for (size_t size : sizes) {
    if (offset + size > output.size) return 2;
    if (write(1, output.bytes + offset, size) != static_cast<ssize_t>(size))
      return 1;
    offset += size;
  }
  return 0;
}
