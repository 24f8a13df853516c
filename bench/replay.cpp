// The floor under the program's run time: writes a captured run's output to
// standard output with the same write calls, cut at the same points, and no
// other work in between.
// Usage: replay OUTPUT SIZES, where OUTPUT holds the captured bytes and
// SIZES the byte count of each write, one a line, in order.

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ifstream output(argv[1], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(output)),
                          std::istreambuf_iterator<char>());
  std::ifstream sizes_file(argv[2]);
  std::vector<size_t> sizes;
  for (size_t size; sizes_file >> size;) sizes.push_back(size);

  const char* next = bytes.data();
  for (size_t size : sizes) {
    if (write(1, next, size) != static_cast<ssize_t>(size)) return 1;
    next += size;
  }
  return 0;
}
