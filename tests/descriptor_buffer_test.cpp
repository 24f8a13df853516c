#include "descriptor_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

// An anonymous temporary file, and what has been written to it so far.
class WrittenFile {
 public:
  WrittenFile() : file_(std::tmpfile()) {}
  ~WrittenFile() { std::fclose(file_); }
  WrittenFile(const WrittenFile&) = delete;
  WrittenFile& operator=(const WrittenFile&) = delete;

  int fd() const { return fileno(file_); }
  std::string str() const {
    std::string text;
    char chunk[4096];
    for (off_t at = 0;;) {
      const ssize_t n = pread(fd(), chunk, sizeof chunk, at);
      if (n <= 0) return text;
      text.append(chunk, n);
      at += n;
    }
  }

 private:
  FILE* file_;
};

TEST(DescriptorBufferTest, WritesOnlyWhenFlushed) {
  WrittenFile file;
  DescriptorBuffer buffer(file.fd());
  std::ostream out(&buffer);
  out << "\n S " << 42;
  EXPECT_EQ("", file.str());
  out << std::endl;
  EXPECT_EQ("\n S 42\n", file.str());
  out << "more";
  out.flush();
  EXPECT_EQ("\n S 42\nmore", file.str());
  EXPECT_TRUE(out.good());
}

TEST(DescriptorBufferTest, TextLongerThanTheBufferArrivesWholeAndInOrder) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += std::to_string(i) + ' ';
  WrittenFile file;
  {
    DescriptorBuffer buffer(file.fd());
    std::ostream out(&buffer);
    for (char c : text) out.put(c);
    out << text;
  }
  EXPECT_EQ(text + text, file.str());
}

TEST(DescriptorBufferTest, AFailedWriteMakesTheStreamBad) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  {
    DescriptorBuffer buffer(full);
    std::ostream out(&buffer);
    out << "lost" << std::endl;
    EXPECT_TRUE(out.bad());
  }
  close(full);
}

}  // namespace
