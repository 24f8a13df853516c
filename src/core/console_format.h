// Formatting for the console output into a buffer of the caller's: numbers
// in the exact characters that the standard stream writes by default,
// without its locale machinery, and fixed text.

#ifndef WIDGET_STOCK_CONSOLE_FORMAT_H_
#define WIDGET_STOCK_CONSOLE_FORMAT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

// Room for the longest text that any of the functions below writes.
constexpr std::size_t kMaxFormatted = 32;

// Each writes at out what the stream would print by default for value, and
// returns the end of what it wrote (no terminating null):
// - an integer in decimal;
// - a float in the general notation with six significant digits, trailing
//   zeros and a trailing point dropped, as "%g" does (1.5, 2, 1e+06, 1e-05);
// - a pointer as 0x and lowercase hexadecimal, or 0 for null.
// REQUIRES: out has room for kMaxFormatted bytes.
char* format_int(char* out, std::int32_t value);
char* format_float(char* out, float value);
char* format_link(char* out, const void* link);

// Copies a string literal, its terminating null left out, to out and returns
// the end of the copy. REQUIRES: out has room for the literal.
template <std::size_t size>
char* format_text(char* out, const char (&text)[size]) {
  std::memcpy(out, text, size - 1);
  return out + size - 1;
}

#endif  // WIDGET_STOCK_CONSOLE_FORMAT_H_
