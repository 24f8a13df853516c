// Number formatting for the console output: the exact characters that the
// standard stream writes by default, without its locale machinery.

#ifndef WIDGET_STOCK_CONSOLE_FORMAT_H_
#define WIDGET_STOCK_CONSOLE_FORMAT_H_

#include <cstdint>
#include <ostream>
#include <string>

// A float to be printed in the stream's default floating-point format: the
// general notation with six significant digits, trailing zeros and a
// trailing point dropped ("%g": 1.5, 2, 1e+06, 1e-05).
struct General {
  float value;
};

inline General general(float value) { return General{value}; }

// Writes number.value as `out << number.value` would with default flags
// and the classic locale, at a fraction of the cost.
std::ostream& operator<<(std::ostream& out, General number);

// Append to *text what the stream would print by default for value: an
// integer in decimal, a float in the general format above, a pointer as
// 0x and lowercase hexadecimal, or 0 for null. REQUIRES: text is not null.
void appendint(std::string* text, std::int32_t value);
void appendfloat(std::string* text, float value);
void appendlink(std::string* text, const void* link);

#endif  // WIDGET_STOCK_CONSOLE_FORMAT_H_
