// The one place where the program decides to end the process early. A fatal
// error prints its own message first, then calls exitprogram().

#ifndef WIDGET_STOCK_PROCESS_EXIT_H_
#define WIDGET_STOCK_PROCESS_EXIT_H_

// Ends the process with the given status through the normal exit path, so
// that buffered output is still written. Does not return.
[[noreturn]] void exitprogram(int status);

#endif  // WIDGET_STOCK_PROCESS_EXIT_H_
