// The words of every message, each in one row: what each kind of problem
// says and how severe it is, and each likely cause of a problem, with what
// to do about it, whether its fix can be certain and which cause is named
// when several meet.

#ifndef WIDGET_STOCK_CATALOG_H_
#define WIDGET_STOCK_CATALOG_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "number_repair.h"
#include "problem.h"

enum class Severity { kError, kWarning };

// What a message says of a problem, beyond its kind.
struct Said {
  Field field = Field::kNone;
  std::string found;  // the text found, as a diagnostic keeps it
  int errnum = 0;
  // Of kTextAtLineEnd: the index in found of the byte taken for the line
  // end, where found starts in front of it.
  std::size_t taken = 0;
  // Of kUnknownType: the character, taken for the line end, whose rest was
  // read as the type; empty if none was.
  std::string rest_of;
  // Its quotes are brief.
  bool brief = false;
};

// Returns the severity of a problem of kind.
Severity severity_of(ProblemKind kind);

// Returns the message of a problem of kind: what was expected, what was
// found. REQUIRES: kind is neither kNone, kCannotOpen nor kOutOfMemory.
std::string message_of(ProblemKind kind, const Said& said);

// How messages speak of the number read into a field: the type of its
// transaction, what the number is called, what is expected there, and all
// the numbers that the type takes.
struct FieldWords {
  char type;
  const char* noun;
  const char* expected;
  const char* line_holds;
};
FieldWords words(Field field);

// How a mistake is fixed: by writing the repaired text, by removing the
// bytes that show it, or by breaking the line in front of what follows.
enum class Fix { kWrite, kRemove, kBreak };

// A likely cause of a mistake in a number or a line, in words: the cause,
// named after the problem ("a thousands separator"), and what to do where
// no edit is offered ("use '.'"); empty where only an edit says what to do.
struct CauseWords {
  std::string cause;
  const char* advice;
  bool certain;  // whether a fix for it can be offered as text to write
  Fix fix;
};

// Returns the words of mistake m, in a number read into field.
CauseWords words(Mistake m, Field field);
// Returns where mistake m stands among those named: the lowest first.
int priority_of(Mistake m);
// Returns whether a fix for mistake m can be offered as text to write.
bool can_be_certain(Mistake m);

// A problem where the reader finds it.
struct Spot {
  ProblemKind problem = ProblemKind::kNone;
  Field field = Field::kNone;  // the number the problem is about, if any
  char type = 0;  // the transaction's type, 0 where the type is the problem
  // The transaction's text: its line from its type on, the line end left
  // out, and where in it the problem is, with how many bytes were found
  // there (0 at the line end).
  std::string_view line;
  std::size_t at = 0;
  // The line in front of the transaction's type: a suggestion is read back
  // behind it.
  std::string_view before;
  std::size_t found = 0;
  bool starts_file = false;  // line is the file's first, and whole
  bool left_line = false;    // a number was looked for on the lines below
};

// Sets the cause of a problem that nothing else names, where one is known
// from the problem alone: a number that is missing, a word for a number.
void last_resort(const Spot& spot, std::string* cause, std::string* advice);

// The words of a note where the transaction of field began, its number
// looked for on the lines below.
std::string began_here(Field field);
// The words of a note at character, taken for the end of its line.
std::string taken_for_line_end(const std::string& character);

// The hint of a problem that lies behind a character taken for the line
// end, on that line; and on a later line.
extern const char kSeeTheNote[];
extern const char kBeganBehindTaken[];
// The cause of a capital of another script where the type belongs, behind
// its name.
extern const char kForeignType[];
// What a hint starts with where a warning was given at its place before.
extern const char kAsWarned[];

#endif  // WIDGET_STOCK_CATALOG_H_
