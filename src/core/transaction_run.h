// The run around the reader: opening the file, reading and echoing every
// transaction into the lists, printing them, and closing the file.

#ifndef WIDGET_STOCK_TRANSACTION_RUN_H_
#define WIDGET_STOCK_TRANSACTION_RUN_H_

#include <cstdio>

#include "problem.h"
#include "transaction_list.h"
#include "transaction_reader.h"

// Ends the run on an error, and does not return: main's end_run().
using ErrorHandler = void(const Problem& error);

// Returns "transaction.txt" in the current folder, opened for reading with
// open; the caller owns it. Ends the run through on_error if it cannot.
FILE* open_transactions(ErrorHandler& on_error,
                        FILE* (*open)(const char* name,
                                      const char* mode) = std::fopen);

// readinrecord (read in record): prints a separator line, reads one
// transaction through reader into *r and echoes it. Returns 0 after a
// transaction, 1 at the terminator (or the end of the file once *r has
// held a transaction). Any error ends the run through on_error.
int readinrecord(TransactionReader* reader, Record* r, ErrorHandler& on_error);

// Calls readinrecord() with scratch up to the terminator, filing each
// record into the lists that start at receive and promotion.
void read_transactions(TransactionReader* reader, Record* scratch,
                       Node* receive, Node* promotion, ErrorHandler& on_error);

// Prints both lists under their titles, each from its head (an unfilled
// list prints its placeholder head), without a final line end.
void print_lists(const Node* receive, const Node* promotion);

// Closes file, whatever the result. A failure is printed on standard
// output and its errno returned; else returns 0.
int close_transactions(FILE* file);

// Prints what the run says on standard output when an error of kind ends
// it: "File Open FAILURE!" and the like.
void print_failure(ProblemKind kind);

#endif  // WIDGET_STOCK_TRANSACTION_RUN_H_
