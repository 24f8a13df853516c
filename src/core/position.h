// Where a character stands in the transaction file.

#ifndef WIDGET_STOCK_POSITION_H_
#define WIDGET_STOCK_POSITION_H_

// line is the number of line ends before the character plus one (CR LF is
// one line end, a lone CR none), column its byte offset in its line plus one.
struct Position {
  long line = 1;
  long column = 1;
};

#endif  // WIDGET_STOCK_POSITION_H_
