// The program's console: standard output through a DescriptorBuffer under
// std::cout, diagnostics on standard error behind all that standard output
// has been given, and the one way a run ends in failure.

#ifndef WIDGET_STOCK_CONSOLE_H_
#define WIDGET_STOCK_CONSOLE_H_

#include <string_view>

// Puts a DescriptorBuffer on standard output under std::cout for the rest
// of the process. From then on a failed write to standard output, and an
// allocation that finds no memory, end the run through fail(). Call it
// once, first thing in main().
void install_console();

// Flushes std::cout, then writes text (whole lines) to standard error. When
// standard output stopped in the middle of a line and both streams show in
// one place (standard error is a terminal, or the same file or pipe as
// standard output), text starts on a line of its own; standard output's
// bytes stay as they are.
void report(std::string_view text);

// Ends the run with status 1: prints message on std::cout, each line feed
// in it as an end of line (a line feed and a flush), flushes std::cout,
// reports diagnostic and exits. A null message prints nothing. Allocates
// nothing, so it serves when memory has run out.
[[noreturn]] void fail(const char* message, std::string_view diagnostic);

#endif  // WIDGET_STOCK_CONSOLE_H_
