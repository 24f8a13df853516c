// The likely cause of a problem in the transaction file, and what to write
// instead: a table of common mistakes (a thousands separator, a header row,
// a unit behind a price, a file saved as UTF-16, ...), each recognised by
// the text found, the place it was found and the line around it.

#ifndef WIDGET_STOCK_CAUSE_H_
#define WIDGET_STOCK_CAUSE_H_

#include <string>

#include "diagnostic.h"

// Returns the end of d's message that names the likely cause of its
// problem and what to write instead ("; a thousands separator: write
// 1500"), or nothing if no common mistake fits. An error read behind a
// character taken for the line end is pointed to its note instead. Looks
// at d alone: what was found and where, its excerpt and its note.
std::string cause_of(const Diagnostic& d);

#endif  // WIDGET_STOCK_CAUSE_H_
