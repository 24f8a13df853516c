/*
 * Turns the values that classify a problem (its kind, the field it concerns, the mistake behind
 * it) into severities and English text. The wording sits mostly in three constant tables indexed
 * by enum value, so a lookup is a plain array access without a bounds check; assertions at compile
 * time guard the tables' shape. A kind's row holds a function that builds its message from the
 * details in a Said, while a mistake's row holds fragments that are joined with the noun or type
 * letter from the field table. Where no mistake was recognised, last_resort picks a cause from the
 * problem and the text at its place.
 */
#include "catalog.h"

#include <cctype>
#include <cstring>

#include "characters.h"
#include "diagnostic.h"
#include "number_repair.h"
#include "number_text.h"

namespace {

// Shared by both numbers of an 'R' line: whichever of them is missing, the advice names all that
// the type takes, as in "'R' takes a quantity and a unit price".
constexpr char kReceived[] = "a quantity and a unit price";

// What each field is called, indexed by it.
constexpr FieldWords kFields[] = {
    {' ', "number", "a number", ""},
    {'R', "quantity", "a quantity (a whole number) after 'R'", kReceived},
    {'R', "unit price", "a unit price (a number) after the quantity",
     kReceived},
    {'S', "quantity", "a quantity (a whole number) after 'S'", "a quantity"},
    {'P', "discount", "a discount in percent (a whole number) after 'P'",
     "a discount"},
};
// Only the number of rows is checked, because a row does not hold its Field. Their order has to be
// kept in step with the enum by hand; two swapped rows would still compile.
static_assert(sizeof kFields / sizeof kFields[0] ==
                  static_cast<size_t>(Field::kDiscountOfP) + 1,
              "a row for every field");

// A character read where it does not belong, in words.
std::string found_character(const std::string& found, bool brief = false) {
  // These two match only when the character is all that was found. In longer text a carriage
  // return or line feed goes through quote, which writes it as \r or \n.
  if (found == "\r") return "a lone carriage return (CR without LF)";
  if (found == "\n") return "the end of the line";
  return quote(found, brief);
}

// Empty text stands for the end of the file here, so a caller must not pass it for a number
// missing at a line end. The remark on the sign needs a sign with no ASCII digit right behind it:
// "-x" gives "'-x', a sign without digits", "-5" only its quote.
std::string found_number(const std::string& found, bool brief) {
  if (found.empty()) return "the end of the file";
  const bool sign = found[0] == '+' || found[0] == '-';
  // The size is tested first so that a lone "-" counts as a sign without digits.
  const bool digit = found.size() > 1 && found[1] >= '0' && found[1] <= '9';
  return quote(found, brief) +
         (sign && !digit ? ", a sign without digits" : "");
}

// How a message speaks of the byte of found that is taken for a line end.
std::string first_taken(const std::string& found, size_t taken) {
  // Each result ends in a verb, and the caller appends " taken for the line end". With found "ab"
  // and taken 1 this returns "; 'b' is".
  if (taken > 0) return "; " + quote(found.substr(taken, 1)) + " is";
  // From here on the taken byte is the first one. A character of several bytes loses only its
  // first byte to the line end, so it is not quoted again; a single byte that is all of found
  // becomes "it", and for "xy" the byte is named: "; 'x' is".
  const size_t first = character_length(found);
  if (first > 1) return "; its first byte is";
  if (first == found.size()) return "; it is";
  return "; " + quote(found.substr(0, 1)) + " is";
}

// Ends in a space, so that a quote or a verb can follow directly: "the quantity " and then "'abc'
// is not a number".
std::string the_number(const Said& s) {
  return std::string("the ") + words(s.field).noun + " ";
}

// Each kind of problem: its severity and its message.
constexpr struct {
  // Repeats the row's own index, for kinds_in_order to check; lookups do not read it.
  ProblemKind kind;
  Severity severity;
  // The lambdas below capture nothing, so they convert to plain function pointers and the table
  // can be constant. A row with nullptr has no message here, and message_of calls the pointer
  // without testing it.
  std::string (*message)(const Said& s);
} kKinds[] = {
    {ProblemKind::kNone, Severity::kError, nullptr},
    {ProblemKind::kCannotOpen, Severity::kError, nullptr},
    {ProblemKind::kCannotWrite, Severity::kError, nullptr},
    {ProblemKind::kReadError, Severity::kError,
     [](const Said& s) {
       // errnum has to be saved by whoever meets the failure, since errno itself may have changed
       // by the time the message is built.
       return std::string("cannot read the file: ") + std::strerror(s.errnum);
     }},
    {ProblemKind::kOutOfMemory, Severity::kError, nullptr},
    {ProblemKind::kEmptyFile, Severity::kError,
     [](const Said&) {
       return std::string(
           "the file is empty; expected a transaction, or a line that starts "
           "with a space to end them");
     }},
    {ProblemKind::kUnknownType, Severity::kError,
     [](const Said& s) {
       // When rest_of is set, found is only the tail of a character whose first byte went to the
       // line end. Naming the whole character tells the reader more than a stray byte would.
       return std::string(
                  "expected a transaction type ('R', 'S' or 'P') or a space "
                  "that ends the transactions, found ") +
              (s.rest_of.empty()
                   ? found_character(s.found, s.brief)
                   : "the rest of " + found_character(s.rest_of, s.brief));
     }},
    {ProblemKind::kNoNumber, Severity::kError,
     [](const Said& s) {
       return std::string("expected ") + words(s.field).expected + ", found " +
              found_number(s.found, s.brief);
     }},
    {ProblemKind::kOutOfRange, Severity::kError,
     [](const Said& s) {
       return the_number(s) + quote(s.found, s.brief) +
              " is out of range: it must lie between -2147483648 and "
              "2147483647";
     }},
    {ProblemKind::kNotANumber, Severity::kError,
     [](const Said& s) {
       return the_number(s) + quote(s.found, s.brief) + " is not a number";
     }},
    {ProblemKind::kPriceTooLarge, Severity::kError,
     [](const Said& s) {
       // The first byte decides which limit is named: "-1e39" gets the lower one, "1e39" and
       // "+1e39" the upper one.
       return the_number(s) + quote(s.found, s.brief) +
              (s.found[0] == '-'
                   ? " is too far below zero for a price (at least "
                     "-3.40282e+38)"
                   : " is too large for a price (at most 3.40282e+38)");
     }},
    {ProblemKind::kTextAfterNumber, Severity::kWarning,
     [](const Said& s) {
       return the_number(s) + "ends where " + quote(s.found, s.brief) +
              " begins";
     }},
    {ProblemKind::kTextAtLineEnd, Severity::kWarning,
     [](const Said& s) {
       // For a unit price followed by "x" with taken 0 the parts join to "expected the end of the
       // line after the unit price, found 'x'; it is taken for the line end".
       return std::string("expected the end of the line after the ") +
              words(s.field).noun + ", found " +
              found_character(s.found, s.brief) +
              first_taken(s.found, s.taken) + " taken for the line end";
     }},
    {ProblemKind::kEndMidLine, Severity::kWarning,
     [](const Said&) {
       return std::string(
           "this space stands where a transaction type is read, so the "
           "transactions end here; the rest of the file is not read");
     }},
    {ProblemKind::kTextBehindTerminator, Severity::kWarning,
     [](const Said&) {
       return std::string(
           "this line starts with a space, which ends the transactions; the "
           "text behind it and the rest of the file are not read");
     }},
    {ProblemKind::kTerminatorUnread, Severity::kWarning,
     [](const Said& s) {
       return std::string(
                  "the line that ends the transactions cannot be read to its "
                  "end: ") +
              std::strerror(s.errnum) +
              "; every transaction before it was read";
     }},
};
// Serves both as the expected size and as the end of the recursion in kinds_in_order.
constexpr size_t kKindCount = sizeof kKinds / sizeof kKinds[0];
// Ties the table to the last enumerator: a kind added behind kTerminatorUnread needs a row here
// and its name in this condition.
static_assert(kKindCount ==
                  static_cast<size_t>(ProblemKind::kTerminatorUnread) + 1,
              "a row for every kind of problem");
// Compares row i with the enumerator of value i and recurses to the next row. The first mismatch
// ends it with false, and reaching kKindCount means that all rows matched.
constexpr bool kinds_in_order(size_t i = 0) {
  return i == kKindCount || (kKinds[i].kind == static_cast<ProblemKind>(i) &&
                             kinds_in_order(i + 1));
}
// Without this, a misplaced row would compile and give one kind the severity and message of
// another.
static_assert(kinds_in_order(), "kKinds is indexed by its kinds");

// What a cause names besides its words: nothing, the number that the
// mistake stands in, or the type of its transaction.
enum class Names { kNothing, kNumber, kType };

// Each mistake that a repair undoes: its cause in words (before and after
// what it names), what to do, whether a fix can be certain, and its
// priority where several meet at a problem: the lowest is named.
constexpr struct {
  // Present so that mistakes_in_order can compare it with the row's index.
  Mistake mistake;
  // The cause is before, then the name chosen by names, then after, with nothing put between them;
  // spaces and quote marks therefore belong to the fragments themselves.
  const char* before;
  Names names;
  const char* after;
  // Empty in rows where only an edit can say what to do.
  const char* advice;
  bool certain;
  // Not unique: kSpacedGroups and kSpaceInNumber share 11, for example, so code that compares
  // priorities has to settle ties itself.
  int priority;
  // Rows that leave this out write the repaired text; only those that remove bytes or break the
  // line name their fix.
  Fix fix = Fix::kWrite;
} kMistakes[] = {
    {kLineBreak, "a line or paragraph separator", Names::kNothing, "", "",
     false, 0, Fix::kBreak},
    {kInvisible, "an invisible character", Names::kNothing, "", "", true, 1,
     Fix::kRemove},
    {kSecondTransaction, "two transactions on one line", Names::kNothing, "",
     "", false, 2, Fix::kBreak},
    {kLeadingBlank, "white space in front of the type", Names::kNothing, "", "",
     true, 3, Fix::kRemove},
    {kListMarker,
     "a line number, list marker or time stamp in front of the type",
     Names::kNothing, "", "", true, 4, Fix::kRemove},
    {kFieldNames, "field names in front of the values", Names::kNothing, "",
     "remove them", true, 5},
    {kTypeWord, "a type is one letter", Names::kNothing, "",
     "keep its first letter", true, 6},
    {kLowerType, "types are upper case", Names::kNothing, "",
     "use 'R', 'S' or 'P'", true, 7},
    {kPipeBesideDigits, "a '|' beside digits, maybe the digit 1",
     Names::kNothing, "", "put 1 or a space there", false, 8},
    {kSeparator, "the fields are separated by spaces", Names::kNothing, "",
     "use spaces between them", true, 9},
    {kQuotes, "quotes around a field", Names::kNothing, "", "remove them", true,
     10},
    {kSpacedGroups, "a space as a thousands separator", Names::kNothing, "",
     "remove it", true, 11},
    {kSpaceInNumber, "a space inside a number", Names::kNothing, "",
     "remove it", true, 11},
    {kSignBetweenDigits, "a currency sign between digits", Names::kNothing, "",
     "use '.' or no sign", false, 12},
    {kApostropheBetweenDigits, "an apostrophe or dot between digits",
     Names::kNothing, "", "use '.' for decimals only", false, 12},
    {kCurrency, "a currency sign or code", Names::kNothing, "", "", true, 13,
     Fix::kRemove},
    {kFullWidth, "full-width characters", Names::kNothing, "", "use ASCII",
     true, 14},
    {kOtherDigits, "digits of another script", Names::kNothing, "",
     "use the digits 0 to 9", true, 15},
    {kOtherSeparator, "a separator or sign of another script", Names::kNothing,
     "", "use '.' for decimals, and nothing for thousands", true, 15},
    {kDash, "a dash in place of the minus sign", Names::kNothing, "", "use '-'",
     true, 16},
    {kNumberSign, "a number sign in front of the ", Names::kNumber, "", "",
     true, 17, Fix::kRemove},
    {kPercentInFront, "a percent sign in front of the ", Names::kNumber, "", "",
     true, 17, Fix::kRemove},
    {kParentheses, "a number in parentheses", Names::kNothing, "",
     "remove them, with '-' in front if below zero", true, 17},
    {kNoCents, "a dash for no cents", Names::kNothing, "", "remove it", true,
     18},
    {kCents, "a price in cents", Names::kNothing, "",
     "give the price in dollars", false, 19},
    {kLetterDigit, "a letter in place of a digit", Names::kNothing, "",
     "use the digits 0 and 1", true, 20},
    {kNumberWord, "a number in words", Names::kNothing, "", "use digits", true,
     21},
    {kMultiplier, "a multiplier behind the ", Names::kNumber, "",
     "give the whole number in digits", true, 21},
    {kFraction, "a fraction", Names::kNothing, "", "give it as a decimal", true,
     21},
    {kAmbiguousComma, "a separator that may mark thousands or decimals",
     Names::kNothing, "", "use '.' for decimals only", false, 22},
    {kGrouping, "a thousands separator", Names::kNothing, "", "remove it", true,
     23},
    {kDecimalComma, "a decimal comma", Names::kNothing, "", "use '.'", true,
     24},
    {kExponent, "a ", Names::kNumber, " is written without an exponent",
     "give all its digits", true, 25},
    {kPointInWhole, "a ", Names::kNumber, " is a whole number",
     "remove the point", true, 26},
    {kNotWhole, "a ", Names::kNumber, " is a whole number",
     "give it without a fraction", false, 27},
    {kExtraPoint, "a second decimal point", Names::kNothing, "", "remove it",
     true, 28},
    // A word may be a unit or may scale the number ("dozen"): only '%' and
    // currency signs are removed with certainty.
    {kUnit, "a unit or '%' behind the ", Names::kNumber, "",
     "remove it, or write the number it makes", true, 29, Fix::kRemove},
    {kTooMany, "a number too many for '", Names::kType, "'", "", false, 30,
     Fix::kRemove},
    {kNote, "a note behind the numbers", Names::kNothing, "", "", true, 31,
     Fix::kRemove},
    {kNoteWithNumber, "a note behind the numbers", Names::kNothing, "", "",
     false, 32},  // it may hold a number
    {kOtherSpace, "a space that is not an ordinary space", Names::kNothing, "",
     "use an ordinary space", true, 33},
};
// kNoMistake doubles as the number of mistakes, so it must stay behind the last real one. It has
// no row itself, and using it as an index would read past the table.
static_assert(sizeof kMistakes / sizeof kMistakes[0] == kNoMistake,
              "a row for every mistake");
// Works as kinds_in_order does, with kNoMistake as its end.
constexpr bool mistakes_in_order(size_t i = 0) {
  return i == kNoMistake || (kMistakes[i].mistake == static_cast<Mistake>(i) &&
                             mistakes_in_order(i + 1));
}
static_assert(mistakes_in_order(), "kMistakes is indexed by its mistakes");

}  // namespace

Severity severity_of(ProblemKind kind) {
  return kKinds[static_cast<size_t>(kind)].severity;
}

// Must not be called for kNone, kCannotOpen, kCannotWrite or kOutOfMemory, whose rows hold no
// function.
std::string message_of(ProblemKind kind, const Said& said) {
  return kKinds[static_cast<size_t>(kind)].message(said);
}

// The row is copied, but its pointers lead to constants that last as long as the program, so a
// caller may keep them.
FieldWords words(Field field) { return kFields[static_cast<size_t>(field)]; }

// For kExponent in a quantity the cause becomes "a quantity is written without an exponent"; for
// kTooMany in a field of 'S' it becomes "a number too many for 'S'". The field matters only to
// rows that name something.
CauseWords words(Mistake m, Field field) {
  // m must be a real mistake, below kNoMistake.
  const auto& row = kMistakes[m];
  const FieldWords w = words(field);
  // Being a std::string, named makes the sum below a concatenation; two bare character pointers
  // could not be added.
  const std::string named = row.names == Names::kNumber ? w.noun
                            : row.names == Names::kType ? std::string(1, w.type)
                                                        : "";
  return {row.before + named + row.after, row.advice, row.certain, row.fix};
}

// A smaller value wins, so a caller looks for the minimum among the mistakes it met.
int priority_of(Mistake m) { return kMistakes[m].priority; }

bool can_be_certain(Mistake m) { return kMistakes[m].certain; }

// The noun is that of the number being looked for, so for a missing price this reads "the 'R'
// transaction began here; its unit price was looked for on the lines below".
std::string began_here(Field field) {
  const FieldWords w = words(field);
  return std::string("the '") + w.type + "' transaction began here; its " +
         w.noun + " was looked for on the lines below";
}

// Uses the full, not the brief, quote, so a character outside ASCII comes with its Unicode name.
std::string taken_for_line_end(const std::string& character) {
  return found_character(character) +
         " was taken for the end of this line, so the next transaction was "
         "read from behind it";
}

// A const at namespace scope is private to its source file by default. The extern declarations in
// catalog.h make these visible to others, so that header must stay included here.
const char kSeeTheNote[] = "the note below says why";
const char kBeganBehindTaken[] =
    "the transaction began behind a character taken for the line end, as "
    "warned above";
// Ends in a comma and a space because the rest of the hint is appended to it.
const char kAsWarned[] = "as warned above, ";
// Starts with a space because the character's name goes in front.
const char kForeignType[] = " is not a Latin letter";

// The first branch that fits wins. Where none does, both strings keep what the caller put in them,
// and the branch for text after a number sets the cause alone.
void last_resort(const Spot& s, std::string* cause, std::string* advice) {
  const FieldWords w = words(s.field);
  // s.at may equal the line's length, which gives an empty view; beyond that substr throws. The
  // branches below judge by this text: "ten" where a quantity was expected gives "a word where the
  // quantity belongs".
  const std::string_view there = s.line.substr(s.at);
  // Tested first because nothing at the spot itself explains a number that is absent. For "R 5"
  // without a price the cause is "the unit price is missing" and the advice "'R' takes a quantity
  // and a unit price".
  if (s.left_line || (s.problem == ProblemKind::kNoNumber && s.found == 0)) {
    *cause = std::string("the ") + w.noun + " is missing";
    *advice = std::string("'") + w.type + "' takes " + w.line_holds;
  } else if (s.problem == ProblemKind::kUnknownType && s.at == 0 &&
             s.found <= 16 && starts_number(there)) {
    *cause = "a number where the type belongs";
    *advice = "start the line with its type";
  } else if (s.problem == ProblemKind::kNoNumber && !there.empty() &&
             std::isalpha(static_cast<unsigned char>(there[0]))) {
    *cause = std::string("a word where the ") + w.noun + " belongs";
    *advice = std::string("give the ") + w.noun + " in digits";
  } else if (s.problem == ProblemKind::kTextAfterNumber) {
    *cause = std::string("a ") + w.noun + " is a whole number";
  }
}
