// The mistakes that people make in writing a transaction, and the repair
// of one number: a table of steps, each undoing one mistake in the text of
// a number ("1,500" to "1500", "(1.50)" to "-1.50").

#ifndef WIDGET_STOCK_NUMBER_REPAIR_H_
#define WIDGET_STOCK_NUMBER_REPAIR_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "number_data.h"

// The mistakes that a repair undoes or finds; the catalog says which one a
// message names when several meet at the problem.
enum Mistake {
  kLineBreak,
  kInvisible,
  kSecondTransaction,
  kLeadingBlank,
  kListMarker,
  kFieldNames,
  kTypeWord,
  kLowerType,
  kPipeBesideDigits,
  kSeparator,
  kQuotes,
  kSpacedGroups,
  kSpaceInNumber,
  kSignBetweenDigits,
  kApostropheBetweenDigits,
  kCurrency,
  kFullWidth,
  kOtherDigits,
  kOtherSeparator,
  kDash,
  kNumberSign,
  kPercentInFront,
  kParentheses,
  kNoCents,
  kCents,
  kLetterDigit,
  kNumberWord,
  kMultiplier,
  kFraction,
  kAmbiguousComma,
  kGrouping,
  kDecimalComma,
  kExponent,
  kPointInWhole,
  kNotWhole,
  kExtraPoint,
  kUnit,
  kTooMany,
  kNote,
  kNoteWithNumber,
  kOtherSpace,
  kNoMistake,
};

// Whether text is one or more decimal digits and nothing else.
bool all_digits(std::string_view text);

// Whether text starts as a number does: a digit, or a sign or a point and
// then a digit.
bool starts_number(std::string_view text);

// A unit is a short word: "pcs", "kg", "%".
constexpr size_t kUnitLetters = 8;

// Whether word, behind a number, multiplies it in some locale's compact
// forms: "K" in "1K", "Mio.", "thousand".
bool is_multiplier(std::string_view word);

// Returns a number of cents in dollars, "50" as "0.50" and "500.50" as
// "5.0050"; other text as it is.
std::string as_dollars(std::string cents);

// Whether text, standing in front of a number, is a number sign: "#",
// "no.", "Nr.".
bool is_number_sign(std::string_view text);

// Undoes in *text, the text of a number in ASCII, each mistake that the
// table of steps finds, in its order, and appends each to *undone. A whole
// number takes no decimal point. Some steps find a mistake with no certain
// fix and leave *text as it is: where separators have two readings in the
// world's locales, they are kAmbiguousComma, and *readings, unless null,
// receives them, the likelier first. A lone '.' in a number that need not
// be whole is the file's decimal point, unless own_point is unset: then
// the locales read it too ("1.234" may be 1234), and a point behind the
// digits goes as one too many ("1.234."). REQUIRES: text and undone are
// not null.
void repair_number(std::string* text, bool whole, std::vector<Mistake>* undone,
                   std::vector<NumberReading>* readings = nullptr,
                   bool own_point = true);

#endif  // WIDGET_STOCK_NUMBER_REPAIR_H_
