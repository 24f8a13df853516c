// Formatting into a buffer of the caller's: numbers in the characters that
// the standard stream writes by default, without its locale machinery.

#ifndef WIDGET_STOCK_CONSOLE_FORMAT_H_
#define WIDGET_STOCK_CONSOLE_FORMAT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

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

#endif  // WIDGET_STOCK_CONSOLE_FORMAT_H_
