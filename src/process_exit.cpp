/*
 * Ends the process through std::exit.
 */
#include "process_exit.h"

#include <cstdlib>

// Static objects are destroyed, but callers' local objects are not.
void exitprogram(int status) { std::exit(status); }
