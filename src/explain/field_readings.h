// The readings of one field of a repaired line that the world's data
// gives, each undone in the field's text and noted: a currency sign or
// code beside its digits, a multiplier behind them, a fraction and a
// number in words. A value that the data reads two ways is left for the
// question that asks which is meant.

#ifndef WIDGET_STOCK_FIELD_READINGS_H_
#define WIDGET_STOCK_FIELD_READINGS_H_

#include <string>
#include <string_view>
#include <vector>

#include "number_data.h"
#include "repair.h"

// Whether t is a type letter on its own, which starts a transaction
// though some locale writes it as a currency sign or a multiplier.
bool lone_type(std::string_view t);

// Takes from p a multiplier that stands behind its digits in line ("2万",
// "1.5K", "2 Mio."), and returns what the world's locales read it as,
// none where there is none, the most locales first. A currency sign that
// is a multiplier too ("K") is read as one that multiplies by 1, by one
// locale, and first among readings by as many. p's bytes are those of
// line.
std::vector<Scale> take_multiplier(std::string_view line, Piece* p);

// Multiplies p, a number, as scales say, and notes it: one value is
// written; where two are, or one that is not whole where field is, the
// text is left unread, and two values go to r->readings.
void undo_multiplier(const std::vector<Scale>& scales, Field field, Piece* p,
                     Repair* r);

// Returns the value of text, a fraction in digits ("1/2"); 0 where it is
// none, and where it is infinite or not a number.
double fraction_of(std::string_view text);

// Returns the decimals of value, below 1 and above 0, where three places
// at most write it (".5" for 0.5); "" where they do not.
std::string decimals_of(double value);

// Reads a fraction behind p's digits, a sign glued to them ("1½") by its
// numeric value or one that a space separates ("1 1/2"), or a fraction on
// its own where field is a price ("½", "3/4"), where its value is a
// decimal of three places at most, and notes it where field is a price:
// in a whole number it is a fraction too many.
void undo_fraction(std::string_view line, Field field, Piece* p, Repair* r);

// Reads p, where line holds words of letters there, as a number spelled
// out in the languages of its script, and notes it: one value is
// written; two go to r->readings.
void undo_spelled(std::string_view line, Field field, Piece* p, Repair* r);

// Takes from p a currency sign or code that stands, glued or spaced, in
// front of its digits or behind them in line ("US$1,50", "1,50DA"), and
// notes it. A type letter behind the digits starts a transaction instead.
void undo_currency(std::string_view line, Piece* p, Repair* r);

#endif  // WIDGET_STOCK_FIELD_READINGS_H_
