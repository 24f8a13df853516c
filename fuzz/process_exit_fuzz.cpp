/*
 * Turns a program exit into a C++ exception.
 */
#include "fuzz_exit.h"
#include "process_exit.h"

// Never returns; uncaught, the throw ends in std::terminate.
void exitprogram(int status) { throw FuzzExit{status}; }
