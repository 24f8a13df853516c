#include "hint.h"

#include <algorithm>
#include <cctype>

#include "catalog.h"
#include "number_text.h"
#include "repair.h"

namespace {

// At most this many bytes of text to write are offered.
constexpr size_t kWrittenBytes = 40;

// The hint that a repair of spot's line gives, if it undid a mistake in
// the problem's bytes, from at to end.
Hint repair_hint(const Spot& spot, size_t at, size_t end) {
  Hint hint;
  Repair r;
  std::string fix;
  bool certain = repair(spot.line, spot.type, &r, &fix);
  const Applied* named = nullptr;
  for (const Applied& a : r.applied) {
    certain = certain && can_be_certain(a.mistake);
    // Two transactions on one line are the cause wherever the problem is.
    const bool meets =
        (a.begin < end && a.end > at) || a.mistake == kSecondTransaction;
    if (meets && (named == nullptr ||
                  priority_of(a.mistake) < priority_of(named->mistake))) {
      named = &a;
    }
  }
  if (named == nullptr) return hint;
  Field field = named->field != Field::kNone ? named->field : spot.field;
  Suggestion& edit = hint.suggestion;
  edit = Suggestion{0, spot.line.size(), fix, false};
  // A repair within one number is offered as that number alone.
  for (size_t i = 1; i < r.fields.size(); ++i) {
    const Piece& p = r.fields[i];
    if (named->begin < p.begin || named->begin >= p.end) continue;
    field = named->field != Field::kNone ? named->field : field_of(fix[0], i);
    if (std::all_of(r.applied.begin(), r.applied.end(), [&p](const Applied& a) {
          return a.begin >= p.begin && a.end <= p.end &&
                 a.mistake != kSpacedGroups;
        })) {
      edit = Suggestion{p.begin, p.end, p.text, false};
    }
  }
  const CauseWords w = words(named->mistake, field);
  hint.cause = w.cause;
  hint.advice = w.advice;
  edit.certain =
      certain && w.certain && edit.text.size() <= kWrittenBytes &&
      reads_cleanly(std::string(spot.before) +
                    std::string(spot.line.substr(0, edit.begin)) + edit.text +
                    std::string(spot.line.substr(edit.end)));
  return hint;
}

// Where the word that the problem lies in starts, if the problem is in the
// middle of a word of letters ("Receive", the "EUR" of "3.10EUR").
size_t word_start(const Spot& s) {
  const auto letter = [&s](size_t i) {
    return i < s.line.size() &&
           std::isalpha(static_cast<unsigned char>(s.line[i]));
  };
  size_t start = s.at;
  while (start > 0 && letter(start) && letter(start - 1)) --start;
  size_t end = s.at;
  while (letter(end)) ++end;
  return end == s.line.size() ||
                 !std::isalnum(static_cast<unsigned char>(s.line[end]))
             ? start
             : s.at;
}

}  // namespace

Hint hint_for(const Spot& spot) {
  Hint hint;
  hint.at = spot.left_line ? spot.at : word_start(spot);
  if (spot.line.size() > kRepairedBytes) return hint;
  if (!spot.left_line &&
      line_cause(spot, &hint.cause, &hint.advice, &hint.whole_file)) {
    if (hint.whole_file) hint.at = 0;
    return hint;
  }
  if (!spot.left_line) {
    const size_t at = hint.at;
    hint = repair_hint(spot, at, spot.at + std::max<size_t>(spot.found, 1));
    hint.at = at;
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
