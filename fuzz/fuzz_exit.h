// What the fuzz build's exitprogram() throws instead of ending the process,
// so that the fuzz target can end the input there and go on to the next.

#ifndef WIDGET_STOCK_FUZZ_FUZZ_EXIT_H_
#define WIDGET_STOCK_FUZZ_FUZZ_EXIT_H_

struct FuzzExit {
  int status;
};

#endif  // WIDGET_STOCK_FUZZ_FUZZ_EXIT_H_
