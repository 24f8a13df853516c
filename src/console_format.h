// Number formatting for the console output: the exact characters that the
// standard stream writes by default, without its locale machinery.

#ifndef WIDGET_STOCK_CONSOLE_FORMAT_H_
#define WIDGET_STOCK_CONSOLE_FORMAT_H_

#include <cstdint>
#include <string>

// Append to *text what the stream would print by default for value:
// - an integer in decimal;
// - a float in the general notation with six significant digits, trailing
//   zeros and a trailing point dropped, as "%g" does (1.5, 2, 1e+06, 1e-05);
// - a pointer as 0x and lowercase hexadecimal, or 0 for null.
// REQUIRES: text is not null.
void append_int(std::string* text, std::int32_t value);
void append_float(std::string* text, float value);
void append_link(std::string* text, const void* link);

#endif  // WIDGET_STOCK_CONSOLE_FORMAT_H_
