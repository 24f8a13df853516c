// The two phases of a transaction run: reading every transaction of the file
// into the receive and promotion lists, then printing both lists node by
// node with their links.

#ifndef WIDGET_STOCK_TRANSACTION_RUN_H_
#define WIDGET_STOCK_TRANSACTION_RUN_H_

#include "transaction_list.h"
#include "transaction_reader.h"

// Reads and echoes the transactions through reader up to the terminator,
// filing each into the lists that start at receive and promotion, with
// scratch as the record that every read overwrites. The lists keep owning
// their nodes. Ends the process as readinrecord() does on a fatal error.
// REQUIRES: reader, scratch, receive and promotion are not null.
void read_transactions(TransactionReader* reader, Record* scratch,
                       Node* receive, Node* promotion);

// Prints the receive list, then the promotion list, each under its title
// and from its head, so an unfilled list prints its placeholder head. Ends
// with the last node of the promotion list, without a line end.
// REQUIRES: receive and promotion are not null.
void print_lists(const Node* receive, const Node* promotion);

#endif  // WIDGET_STOCK_TRANSACTION_RUN_H_
