#include "hint.h"

#include <unictype.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "catalog.h"
#include "characters.h"
#include "number_text.h"
#include "repair.h"

namespace {

// At most this many bytes of text to write are offered.
constexpr size_t kWrittenBytes = 40;

// Returns the reading that mistake m calls for besides the line as typed:
// m marks something that may mean two things. kAsTyped for any other.
Reading other_reading(Mistake m) {
  return m == kSignBetweenDigits  ? Reading::kSignAsPoint
         : m == kPipeBesideDigits ? Reading::kPipeAsOne
         : m == kCents            ? Reading::kCents
                                  : Reading::kAsTyped;
}

// The hint that a reading of spot's line gives, if its repair undid a
// mistake in the problem's bytes, from at to end; *whole is the repaired
// transaction. A mark that may mean two things keeps no edit from being
// certain here: *marks, unless marks is null, names the readings that the
// line calls for besides.
Hint read_as(const Spot& spot, size_t at, size_t end, Reading reading,
             std::string* whole, std::vector<Reading>* marks) {
  Hint hint;
  Repair r;
  bool certain = repair(spot.line, spot.type, &r, whole, reading);
  const Applied* named = nullptr;
  for (const Applied& a : r.applied) {
    const Reading other = other_reading(a.mistake);
    if (marks != nullptr && other != Reading::kAsTyped &&
        std::find(marks->begin(), marks->end(), other) == marks->end()) {
      marks->push_back(other);
    }
    certain =
        certain && (can_be_certain(a.mistake) || other != Reading::kAsTyped);
    // Two transactions on one line are the cause wherever the problem is;
    // a mark that may mean two things, only where it is read the other way.
    const bool meets =
        ((a.begin < end && a.end > at) || a.mistake == kSecondTransaction) &&
        (other == Reading::kAsTyped || reading != Reading::kAsTyped);
    if (meets && (named == nullptr ||
                  priority_of(a.mistake) < priority_of(named->mistake))) {
      named = &a;
    }
  }
  if (named == nullptr) return hint;
  const std::string& fix = *whole;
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
  const bool two_ways = other_reading(named->mistake) != Reading::kAsTyped;
  edit.certain =
      certain && (w.certain || two_ways) && edit.text.size() <= kWrittenBytes &&
      reads_cleanly(std::string(spot.before) +
                    std::string(spot.line.substr(0, edit.begin)) + edit.text +
                    std::string(spot.line.substr(edit.end)));
  return hint;
}

// The hint that a repair of spot's line gives. A line with a mark that may
// mean two things is read both ways: where both read and differ, the hint
// asks which is meant; where one reads, or both agree, it is the text to
// write.
Hint repair_hint(const Spot& spot, size_t at, size_t end) {
  std::vector<Reading> marks;
  std::string typed_whole;
  Hint typed = read_as(spot, at, end, Reading::kAsTyped, &typed_whole, &marks);
  if (marks.empty()) return typed;
  // Marks of two kinds call for more readings than are tried: no text.
  if (marks.size() > 1) {
    typed.suggestion.certain = false;
    return typed;
  }
  std::string other_whole;
  Hint other = read_as(spot, at, end, marks[0], &other_whole, nullptr);
  const Suggestion& a = other.suggestion;
  const Suggestion& b = typed.suggestion;
  if (a.certain && b.certain && a.text != b.text) {
    // The readings in the order of their likelihood: the mark as a decimal
    // point or a digit first.
    const bool same_place = a.begin == b.begin && a.end == b.end;
    other.advice = (same_place ? a.text : other_whole) + " or " +
                   (same_place ? b.text : typed_whole) + "?";
    other.suggestion.certain = false;
    return other;
  }
  // A '|' is taken for a digit only where the two readings are shown.
  if (marks[0] == Reading::kPipeAsOne) other.suggestion.certain = false;
  return b.certain ? typed : other;
}

// Whether the character at line[i] is a letter, by the Unicode data; sets
// *length to its length, 1 for a byte where no character starts.
bool letter_at(std::string_view line, size_t i, size_t* length) {
  char32_t c = 0;
  const size_t decoded = decode(line.substr(i), &c);
  *length = decoded > 0 ? decoded : 1;
  return decoded > 0 && uc_is_alpha(c);
}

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
