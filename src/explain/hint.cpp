#include "hint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalog.h"
#include "characters.h"
#include "edit.h"
#include "line_shape.h"
#include "number_text.h"
#include "readings.h"

namespace {

// Where the word that the problem lies in starts, if the problem is in the
// middle of a word of letters of any script ("Receive", "Réception", the
// "EUR" of "3.10EUR"), but not of one glued to a digit ("l50").
size_t word_start(const Spot& s) {
  size_t start = 0, i = 0, length = 0;
  bool letters = false;  // whether a run of letters that began at start goes on
  for (; i < s.at; i += length) {
    const bool letter = letter_at(s.line, i, &length);
    if (letter && !letters) start = i;
    letters = letter;
  }
  if (i != s.at || !letter_at(s.line, s.at, &length)) return s.at;
  if (!letters) start = s.at;
  size_t end = s.at;
  while (end < s.line.size() && letter_at(s.line, end, &length)) end += length;
  return end < s.line.size() && is_digit(s.line[end]) ? s.at : start;
}

// The hint for a capital of another script where the type belongs ("Р",
// Cyrillic ER, which looks like 'P'): the type letter that it looks like,
// by ICU's confusables, as the text to write where that holds on the file.
// One that looks like no type letter is named with the type letters that,
// in its place, hold, as a question where more than one does. Returns
// false where it is no such letter, or none holds and it looks like none.
bool foreign_type(const Spot& spot, Hint* hint) {
  char32_t c = 0;
  const size_t length = decode(spot.line, &c);
  // Not one that stands for an ASCII letter, as 'Ｒ' does.
  bool wide = false;
  size_t next = 0;
  if (spot.problem != ProblemKind::kUnknownType || length < 2 || !is_upper(c) ||
      compatibility_of(c, &wide) < 0x80 ||
      (length < spot.line.size() && letter_at(spot.line, length, &next))) {
    return false;
  }
  const std::string looks = skeleton_of(spot.line.substr(0, length));
  std::vector<std::string> held;
  for (const char* type : {"R", "S", "P"}) {
    const Suggestion edit{0, length, type, false, ""};
    if ((looks.size() != 1 || looks == type) && holds(spot, edit)) {
      held.push_back(edited(spot, edit));
    }
  }
  const bool looks_like_type = looks.size() == 1 && is_type(looks[0]);
  if ((held.empty() && !looks_like_type) ||
      (!held.empty() && held[0].size() > kWrittenBytes)) {
    return false;
  }
  hint->at = 0;
  hint->cause = name_of(c) + kForeignType;
  if (held.size() > 1) {
    hint->suggestion.alternatives = {held[0], held[1]};
  } else if (looks_like_type && !held.empty()) {
    hint->suggestion = Suggestion{0, spot.line.size(), held[0], true, ""};
  }
  return true;
}

}  // namespace

Hint hint_for(const Spot& spot) {
  Hint hint;
  hint.at = spot.left_line ? spot.at : word_start(spot);
  if (spot.line.size() > kRepairedBytes) return hint;
  LineCause line;
  if (!spot.left_line && line_cause(spot, &line)) {
    hint.cause = line.cause;
    hint.advice = line.advice;
    hint.whole_file = line.whole_file;
    if (hint.whole_file) hint.at = 0;
    // An empty line shows nothing to underline: its advice says what to do.
    if (line.removes_line && !spot.line.empty()) {
      Suggestion& edit = hint.suggestion;
      edit = Suggestion{0, spot.line.size(), "", false, "", true};
      edit.certain = holds(spot, edit);
    }
    return hint;
  }
  if (!spot.left_line && foreign_type(spot, &hint)) return hint;
  if (!spot.left_line) {
    const size_t at = hint.at;
    hint = repair_hint(spot, at, spot.at + std::max<size_t>(spot.found, 1));
    hint.at = at;
    if (hint.suggestion.certain)
      hint.suggestion = as_removal(spot, hint.suggestion);
  }
  // A line that starts with a space may mean to end the transactions.
  const bool terminator = spot.problem == ProblemKind::kTextBehindTerminator;
  if (terminator && !hint.suggestion.certain)
    hint = Hint{"", "", {}, hint.at, false};
  if (hint.cause.empty() && !terminator && hint.at == spot.at) {
    last_resort(spot, &hint.cause, &hint.advice);
  }
  return hint;
}
