#include "hint.h"

#include <unictype.h>
#include <uninorm.h>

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
  return m == kSignBetweenDigits || m == kApostropheBetweenDigits
             ? Reading::kSignAsPoint
         : m == kPipeBesideDigits ? Reading::kPipeAsOne
         : m == kCents            ? Reading::kCents
                                  : Reading::kAsTyped;
}

// Whether the character at line[i] is a letter, by the Unicode data; sets
// *length to its length, 1 for a byte where no character starts.
bool letter_at(std::string_view line, size_t i, size_t* length) {
  char32_t c = 0;
  const size_t decoded = decode(line.substr(i), &c);
  *length = decoded > 0 ? decoded : 1;
  return decoded > 0 && uc_is_alpha(c);
}

// spot's line with edit applied.
std::string edited(const Spot& spot, const Suggestion& edit) {
  return std::string(spot.line.substr(0, edit.begin)) + edit.text +
         std::string(spot.line.substr(edit.end));
}

// Whether text may be taken away: it holds no word with a number behind
// it, which may be a transaction in words of its own ("Verkauf 150").
bool keeps_words(std::string_view text) {
  return transactions_on(text, true) == 0;
}

// Whether edit holds on the file: each line of the edited line, read by
// the reader itself with a line behind it (the first behind the
// transactions in front of it on its line), finds no problem, reads as a
// transaction or more and lets the reading go on to the next line; they
// read as no fewer transactions than stood on the line; and a removal takes
// away no word with a number behind it. The next line is a stand-in: the
// reader starts every line afresh, so the real one reads as it would have.
bool holds(const Spot& spot, const Suggestion& edit) {
  const std::string line = edited(spot, edit);
  if (edit.text.empty() &&
      !keeps_words(spot.line.substr(edit.begin, edit.end - edit.begin))) {
    return false;
  }
  std::string before(spot.before);
  long read = 0;
  for (size_t at = 0; at <= line.size();) {
    const size_t end = std::min(line.find('\n', at), line.size());
    const long ahead = before.empty() ? 0 : transactions_read(before + "\n");
    const long n =
        transactions_read(before + line.substr(at, end - at) + "\nS 1\n") -
        ahead - 1;
    if (ahead < 0 || n < 1) return false;
    read += n;
    before.clear();
    at = end + 1;
  }
  return read >= transactions_on(spot.line);
}

bool is_gap(char c) {
  return std::string_view(" \t,;|").find(c) != std::string_view::npos;
}

// The edit that removes the bytes [begin, end) of line, or with the blanks
// in front of them (behind them at the start of the line) where blanks is
// set. Its words quote the bytes it removes.
Suggestion removal(std::string_view line, size_t begin, size_t end,
                   bool blanks) {
  if (blanks && begin == 0) {
    end = std::min(line.find_first_not_of(kBlanks, end), line.size());
  }
  while (blanks && begin > 0 && is_blank(line[begin - 1])) --begin;
  return {begin, end, "", false, std::string(line.substr(begin, end - begin))};
}

// The edit that puts what stands behind the bytes [begin, end) of line on a
// line of its own, in place of them and the blanks and separators around
// them.
Suggestion line_break(std::string_view line, size_t begin, size_t end) {
  while (begin > 0 && is_gap(line[begin - 1])) --begin;
  end = std::min(line.find_first_not_of(kBlanks, end), line.size());
  const size_t last = line.find_last_not_of(kBlanks);
  return {begin, end, "\n", false,
          std::string(line.substr(end, last + 1 - std::min(end, last + 1)))};
}

// Whether the bytes of a mistake are its own, not the whole of a number
// whose repair undid it.
bool own_bytes(const Repair& r, const Applied& a) {
  for (size_t i = 1; i < r.fields.size(); ++i) {
    if (r.fields[i].begin == a.begin && r.fields[i].end == a.end) return false;
  }
  return true;
}

// The first of tries that holds on spot's file, offered; else none.
Suggestion first_holding(const Spot& spot, std::vector<Suggestion> tries) {
  for (Suggestion& edit : tries) {
    if (edit.end <= spot.line.size() && holds(spot, edit)) {
      edit.certain = true;
      return edit;
    }
  }
  return Suggestion{};
}

// The edit that fixes mistake a by its own bytes, as fix says: removes
// them, or breaks the line there; an invisible character, where removing
// it would join two transactions, breaks the line.
Suggestion own_edit(const Spot& spot, const Repair& r, const Applied& a,
                    Fix fix) {
  const std::string_view line = spot.line;
  if (fix == Fix::kBreak) {
    return first_holding(spot, {line_break(line, a.begin, a.end)});
  }
  if (fix != Fix::kRemove || !own_bytes(r, a)) return Suggestion{};
  std::vector<Suggestion> tries = {removal(line, a.begin, a.end, false),
                                   removal(line, a.begin, a.end, true)};
  if (a.mistake == kInvisible)
    tries.push_back(line_break(line, a.begin, a.end));
  return first_holding(spot, tries);
}

// A certain edit of spot's line as a removal, where it writes in place of
// its bytes the rest of them as they stand ("1,500" to "1500" removes
// ','), less the blanks at its ends. The edit as it is where that does
// not hold, removes blanks alone or more than a brief quote shows, or cuts
// into a word ("Receive" to "R").
Suggestion as_removal(const Spot& spot, const Suggestion& edit) {
  const std::string_view was =
      spot.line.substr(edit.begin, edit.end - edit.begin);
  const std::string_view now = edit.text;
  if (now.empty() || now[0] == '\n' || now.size() >= was.size()) return edit;
  size_t prefix = 0, suffix = 0;
  while (prefix < now.size() && was[prefix] == now[prefix]) ++prefix;
  while (prefix + suffix < now.size() &&
         was[was.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
    ++suffix;
  }
  const size_t begin = edit.begin + prefix, end = edit.end - suffix;
  // Whether a letter stands on each side of line[i], by the Unicode data.
  const auto letters = [&spot](size_t i) {
    size_t k = i, length = 0;
    while (k > 0 && i - k < 4 && (spot.line[--k] & 0xc0) == 0x80) {
    }
    return i > 0 && i < spot.line.size() && letter_at(spot.line, k, &length) &&
           k + length == i && letter_at(spot.line, i, &length);
  };
  const size_t first = spot.line.find_first_not_of(kBlanks, begin);
  if (prefix + suffix != now.size() || first >= end || letters(begin) ||
      letters(end) || end - begin > kBriefColumns) {
    return edit;
  }
  const size_t last = spot.line.find_last_not_of(kBlanks, end - 1) + 1;
  const Suggestion cut =
      first_holding(spot, {removal(spot.line, first, last, false)});
  return cut.certain ? cut : edit;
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
    // A repair drops what stands behind the numbers.
    const bool drops = a.mistake == kNote || a.mistake == kNoteWithNumber ||
                       a.mistake == kTooMany || a.mistake == kUnit;
    certain =
        certain && (can_be_certain(a.mistake) || other != Reading::kAsTyped) &&
        (!drops || keeps_words(spot.line.substr(a.begin, a.end - a.begin)));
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
  const bool unnamed = named == nullptr && certain && marks != nullptr &&
                       marks->empty() && reading == Reading::kAsTyped;
  for (const Applied& a : r.applied) {
    if (unnamed && (named == nullptr ||
                    priority_of(a.mistake) < priority_of(named->mistake))) {
      named = &a;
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
    edit = own_edit(spot, r, *named, w.fix);
  }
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
    // point or a digit first, but behind it three digits are thousands.
    const bool same_place = a.begin == b.begin && a.end == b.end;
    std::string first = same_place ? a.text : other_whole;
    std::string second = same_place ? b.text : typed_whole;
    const size_t point = first.find('.');
    if (point != std::string::npos && point + 4 == first.size()) {
      std::swap(first, second);
    }
    other.advice = first + " or " + second + "?";
    other.suggestion.certain = false;
    return other;
  }
  // A '|' is taken for a digit only where the two readings are shown.
  if (marks[0] == Reading::kPipeAsOne) other.suggestion.certain = false;
  return b.certain ? typed : other;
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
// Cyrillic ER, which looks like 'P'): the type letters that, in its place,
// hold on the file, as the text to write where one does and as a question
// where more do. Returns false where it is no such letter or none holds.
bool foreign_type(const Spot& spot, Hint* hint) {
  char32_t c = 0;
  const size_t length = decode(spot.line, &c);
  // Not one that stands for an ASCII letter, as 'Ｒ' does.
  int tag = 0;
  ucs4_t parts[UC_DECOMPOSITION_MAX_LENGTH];
  if (spot.problem != ProblemKind::kUnknownType || length < 2 ||
      !uc_is_upper(c) ||
      (uc_decomposition(c, &tag, parts) == 1 && parts[0] < 0x80) ||
      !letter_at(spot.line, 0, &hint->at) ||
      (length < spot.line.size() && letter_at(spot.line, length, &hint->at))) {
    return false;
  }
  std::vector<std::string> held;
  for (const char* type : {"R", "S", "P"}) {
    const Suggestion edit{0, length, type, false, ""};
    if (holds(spot, edit)) held.push_back(edited(spot, edit));
  }
  if (held.empty() || held[0].size() > kWrittenBytes) return false;
  hint->at = 0;
  hint->cause = name_of(c) + kForeignType;
  if (held.size() > 1) {
    hint->advice = held[0] + " or " + held[1] + "?";
  } else {
    hint->suggestion = Suggestion{0, spot.line.size(), held[0], true, ""};
  }
  return true;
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
