// The program's console: standard output through a DescriptorBuffer under
// std::cout, written straight into by the hot path with text formatted on
// the stack, and diagnostics on standard error behind all that standard
// output has been given.

#ifndef WIDGET_STOCK_CONSOLE_H_
#define WIDGET_STOCK_CONSOLE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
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
// allocating nothing; on a line of its own where standard output stopped
// mid-line in the same place (one terminal, file or pipe).
void report(std::string_view text);

constexpr std::size_t kMaxFormatted = 32;  // the most that one writes

// Each writes at out what the stream prints by default for value (a float
// as "%g" does: 1.5, 2, 1e+06; a null pointer as 0), and returns the end.
// REQUIRES: out has room for kMaxFormatted bytes.
char* format_int(char* out, std::int32_t value);
char* format_float(char* out, float value);
char* format_link(char* out, const void* link);

// Copies a string literal, without its null, to out; returns the end.
template <std::size_t size>
char* format_text(char* out, const char (&text)[size]) {
  std::memcpy(out, text, size - 1);
  return out + size - 1;
}

#endif  // WIDGET_STOCK_CONSOLE_H_
