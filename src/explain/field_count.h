// The rules that bring the fields of a repaired line to the count that
// its type takes, in the order that they apply: a sign between numbers or
// in front of one goes, a type glued behind a number breaks the line,
// numbers that a space parts are joined where they are one ("1 500",
// "1. 50", "2 Mio.", "1 1/2"), and what stands behind the last number
// goes. Each names the mistake that it undoes.

#ifndef WIDGET_STOCK_FIELD_COUNT_H_
#define WIDGET_STOCK_FIELD_COUNT_H_

#include <string_view>

#include "repair.h"

// Brings r->fields, split from line, with type as its first field, to the
// count that type takes, noting each mistake undone in r. Returns false if
// too few are left.
bool repair_count(std::string_view line, char type, Repair* r);

#endif  // WIDGET_STOCK_FIELD_COUNT_H_
