// Advice as an edit of a problem's line, and whether it holds on the file:
// put in place, each line that it leaves reads, by the reader itself, with
// no problem and as no fewer transactions than stood on the line, and the
// reading goes on to the next line. The edits that fix a mistake by its own
// bytes, removing them or breaking the line there, are made here too.

#ifndef WIDGET_STOCK_EDIT_H_
#define WIDGET_STOCK_EDIT_H_

#include <string>
#include <string_view>
#include <vector>

#include "catalog.h"
#include "diagnostic.h"
#include "repair.h"

// Returns spot's line with edit applied. REQUIRES: edit.end <=
// spot.line.size().
std::string edited(const Spot& spot, const Suggestion& edit);

// Whether text may be taken away: it holds no word with a number behind
// it, which may be a transaction in words of its own ("Verkauf 150").
bool keeps_words(std::string_view text);

// Whether removing the bytes [begin, end) of line leaves every number on
// it as it was: they hold no digit, fraction or other character with a
// numeric value (but zeros behind a point), and, standing as one word of
// letters behind a number, are a currency sign, not a word that may be a
// unit or may scale it; between digits, only separators and currency
// signs go, as anything else would join two numbers. Text in front of the type
// belongs to no number.
bool keeps_value(std::string_view line, size_t begin, size_t end);

// Whether edit holds on the file: each line of the edited line, read by
// the reader itself with a line behind it (the first behind the
// transactions in front of it on its line), finds no problem, reads as a
// transaction or more and lets the reading go on to the next line; they
// read as no fewer transactions than stood on the line; and the edit takes
// away no word with a number behind it, and nothing that keeps_value()
// says may change a number. The next line is a stand-in: the
// reader starts every line afresh, so the real one reads as it would
// have. An edit that removes the whole line, which a line cause offers,
// holds where no type with its numbers stands on the line. REQUIRES: edit.end
// <= spot.line.size().
bool holds(const Spot& spot, const Suggestion& edit);

// Returns the first of tries that holds on spot's file, offered (certain);
// else an edit that is not offered.
Suggestion first_holding(const Spot& spot, std::vector<Suggestion> tries);

// Returns the edit that fixes mistake a, which repair r undid, by its own
// bytes, as fix says: breaks the line there, with first, the transaction
// in front of the break as repaired, written in front of it where the
// break alone does not hold and first is not empty, or in front of each
// transaction behind it too; or removes them. A line or paragraph
// separator that ends the line is removed; an invisible character, where
// removing it would join two transactions, breaks the line. Not offered
// where none holds, where a removal would take the whole of a number, or
// two digits behind a whole number, which may be its cents.
Suggestion own_edit(const Spot& spot, const Repair& r, const Applied& a,
                    Fix fix, const std::string& first);

// Returns a certain edit of spot's line as a removal, where it writes in
// place of its bytes the rest of them as they stand ("1,500" to "1500"
// removes ','), less the blanks at its ends. Returns the edit as it is
// where that does not hold, removes blanks alone or more than a brief
// quote shows, or cuts into a word ("Receive" to "R").
Suggestion as_removal(const Spot& spot, const Suggestion& edit);

#endif  // WIDGET_STOCK_EDIT_H_
