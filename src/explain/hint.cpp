#include "hint.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <utility>

#include "catalog.h"
#include "characters.h"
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
  edit.certain = certain && w.certain && edit.text.size() <= kWrittenBytes &&
                 reads_cleanly(std::string(spot.before) +
                               std::string(spot.line.substr(0, edit.begin)) +
                               edit.text +
                               std::string(spot.line.substr(edit.end)));
  return hint;
}

// Whole-file and whole-line causes.

bool starts_with(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// Whether text holds two ASCII characters in a row as UTF-16 or UTF-32
// stores them: each beside one or three NULs ("R\0 \0").
bool has_wide_text(std::string_view text) {
  for (const size_t nuls : {1, 3}) {
    const std::string_view zeros("\0\0\0", nuls);
    for (size_t i = 0, unit = nuls + 1; i + 2 * unit <= text.size(); ++i) {
      if (std::isprint(static_cast<unsigned char>(text[i])) &&
          std::isprint(static_cast<unsigned char>(text[i + unit])) &&
          text.substr(i + 1, nuls) == zeros &&
          text.substr(i + unit + 1, nuls) == zeros) {
        return true;
      }
    }
  }
  return false;
}

// Whether the first word of line, in lower case, is one of list's, each of
// which ends in '|'.
bool starts_with_word(std::string_view line, std::string_view list) {
  std::string word(
      line.substr(0, line.find_first_of(std::string(kBlanks) + ",;")));
  for (char& c : word)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return !word.empty() && word.find('|') == word.npos &&
         ("|" + std::string(list)).find("|" + word + "|") != std::string::npos;
}

// Whether a file starts as JSON, XML or HTML does.
bool is_markup(std::string_view line) {
  const size_t first = line.find_first_not_of(kBlanks);
  if (first == line.npos) return false;
  const char next = first + 1 < line.size() ? line[first + 1] : ' ';
  return line[first] == '{' ||
         (line[first] == '[' &&
          std::string_view("{[\" ").find(next) != line.npos) ||
         (line[first] == '<' &&
          (std::isalpha(static_cast<unsigned char>(next)) || next == '?' ||
           next == '!'));
}

// Whether a first line names its columns: words, and no digit.
bool is_header(std::string_view line) {
  line.remove_prefix(std::min(line.find_first_not_of("\"'"), line.size()));
  return line.size() > 1 && std::isalpha(static_cast<unsigned char>(line[0])) &&
         std::isalpha(static_cast<unsigned char>(line[1])) &&
         line.find_first_of("0123456789") == line.npos;
}

// A cause known from the file or the line alone: whether it fits a spot.
const struct {
  bool whole_file;
  bool (*fits)(const Spot& s);
  const char* cause;
  const char* advice;
} kRows[] = {
    {false,
     [](const Spot& s) {
       return s.starts_file && starts_with(s.line, "\xef\xbb\xbf");
     },
     "a byte-order mark", "save the file without it"},
    {true,
     [](const Spot& s) {
       return s.starts_file && (starts_with(s.line, "PK\x03\x04") ||
                                starts_with(s.line, "\xd0\xcf\x11\xe0"));
     },
     "this is a spreadsheet or other binary file, not text",
     "save it as plain text"},
    {true,
     [](const Spot& s) {
       return starts_with(s.line, "\xff\xfe") ||
              starts_with(s.line, "\xfe\xff") || has_wide_text(s.line);
     },
     "this file is in UTF-16 or UTF-32", "save it as UTF-8"},
    {false, [](const Spot& s) { return !is_utf8(s.line); },
     "not UTF-8 text", "save the file as UTF-8"},
    {true, [](const Spot& s) { return s.starts_file && is_markup(s.line); },
     "this is a JSON, XML or HTML file",
     "save the transactions as plain text, one a line"},
    {false,
     [](const Spot& s) {
       return s.problem == ProblemKind::kUnknownType &&
              starts_with_word(s.line, "end|eof|stop|done|quit|exit|.|");
     },
     "to end the transactions, start a line with a space", ""},
    {false, [](const Spot& s) { return s.starts_file && is_header(s.line); },
     "a header row", "remove this line, the file has none"},
    {false,
     [](const Spot& s) {
       return starts_with_word(s.line, "total|totals|sum|subtotal|");
     },
     "a totals row", "remove this line"},
    {false,
     [](const Spot& s) {
       return s.line.empty() && s.problem == ProblemKind::kUnknownType;
     },
     "an empty line", "remove it"},
    {false, [](const Spot& s) { return s.line.substr(s.at, 1) == "\r"; },
     "a file with CR-only line ends",
     "save it with LF or CR LF line ends"},
    {false,
     [](const Spot& s) {
       return s.problem == ProblemKind::kUnknownType &&
              (starts_with(s.line, "#") || starts_with(s.line, "//"));
     },
     "a comment", "remove this line, the file has none"},
    {false,
     [](const Spot& s) {
       return starts_with(s.line, "```") || starts_with(s.line, "~~~");
     },
     "a Markdown code fence", "remove this line"},
};

// The hint of a problem that no repair names: its cause and what to do.
std::pair<std::string, std::string> last_resort(const Spot& s) {
  const FieldWords w = words(s.field);
  const std::string_view there = s.line.substr(s.at);
  if (s.left_line || (s.problem == ProblemKind::kNoNumber && s.found == 0)) {
    return {std::string("the ") + w.noun + " is missing",
            std::string("'") + w.type + "' takes " + w.line_holds};
  }
  if (s.problem == ProblemKind::kUnknownType && s.at == 0 && s.found <= 16 &&
      starts_number(there)) {
    return {"a number where the type belongs", "start the line with its type"};
  }
  if (s.problem == ProblemKind::kNoNumber && !there.empty() &&
      std::isalpha(static_cast<unsigned char>(there[0]))) {
    return {std::string("a word where the ") + w.noun + " belongs",
            std::string("give the ") + w.noun + " in digits"};
  }
  if (s.problem == ProblemKind::kTextAfterNumber) {
    return {std::string("a ") + w.noun + " is a whole number", ""};
  }
  return {};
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
  for (const auto& row : kRows) {
    if (spot.left_line || !row.fits(spot)) continue;
    hint.cause = row.cause;
    hint.advice = row.advice;
    hint.whole_file = row.whole_file;
    if (row.whole_file) hint.at = 0;
    return hint;
  }
  if (!spot.left_line) {
    const size_t at = hint.at;
    hint = repair_hint(spot, at, spot.at + std::max<size_t>(spot.found, 1));
    hint.at = at;
  }
  // A line that starts with a space may mean to end the transactions.
  const bool terminator = spot.problem == ProblemKind::kTextBehindTerminator;
  if (terminator && !hint.suggestion.certain) hint = Hint{"", "", {}, hint.at, false};
  if (hint.cause.empty() && !terminator && hint.at == spot.at) {
    std::tie(hint.cause, hint.advice) = last_resort(spot);
  }
  return hint;
}
