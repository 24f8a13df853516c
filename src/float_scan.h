// Reading a float from a stream exactly as fscanf's "%f" does, through the
// C library's own conversion but without the cost of its format machinery.

#ifndef WIDGET_STOCK_FLOAT_SCAN_H_
#define WIDGET_STOCK_FLOAT_SCAN_H_

#include <cstdio>

// Does what fscanf(file, "%f", value) does in the "C" locale: skips white
// space, reads the longest run of characters that can spell a float (a
// decimal or hexadecimal number, "nan", "inf" or "infinity", each with an
// optional sign) and converts that run with strtof. The first character
// that does not belong stays unread; when the spelling breaks off inside
// "nan" or "infinity", the character that broke it is consumed, as fscanf
// consumes it.
//
// Returns 1 after setting *value; 0 if the characters spell no float, with
// *value unchanged; EOF if the stream ends, or cannot be read, before
// anything but white space. ferror(file) tells a read error from the end.
//
// REQUIRES: file is open for reading; value is not null.
int scanfloat(FILE* file, float* value);

#endif  // WIDGET_STOCK_FLOAT_SCAN_H_
