// A line as the repair reads it: each character written as the ASCII
// character that it stands for (a full-width letter, a digit of another
// script, a dash for the minus sign, ...), each byte of the result with
// the bytes of the line that it comes from, and each mistake that shows
// noted where it stands.

#ifndef WIDGET_STOCK_PLAIN_TEXT_H_
#define WIDGET_STOCK_PLAIN_TEXT_H_

#include <string_view>

#include "repair.h"

// A sign read as the decimal point, until the number around it is
// repaired: no repair takes it for a thousands separator.
constexpr char kSignPoint = '\x01';

// Writes line into r->plain, each character as the ASCII character that it
// stands for, read as reading says, with its bytes in r->begins and
// r->ends, noting the mistakes that show. A character that goes (an
// invisible one, a currency sign) writes nothing, and its bytes go with
// the character next to it. Any other character outside printable ASCII
// is written as '\x80', which reads as no number. Returns false, having
// stopped, at a byte where no character starts. REQUIRES: r is not null.
bool to_plain(std::string_view line, Reading reading, Repair* r);

#endif  // WIDGET_STOCK_PLAIN_TEXT_H_
