#include "descriptor_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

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

// A socket pair that keeps each write() apart: what is written to in() is
// received from the other end one write at a time.
class WriteRecorder {
 public:
  WriteRecorder() {
    EXPECT_EQ(0, socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds_));
    // Room for every write of a case; a write that finds none fails at once
    // rather than waiting for a reader that never comes.
    const int room = 4 << 20;
    setsockopt(fds_[0], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    fcntl(fds_[0], F_SETFL, O_NONBLOCK);
  }
  ~WriteRecorder() {
    close(fds_[0]);
    close(fds_[1]);
  }
  WriteRecorder(const WriteRecorder&) = delete;
  WriteRecorder& operator=(const WriteRecorder&) = delete;

  int in() const { return fds_[0]; }
  // The writes made since the last call, in order.
  std::vector<std::string> writes() {
    std::vector<std::string> made;
    static char chunk[1 << 16];
    for (ssize_t n; (n = recv(fds_[1], chunk, sizeof chunk, MSG_DONTWAIT)) > 0;)
      made.emplace_back(chunk, n);
    return made;
  }

 private:
  int fds_[2] = {-1, -1};
};

// One step of output: text inserted, then a flush if flush is set.
struct Step {
  std::string text;
  bool flush;
};

struct StepsCase {
  const char* name;
  std::vector<Step> steps;
};

std::vector<StepsCase> StepsCases() {
  std::vector<Step> lines;
  for (int i = 0; i < 2000; ++i) {
    lines.push_back({"line " + std::to_string(i) + "\n", true});
  }
  return {
      {"many short flushed lines", lines},
      {"text longer than a write, unflushed, then flushed",
       {{"a\n", true}, {std::string(20000, 'x'), false}, {"y", true}}},
      {"exactly one write's worth, flushed",
       {{std::string(8192, 'z'), true}, {"after", true}}},
      {"flushes with nothing new to write",
       {{"", true}, {"a", true}, {"", true}, {"b", false}}},
      {"long lines between short ones",
       {{"s\n", true},
        {std::string(9000, 'L'), true},
        {"t\n", true},
        {std::string(16384, 'M'), true},
        {"end", false}}},
  };
}

// Runs steps through a buffer on recorder, holding flushes or not, and
// returns the writes made by the time the buffer is gone.
std::vector<std::string> WritesOf(const std::vector<Step>& steps, bool hold,
                                  WriteRecorder* recorder) {
  {
    DescriptorBuffer buffer(recorder->in());
    buffer.holdflushes(hold);
    std::ostream out(&buffer);
    for (const Step& step : steps) {
      out << step.text;
      if (step.flush) out.flush();
    }
    EXPECT_TRUE(out.good());
  }
  return recorder->writes();
}

// Each flush makes one write of what came since the one before, cut into
// writes of 8192 bytes when it is longer; the end makes a last one.
std::vector<std::string> ExpectedWrites(const std::vector<Step>& steps) {
  std::vector<std::string> writes;
  std::string pending;
  for (const Step& step : steps) {
    for (char c : step.text) {
      if (pending.size() == 8192) {
        writes.push_back(pending);
        pending.clear();
      }
      pending += c;
    }
    if (step.flush && !pending.empty()) {
      writes.push_back(pending);
      pending.clear();
    }
  }
  if (!pending.empty()) writes.push_back(pending);
  return writes;
}

TEST(DescriptorBufferTest, HoldingFlushesMakesTheSameWrites) {
  for (const StepsCase& c : StepsCases()) {
    WriteRecorder recorder;
    const std::vector<std::string> expected = ExpectedWrites(c.steps);
    EXPECT_EQ(expected, WritesOf(c.steps, /*hold=*/false, &recorder)) << c.name;
    EXPECT_EQ(expected, WritesOf(c.steps, /*hold=*/true, &recorder)) << c.name;
  }
}

TEST(DescriptorBufferTest, HeldWritesWaitUntilMoreThan8KiBAreHeld) {
  WriteRecorder recorder;
  DescriptorBuffer buffer(recorder.in());
  buffer.holdflushes(true);
  std::ostream out(&buffer);
  const std::string line(1023, '.');
  for (int i = 0; i < 8; ++i) {
    out << line << std::endl;
    EXPECT_TRUE(recorder.writes().empty()) << "after line " << i;
  }
  out << "x" << std::endl;
  const std::vector<std::string> writes = recorder.writes();
  ASSERT_EQ(9u, writes.size());
  EXPECT_EQ(line + "\n", writes[0]);
  EXPECT_EQ("x\n", writes[8]);
}

TEST(DescriptorBufferTest, StoppingToHoldMakesTheHeldWritesAtOnce) {
  WriteRecorder recorder;
  DescriptorBuffer buffer(recorder.in());
  std::ostream out(&buffer);
  buffer.holdflushes(true);
  out << "a" << std::endl << "b" << std::endl << "unflushed";
  EXPECT_TRUE(recorder.writes().empty());
  EXPECT_TRUE(buffer.holdflushes(false));
  EXPECT_EQ((std::vector<std::string>{"a\n", "b\n"}), recorder.writes());
  out << " end" << std::endl;
  EXPECT_EQ(std::vector<std::string>{"unflushed end\n"}, recorder.writes());
}

TEST(DescriptorBufferTest, AFailedHeldWriteIsReportedWhenItIsMade) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  {
    DescriptorBuffer buffer(full);
    std::ostream out(&buffer);
    buffer.holdflushes(true);
    out << "held" << std::endl;
    EXPECT_TRUE(out.good());
    EXPECT_FALSE(buffer.holdflushes(false));
    buffer.holdflushes(true);
    out << std::string(9000, 'x') << std::endl;
    EXPECT_TRUE(out.bad());
  }
  close(full);
}

}  // namespace
