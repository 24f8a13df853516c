#include "hint.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalog.h"
#include "characters.h"
#include "edit.h"
#include "line_shape.h"
#include "number_text.h"
#include "repair.h"
#include "transaction_count.h"

namespace {

// At most this many bytes of text to write are offered.
constexpr size_t kWrittenBytes = 40;

// Returns the reading that mistake m calls for besides the line as typed:
// m marks something that may mean two things. kAsTyped for any other.
Reading other_reading(Mistake m) {
  return m == kSignBetweenDigits || m == kApostropheBetweenDigits
             ? Reading::kSignAsPoint
         : m == kPipeBesideDigits ? Reading::kPipeAsOne
         : m == kCents            ? Reading::kCents
                                  : Reading::kAsTyped;
}

// Whether a repair that undoes m drops what stands behind the numbers.
bool drops_text(Mistake m) {
  return m == kNote || m == kNoteWithNumber || m == kTooMany || m == kUnit;
}

// Returns how much of what stands behind the numbers r drops.
long drops_in(const Repair& r) {
  return std::count_if(r.applied.begin(), r.applied.end(),
                       [](const Applied& a) { return drops_text(a.mistake); });
}

// Sets hint, whose text is certain, to ask where a comma between digits,
// read as part of a number, may separate fields instead, and the line so
// read reads, dropping no more: "R 1 500,5" is R 1 500.5 or R 1500 5.
// typed is the line as the hint repaired it.
void ask_where_commas_separate(const Spot& spot, const std::string& typed,
                               Hint* hint) {
  bool comma = false;
  for (size_t i = 0; hint->suggestion.certain && !comma && i < spot.line.size();
       ++i) {
    comma = comma_between_digits(spot.line, i);
  }
  if (!comma) return;
  Repair as_typed, r;
  std::string again, parted;
  repair(spot.line, spot.type, &as_typed, &again);
  if (!repair(spot.line, spot.type, &r, &parted, Reading::kCommaSeparates) ||
      parted == typed || !reads_cleanly(parted) ||
      drops_in(r) > drops_in(as_typed)) {
    return;
  }
  hint->suggestion.certain = false;
  hint->suggestion.alternatives = {typed, parted};
}

// The hint that a reading of spot's line gives, if its repair undid a
// mistake in the problem's bytes, from at to end; *whole is the repaired
// transaction. A mark that may mean two things keeps no edit from being
// certain here: *marks, unless marks is null, names the readings that the
// line calls for besides, once for each number that holds such a mark.
Hint read_as(const Spot& spot, size_t at, size_t end, Reading reading,
             std::string* whole, std::vector<Reading>* marks) {
  Hint hint;
  Repair r;
  bool certain =
      repair(spot.line, spot.type, &r, whole, reading) && reads_cleanly(*whole);
  const Applied* named = nullptr;
  std::vector<size_t> marked;  // the fields that hold a mark
  for (const Applied& a : r.applied) {
    const Reading other = other_reading(a.mistake);
    const auto field = std::find_if(
        r.fields.begin(), r.fields.end(),
        [&a](const Piece& p) { return a.begin >= p.begin && a.begin < p.end; });
    // A mark outside the numbers, between fields, counts on its own.
    const size_t index = field != r.fields.end()
                             ? static_cast<size_t>(field - r.fields.begin())
                             : r.fields.size() + a.begin;
    if (marks != nullptr && other != Reading::kAsTyped &&
        (std::find(marks->begin(), marks->end(), other) == marks->end() ||
         std::find(marked.begin(), marked.end(), index) == marked.end())) {
      marks->push_back(other);
      marked.push_back(index);
    }
    const bool drops = drops_text(a.mistake);
    certain =
        certain && (can_be_certain(a.mistake) || other != Reading::kAsTyped) &&
        (!drops || (keeps_words(spot.line.substr(a.begin, a.end - a.begin)) &&
                    keeps_value(spot.line, a.begin, a.end)));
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
  // Where no mistake meets the problem, a repair that reads names the
  // first of its mistakes: "R 1 000 1.50" is read up to "000", and found
  // wrong at "1.50".
  if (named == nullptr && certain && marks != nullptr && marks->empty()) {
    for (const Applied& a : r.applied) {
      if (named == nullptr ||
          priority_of(a.mistake) < priority_of(named->mistake)) {
        named = &a;
      }
    }
  }
  if (named == nullptr) return hint;
  const std::string& fix = *whole;
  Field field = named->field != Field::kNone ? named->field : spot.field;
  Suggestion& edit = hint.suggestion;
  edit = Suggestion{0, spot.line.size(), fix, false, ""};
  // A repair within one number is offered as that number alone.
  for (size_t i = 1; i < r.fields.size(); ++i) {
    const Piece& p = r.fields[i];
    if (named->begin < p.begin || named->begin >= p.end) continue;
    field = named->field != Field::kNone ? named->field : field_of(fix[0], i);
    if (std::all_of(r.applied.begin(), r.applied.end(), [&p](const Applied& a) {
          return a.begin >= p.begin && a.end <= p.end &&
                 a.mistake != kSpacedGroups;
        })) {
      edit = Suggestion{p.begin, p.end, p.text, false, ""};
    }
  }
  const CauseWords w = words(named->mistake, field);
  hint.cause = w.cause;
  hint.advice = w.advice;
  const bool two_ways = other_reading(named->mistake) != Reading::kAsTyped;
  edit.certain = certain && (w.certain || two_ways) &&
                 edit.text.size() <= kWrittenBytes && holds(spot, edit);
  if (!edit.certain && w.fix != Fix::kWrite) {
    edit = own_edit(spot, r, *named, w.fix, *whole);
  }
  // A number that the world's locales read two ways: ask which is meant.
  if (named->readings.size() == 2) {
    edit.alternatives = {named->readings[0].text, named->readings[1].text};
  }
  return hint;
}

// The hint that a repair of spot's line gives. A line with a mark that may
// mean two things is read both ways: where both read and differ, the hint
// asks which is meant, or where one's edit is not offered, names the cause
// alone; where one reads, or both agree, it is the text to write.
Hint repair_hint(const Spot& spot, size_t at, size_t end) {
  std::vector<Reading> marks;
  std::string typed_whole;
  Hint typed = read_as(spot, at, end, Reading::kAsTyped, &typed_whole, &marks);
  if (marks.empty()) {
    ask_where_commas_separate(spot, typed_whole, &typed);
    return typed;
  }
  // Marks of two kinds, or in two numbers, call for more readings than are
  // tried: no text.
  if (marks.size() > 1) {
    typed.suggestion.certain = false;
    return typed;
  }
  std::string other_whole;
  Hint other = read_as(spot, at, end, marks[0], &other_whole, nullptr);
  const Suggestion& a = other.suggestion;
  Suggestion& b = typed.suggestion;
  // A reading that reads, but whose edit is not offered, may be the one
  // meant: the other's text is no more certain.
  if (!a.certain && other_whole != typed_whole && reads_cleanly(other_whole)) {
    b.certain = false;
  }
  if (a.certain && b.certain && a.text != b.text) {
    // The readings in the order of their likelihood: the mark as a decimal
    // point or a digit first, but behind it three digits are thousands.
    // The edits' own texts where they write the same bytes, and no line
    // break; else the transactions that each reading repairs.
    const bool same_place = a.begin == b.begin && a.end == b.end &&
                            a.text.find('\n') == std::string::npos &&
                            b.text.find('\n') == std::string::npos;
    std::string first = same_place ? a.text : other_whole;
    std::string second = same_place ? b.text : typed_whole;
    const size_t point = first.find('.');
    if (point != std::string::npos && point + 4 == first.size()) {
      std::swap(first, second);
    }
    other.suggestion.alternatives = {first, second};
    other.suggestion.certain = false;
    return other;
  }
  // A '|' is taken for a digit only where the two readings are shown.
  if (marks[0] == Reading::kPipeAsOne) other.suggestion.certain = false;
  Hint& read = b.certain ? typed : other;
  ask_where_commas_separate(spot, b.certain ? typed_whole : other_whole, &read);
  return read;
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
