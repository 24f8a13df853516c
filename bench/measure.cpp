// Runs a command with standard input from /dev/null and its standard output
// read through a pipe (and thrown away), then prints its wall time in
// seconds, its peak resident set in KiB and the bytes it wrote.
// Usage: measure COMMAND [ARG...]

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: measure COMMAND [ARG...]\n");
    return 2;
  }
  int out[2];
  if (pipe(out) != 0) return 2;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(open("/dev/null", O_RDONLY), 0);
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  close(out[1]);
  static char buffer[1 << 16];
  long long bytes = 0;
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) bytes += n;
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> wall =
      std::chrono::steady_clock::now() - start;
  std::printf("%.3f %ld %lld\n", wall.count(), usage.ru_maxrss, bytes);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
