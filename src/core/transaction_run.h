// A transaction run around the reader: opening the file, reading and
// echoing every transaction into the receive and promotion lists, printing
// both lists node by node with their links, and closing the file.

#ifndef WIDGET_STOCK_TRANSACTION_RUN_H_
#define WIDGET_STOCK_TRANSACTION_RUN_H_

#include <cstdio>

#include "problem.h"
#include "transaction_list.h"
#include "transaction_reader.h"

// Ends the run on an error: explains it and exits with status 1. main owns
// the one handler; it does not return.
using ErrorHandler = void(const Problem& error);

// Returns "transaction.txt" in the current folder, opened for reading with
// open; the caller owns it. If it cannot be opened, ends the run through
// on_error with a kCannotOpen problem.
FILE* open_transactions(ErrorHandler& on_error,
                        FILE* (*open)(const char* name,
                                      const char* mode) = std::fopen);

// readinrecord (read in record): prints a separator line, reads one
// transaction through reader into *r and echoes it. Returns 0 after an 'R',
// 'S' or 'P' transaction, 1 at the terminator: a line that starts with a
// space, or the end of the file once *r has held a transaction. Any error
// (an unidentified type or an empty file, a number that cannot be read,
// a read error) ends the run through on_error.
int readinrecord(TransactionReader* reader, Record* r, ErrorHandler& on_error);

// Calls readinrecord() up to the terminator, filing each record into the
// lists that start at receive and promotion. scratch is the record that
// every read overwrites.
void read_transactions(TransactionReader* reader, Record* scratch,
                       Node* receive, Node* promotion, ErrorHandler& on_error);

// Prints the receive list, then the promotion list, each under its title
// and from its head, so an unfilled list prints its placeholder head. Ends
// without a line end.
void print_lists(const Node* receive, const Node* promotion);

// Closes file, whatever the result. A failure is printed on standard
// output and its errno returned; else returns 0.
int close_transactions(FILE* file);

// Prints on standard output what the run says when an error of kind ends
// it, each line feed as an end of line: "File Open FAILURE!" and the like.
void print_failure(ProblemKind kind);

#endif  // WIDGET_STOCK_TRANSACTION_RUN_H_
