// The readings of a transaction line whose marks may mean two things: a
// sign or apostrophe between digits (a separator, or the decimal point), a
// '|' beside digits (a separator, or the digit 1), a cent sign or 'c'
// behind a price, and a comma between digits (a separator of thousands or
// of fields). The line is repaired once as typed, then once for each
// combination of its marks read the other way: at most 16 repairs. Each
// distinct transaction that a repair reads as is a reading of the line.

#ifndef WIDGET_STOCK_READINGS_H_
#define WIDGET_STOCK_READINGS_H_

#include <cstddef>

#include "catalog.h"
#include "hint.h"

// Returns the hint that the readings of spot's line give, naming the
// mistake undone in the problem's bytes, from at to end. One reading is
// the text to write, if its edit is offered; two, both offered, are a
// question, the one that more of the world's locales read first; else the
// cause is named alone. The words are those of a reading that reads a
// mark the other way, else of the line as typed. A kind of mark that
// stands in two numbers is read apart in each ("R 1$500 1$50"), up to
// four marks; beyond that, or where cents stand in two numbers, the cause
// is named alone. A reading counts only where it drops no more digits
// than the others, and a comma between digits is read as a separator only
// where the line as typed reads: "R 150,20" may be a price with no
// quantity.
Hint repair_hint(const Spot& spot, std::size_t at, std::size_t end);

#endif  // WIDGET_STOCK_READINGS_H_
