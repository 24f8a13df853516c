#include "descriptor_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>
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
  std::vector<std::string> writes;  // what each write() carries, in order
};

std::vector<StepsCase> StepsCases() {
  std::vector<Step> lines;
  std::vector<std::string> line_writes;
  for (int i = 0; i < 2000; ++i) {
    lines.push_back({"line " + std::to_string(i) + "\n", true});
    line_writes.push_back(lines.back().text);
  }
  const std::string x(8192, 'x');
  return {
      {"many short flushed lines", lines, line_writes},
      {"text longer than a write, unflushed, then flushed",
       {{"a\n", true}, {std::string(20000, 'x'), false}, {"y", true}},
       {"a\n", x, x, std::string(20000 - 2 * 8192, 'x') + "y"}},
      {"exactly one write's worth, flushed",
       {{std::string(8192, 'z'), true}, {"after", true}},
       {std::string(8192, 'z'), "after"}},
      {"flushes with nothing new to write",
       {{"", true}, {"a", true}, {"", true}, {"b", false}},
       {"a", "b"}},
      {"long lines between short ones",
       {{"s\n", true},
        {std::string(9000, 'L'), true},
        {"t\n", true},
        {std::string(16384, 'M'), true},
        {"end", false}},
       {"s\n", std::string(8192, 'L'), std::string(808, 'L'), "t\n",
        std::string(8192, 'M'), std::string(8192, 'M'), "end"}},
  };
}

// Each flush makes one write of what came since the one before, cut into
// writes of 8192 bytes when it is longer; the end makes a last one.
TEST(DescriptorBufferTest, EachFlushIsOneWriteCutAtTheBufferSize) {
  for (const StepsCase& c : StepsCases()) {
    WriteRecorder recorder;
    {
      DescriptorBuffer buffer(recorder.in());
      std::ostream out(&buffer);
      for (const Step& step : c.steps) {
        out << step.text;
        if (step.flush) out.flush();
      }
      EXPECT_TRUE(out.good()) << c.name;
    }
    EXPECT_EQ(c.writes, recorder.writes()) << c.name;
  }
}

// What the scripted write below does on each call: take at most `take`
// bytes, or fail with `error` when it is not 0. Calls past the script take
// everything.
struct WriteAction {
  size_t take;
  int error;
};

// The state of the scripted write: a plain function pointer has no object.
struct WriteScript {
  std::vector<WriteAction> actions;
  size_t calls = 0;
  std::string arrived;
  std::vector<int> failures;  // what the failure handler was told
};
WriteScript script;

ssize_t ScriptedWrite(int /*fd*/, const void* bytes, size_t count) {
  const size_t call = script.calls++;
  WriteAction action = {count, 0};
  if (call < script.actions.size()) action = script.actions[call];
  if (action.error != 0) {
    errno = action.error;
    return -1;
  }
  const size_t taken = std::min(count, action.take);
  script.arrived.append(static_cast<const char*>(bytes), taken);
  return static_cast<ssize_t>(taken);
}

struct ScriptCase {
  const char* name;
  std::vector<WriteAction> actions;
  // What has arrived once all text below went through, the stream's state,
  // and the errno that the failure handler was told, 0 for none.
  std::string arrived;
  bool good;
  int failure;
};

const WriteAction kWhole = {SIZE_MAX, 0};
const WriteAction kEintr = {0, EINTR};
const WriteAction kEagain = {0, EAGAIN};
const WriteAction kEio = {0, EIO};

// Three flushed lines, then text that only the end writes.
const char* const kLines[] = {"first\n", "second\n", "third\n"};
const char kUnflushed[] = "tail";

const ScriptCase kScriptCases[] = {
    {"every write whole", {}, "first\nsecond\nthird\ntail", true, 0},
    {"partial writes go on with the rest",
     {{1, 0}, {2, 0}, {3, 0}, {1, 0}},
     "first\nsecond\nthird\ntail",
     true,
     0},
    {"interrupted writes are made again",
     {kEintr, {2, 0}, kEintr, kEintr},
     "first\nsecond\nthird\ntail",
     true,
     0},
    {"a write that would block waits and is made again",
     {kEagain, {3, 0}, {0, EWOULDBLOCK}, {1, 0}, kEagain},
     "first\nsecond\nthird\ntail",
     true,
     0},
    {"a failure ends all writing, at exit too",
     {kWhole, kEio},
     "first\n",
     false,
     EIO},
    {"a write that takes nothing fails rather than spin",
     {kWhole, {0, 0}},
     "first\n",
     false,
     EIO},
    {"a failure in the middle of a line leaves what went before",
     {kWhole, {3, 0}, {0, ENOSPC}},
     "first\nsec",
     false,
     ENOSPC},
};

TEST(DescriptorBufferTest, WritesLeaveNoGap) {
  // Descriptor 1 is only polled, when a write would block: it need not be
  // writable for long, only answer.
  int pipe_fds[2];
  ASSERT_EQ(0, pipe(pipe_fds));
  for (const ScriptCase& c : kScriptCases) {
    script = WriteScript{c.actions, 0, "", {}};
    bool good = false;
    {
      DescriptorBuffer buffer(pipe_fds[1], ScriptedWrite, [](int errnum) {
        script.failures.push_back(errnum);
      });
      std::ostream out(&buffer);
      for (const char* line : kLines) out << line << std::flush;
      out << kUnflushed;
      good = out.good();
    }
    EXPECT_EQ(c.arrived, script.arrived) << c.name;
    EXPECT_EQ(c.good, good) << c.name;
    const std::vector<int> told =
        c.failure == 0 ? std::vector<int>{} : std::vector<int>{c.failure};
    EXPECT_EQ(told, script.failures) << c.name;
  }
  close(pipe_fds[0]);
  close(pipe_fds[1]);
}

// A real non-blocking pipe that a slow reader empties: every byte arrives,
// in order, though most writes first find the pipe full.
TEST(DescriptorBufferTest, NonBlockingPipeGetsEveryByte) {
  int pipe_fds[2];
  ASSERT_EQ(0, pipe(pipe_fds));
  fcntl(pipe_fds[1], F_SETFL, O_NONBLOCK);
  std::string text;
  for (int i = 0; i < 50000; ++i) text += std::to_string(i) + '\n';
  std::string received;
  std::thread reader([&] {
    char chunk[512];
    for (ssize_t n; (n = read(pipe_fds[0], chunk, sizeof chunk)) > 0;) {
      received.append(chunk, n);
    }
  });
  {
    DescriptorBuffer buffer(pipe_fds[1]);
    std::ostream out(&buffer);
    for (size_t at = 0; at < text.size(); at += 7) {
      out << text.substr(at, 7) << std::flush;
    }
    EXPECT_TRUE(out.good());
  }
  close(pipe_fds[1]);
  reader.join();
  close(pipe_fds[0]);
  EXPECT_EQ(text, received);
}

// poll() that a signal interrupts is made again: the bytes still arrive,
// whole, once a reader comes.
TEST(DescriptorBufferTest, AWaitInterruptedByASignalGoesOn) {
  struct sigaction action = {};
  action.sa_handler = [](int) {};  // no SA_RESTART: poll() fails with EINTR
  struct sigaction previous;
  ASSERT_EQ(0, sigaction(SIGUSR1, &action, &previous));
  int pipe_fds[2];
  ASSERT_EQ(0, pipe(pipe_fds));
  fcntl(pipe_fds[1], F_SETFL, O_NONBLOCK);
  const std::string text(1 << 20, 'w');  // far more than the pipe holds
  bool good = false;
  std::thread writer([&] {
    DescriptorBuffer buffer(pipe_fds[1]);
    std::ostream out(&buffer);
    out << text << std::flush;
    good = out.good();
  });
  // The writer soon waits in poll() for room; interrupt it there.
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pthread_kill(writer.native_handle(), SIGUSR1);
  }
  std::string received;
  char chunk[65536];
  while (received.size() < text.size()) {
    const ssize_t n = read(pipe_fds[0], chunk, sizeof chunk);
    if (n <= 0) break;
    received.append(chunk, n);
  }
  writer.join();
  sigaction(SIGUSR1, &previous, nullptr);
  close(pipe_fds[0]);
  close(pipe_fds[1]);
  EXPECT_TRUE(good);
  EXPECT_EQ(text.size(), received.size());
}

// Whether standard output stopped in the middle of a line is what was
// written, not what is still buffered.
TEST(DescriptorBufferTest, TellsWhetherTheOutputStoppedMidLine) {
  WrittenFile file;
  DescriptorBuffer buffer(file.fd());
  std::ostream out(&buffer);
  EXPECT_FALSE(buffer.mid_line());
  out << "Exiting... " << std::flush;
  EXPECT_TRUE(buffer.mid_line());
  out << "\n";
  EXPECT_TRUE(buffer.mid_line());
  out << std::flush;
  EXPECT_FALSE(buffer.mid_line());
}

}  // namespace
