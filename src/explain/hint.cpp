#include "hint.h"

#include <algorithm>
#include <cctype>

#include "catalog.h"
#include "number_text.h"
#include "repair.h"

namespace {

// At most this many bytes of text to write are offered.
constexpr size_t kWrittenBytes = 40;

// The hint that one reading of spot's line gives, if its repair undid a
// mistake in the problem's bytes, from at to end: a currency sign between
// digits goes, or stands for the decimal point if sign_as_point. Sets
// *between_digits if the line holds such a sign, which then keeps no edit
// from being certain.
Hint read_as(const Spot& spot, size_t at, size_t end, bool sign_as_point,
             bool* between_digits) {
  Hint hint;
  Repair r;
  std::string fix;
  bool certain = repair(spot.line, spot.type, &r, &fix, sign_as_point);
  const Applied* named = nullptr;
  for (const Applied& a : r.applied) {
    *between_digits = *between_digits || a.mistake == kSignBetweenDigits;
    certain = certain &&
              (can_be_certain(a.mistake) || a.mistake == kSignBetweenDigits);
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
      certain && (w.certain || named->mistake == kSignBetweenDigits) &&
      edit.text.size() <= kWrittenBytes &&
      reads_cleanly(std::string(spot.before) +
                    std::string(spot.line.substr(0, edit.begin)) + edit.text +
                    std::string(spot.line.substr(edit.end)));
  return hint;
}

// The hint that a repair of spot's line gives. Where a currency sign
// stands between digits, the line is read both ways, the sign a decimal
// point and a stray: where both read and differ, the hint asks which is
// meant; where one reads, it is the text to write.
Hint repair_hint(const Spot& spot, size_t at, size_t end) {
  bool between_digits = false;
  Hint stray = read_as(spot, at, end, false, &between_digits);
  if (!between_digits) return stray;
  Hint point = read_as(spot, at, end, true, &between_digits);
  const bool both = point.suggestion.certain && stray.suggestion.certain;
  if (both && point.suggestion.text != stray.suggestion.text) {
    point.advice = point.suggestion.text + " or " + stray.suggestion.text + "?";
    point.suggestion.certain = false;
    return point;
  }
  return point.suggestion.certain ? point : stray;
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
