// Reading a float from the transaction file exactly as fscanf's "%f" does,
// through the C library's own conversion.

#ifndef WIDGET_STOCK_FLOAT_SCAN_H_
#define WIDGET_STOCK_FLOAT_SCAN_H_

#include "char_source.h"

// Does what fscanf(file, "%f", value) does on the file under source in the "C"
// locale: skips white space, reads the longest run of characters that can spell
// a float (a decimal or hexadecimal number, "nan", "inf" or "infinity", each
// with an optional sign) and converts that run with strtof. The first character
// that does not belong stays unread; when the spelling breaks off inside
// "nan" or "infinity", the character that broke it is consumed, as fscanf
// consumes it.
//
// Returns 1 after setting *value; 0 if the characters spell no float, with
// *value unchanged; EOF if the file ends, or cannot be read, before
// anything but white space. source->failed() tells a read error from the
// end. REQUIRES: source and value are not null.
int scan_float(CharSource* source, float* value);

#endif  // WIDGET_STOCK_FLOAT_SCAN_H_
