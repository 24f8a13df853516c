// Reads the transaction file one transaction per call and echoes each
// transaction to standard output as it goes.
//
// One transaction per line: a type character first on its line, then that
// type's numbers, white space (line ends included) allowed in front of each:
//   R <quantity> <price>    stock received
//   S <quantity>            a quantity, echoed only
//   P <discount>            promotion, discount in percent
// and a line that starts with a space ends the transactions. A carriage
// return directly followed by a line feed reads as that line feed.

#ifndef WIDGET_STOCK_TRANSACTION_READER_H_
#define WIDGET_STOCK_TRANSACTION_READER_H_

#include <cstdio>

#include "transaction_list.h"

// Prints a separator line, reads one transaction from file into *r and
// echoes it. Overwrites r->type and only the members that this type carries;
// the others keep their values. Then reads and discards the one character
// behind the last number (the line end of a well-formed line).
//
// Returns 0 after an 'R', 'S' or 'P' transaction, and 1 at the terminator:
// a line that starts with a space, or the end of the file once *r has held
// a transaction (r->type then becomes ' ').
//
// Prints its message and ends the process with status 1 through
// exitprogram() on an unidentified type character (an empty file, where
// r->type is still 'X', included), on a number that cannot be read or is out
// of range, and on a read error.
//
// REQUIRES: file is open for reading; r is not null.
int readinrecord(FILE* file, Record* r);

#endif  // WIDGET_STOCK_TRANSACTION_READER_H_
