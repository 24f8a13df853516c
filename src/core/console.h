// The program's console: standard output through a DescriptorBuffer under
// std::cout, written straight into by the hot path, and diagnostics on
// standard error behind all that standard output has been given.

#ifndef WIDGET_STOCK_CONSOLE_H_
#define WIDGET_STOCK_CONSOLE_H_

#include <iostream>
#include <string_view>

// Puts a DescriptorBuffer on standard output under std::cout for the rest
// of the process; a write that fails for good calls on_write_failure with
// its errno, once. Call it once, first thing in main().
void install_console(void (*on_write_failure)(int errnum));

inline void write_out(std::string_view text) {
  std::cout.rdbuf()->sputn(text.data(),
                           static_cast<std::streamsize>(text.size()));
}

// A line feed and a flush.
inline void end_line() {
  std::streambuf* const buffer = std::cout.rdbuf();
  buffer->sputc('\n');
  buffer->pubsync();
}

// Flushes std::cout, then writes text (whole lines) to standard error,
// allocating nothing. Where standard output stopped in the middle of a line
// and both streams show in one place (standard error is a terminal, or the
// same file or pipe as standard output), text starts on a line of its own.
void report(std::string_view text);

#endif  // WIDGET_STOCK_CONSOLE_H_
