// The program's console: standard output through a DescriptorBuffer under
// std::cout, written straight into by the hot path; diagnostics on standard
// error behind all that standard output has been given; and the one way a
// run ends in failure.

#ifndef WIDGET_STOCK_CONSOLE_H_
#define WIDGET_STOCK_CONSOLE_H_

#include <iostream>
#include <string_view>

// Puts a DescriptorBuffer on standard output under std::cout for the rest
// of the process. From then on a failed write to standard output ends the
// run through fail(). Call it once, first thing in main().
void install_console();

// Appends text to std::cout's buffer, around the stream's formatting and
// sentries: the echoes, the separators and the list nodes.
inline void write_out(std::string_view text) {
  std::cout.rdbuf()->sputn(text.data(),
                           static_cast<std::streamsize>(text.size()));
}

// Ends a line on standard output: a line feed and a flush.
inline void end_line() {
  std::streambuf* const buffer = std::cout.rdbuf();
  buffer->sputc('\n');
  buffer->pubsync();
}

// Flushes std::cout, then writes text (whole lines) to standard error. When
// standard output stopped in the middle of a line and both streams show in
// one place (standard error is a terminal, or the same file or pipe as
// standard output), text starts on a line of its own; standard output's
// bytes stay as they are.
void report(std::string_view text);

// Ends the run with status 1: prints message on standard output, each line
// feed in it as an end of line, reports diagnostic and exits. A null message
// prints nothing. Allocates nothing, so it serves when memory has run out.
[[noreturn]] void fail(const char* message, std::string_view diagnostic);

// Ends the run because memory has run out, wherever that was found:
// "widget-stock: out of memory" on standard error, status 1.
[[noreturn]] void fail_for_memory();

#endif  // WIDGET_STOCK_CONSOLE_H_
