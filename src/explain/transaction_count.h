// How many transactions a line holds: as the reader itself reads it, and
// as a person reads it. An edit that reads as fewer than a person sees has
// lost one.

#ifndef WIDGET_STOCK_TRANSACTION_COUNT_H_
#define WIDGET_STOCK_TRANSACTION_COUNT_H_

#include <string_view>

// Reads text as a file, by the reader itself. Returns how many
// transactions it reads, or -1 if it finds any problem: each must be whole,
// in range and finite, with nothing behind it.
long transactions_read(std::string_view text);

// Whether line reads, as a file of that one line, with no problem at all.
bool reads_cleanly(std::string_view line);

// Returns how many transactions stand on line, as a person reads it: each
// a type letter or a word that starts with one ("Sale", but not a
// currency code: "RM"), of either case,
// not inside a word and, but for a capital letter, not glued behind a
// digit; then, whatever separates them, a number in digits of any script or
// in words ("R 10 1.5P 30" and "S 5; s ten" hold two). A capital of another
// script counts as a type, and a character that a person does not see
// parts words. It may count more than stand there, never fewer: a repair
// that reads as fewer has lost one. With any_word, every word with a number
// behind it counts, "Verkauf 150" may be one, but not a field name
// ("qty=150", but "S:" is a type), a number in words or
// letters but a type glued to digits ("l50").
long transactions_on(std::string_view line, bool any_word = false);

#endif  // WIDGET_STOCK_TRANSACTION_COUNT_H_
