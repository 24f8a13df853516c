// The phases of a transaction run around the reader: opening the file,
// reading every transaction into the receive and promotion lists, printing
// both lists node by node with their links, and closing the file.

#ifndef WIDGET_STOCK_TRANSACTION_RUN_H_
#define WIDGET_STOCK_TRANSACTION_RUN_H_

#include <cstdio>

#include "transaction_list.h"
#include "transaction_reader.h"

// Returns "transaction.txt" in the current folder, opened for reading with
// open; the caller owns it. If it cannot be opened, hands a kCannotOpen
// problem with the errno to the installed error handler, which ends the
// run, and returns null if there is none.
FILE* open_transactions(FILE* (*open)(const char* name,
                                      const char* mode) = std::fopen);

// Reads and echoes the transactions through reader up to the terminator,
// filing each into the lists that start at receive and promotion, with
// scratch as the record that every read overwrites. The lists keep owning
// their nodes. Ends the run as readinrecord() does on a fatal error.
// REQUIRES: reader, scratch, receive and promotion are not null.
void read_transactions(TransactionReader* reader, Record* scratch,
                       Node* receive, Node* promotion);

// Prints the receive list, then the promotion list, each under its title
// and from its head, so an unfilled list prints its placeholder head. Ends
// with the last node of the promotion list, without a line end.
// REQUIRES: receive and promotion are not null.
void print_lists(const Node* receive, const Node* promotion);

// Closes file. A failure is printed on standard output, and its errno
// returned for a report; else returns 0. The run goes on either way.
// REQUIRES: file is open; it is closed afterwards, whatever the result.
int close_transactions(FILE* file);

#endif  // WIDGET_STOCK_TRANSACTION_RUN_H_
