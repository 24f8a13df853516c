#include "readings.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <bitset>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "characters.h"
#include "edit.h"
#include "number_data.h"
#include "number_text.h"
#include "repair.h"
#include "transaction_count.h"

namespace {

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

// Returns how many digits of any script text holds.
long digits_in(std::string_view text) {
  long digits = 0;
  for (size_t i = 0, length = 0; i < text.size(); i += length) {
    char32_t c = 0;
    length = std::max<size_t>(decode(text.substr(i), &c), 1);
    digits += u_isdigit(static_cast<UChar32>(c)) ? 1 : 0;
  }
  return digits;
}

// Whether text is white space of any kind: " ", "\u00a0".
bool only_spaces(std::string_view text) {
  for (size_t i = 0, length = 0; i < text.size(); i += length) {
    char32_t c = 0;
    if ((length = decode(text.substr(i), &c)) == 0 ||
        !u_isspace(static_cast<UChar32>(c))) {
      return false;
    }
  }
  return true;
}

// Whether a is an invisible character between two characters that are
// not white space, where it may part two words or numbers, or join them;
// not behind a minus sign or parenthesis in front of a digit or currency
// sign, as the locales write an amount below zero ("-<RLM>٢",
// "(<ALM>2.50").
bool between_words(std::string_view line, const Applied& a) {
  if (a.mistake != kInvisible || a.begin == 0 || a.end >= line.size()) {
    return false;
  }
  const size_t before = character_start(line, a.begin);
  char32_t next = 0;
  decode(line.substr(a.end), &next);
  return !only_spaces(line.substr(before, a.begin - before)) &&
         !only_spaces(
             line.substr(a.end, character_length(line.substr(a.end)))) &&
         !((line[before] == '-' || line[before] == '(') &&
           (u_isdigit(static_cast<UChar32>(next)) ||
            u_charType(static_cast<UChar32>(next)) == U_CURRENCY_SYMBOL));
}

// Whether the fix of the invisible characters between words that r undid
// in line is open: the line, read as reading says, gives another repair
// than whole where a space stands in their place. "15<LRM>%" is 15% either
// way; "\"R\"<ZWSP>twenty five" is R twenty five, or Rtwenty five.
bool parts_open(std::string_view line, char type, const Repair& r,
                Reading reading, const std::string& whole) {
  std::string spaced(line);
  for (const Applied& a : r.applied) {
    if (between_words(line, a)) {
      spaced.replace(a.begin, a.end - a.begin, a.end - a.begin, ' ');
    }
  }
  if (spaced == line) return false;
  Repair again;
  std::string other;
  return !repair(spaced, type, &again, &other, reading) || other != whole;
}

// The kinds of marks that a line holds, as a set of readings; the kinds
// that stand in two numbers, which no reading of the kinds reads two ways
// apart; and the kind of each sign, apostrophe or '|' between digits, in
// the line's order.
struct Marks {
  unsigned kinds = 0;
  unsigned repeated = 0;
  std::vector<Reading> each;
};

// A reading of spot's line: the marks that it reads the other way, the
// transaction that its repair gives, whether that reads with no problem,
// how many digits behind the numbers it drops, and its hint.
struct Read {
  Reading reading = Reading::kAsTyped;
  std::string whole;
  bool reads = false;
  long drops = 0;
  Hint hint;
  // Whether it reads a mark the other way, a comma between digits aside.
  bool marked() const {
    return (static_cast<unsigned>(reading) &
            ~static_cast<unsigned>(Reading::kCommaSeparates)) != 0;
  }
};

// Reads spot's line as reading says, naming the mistake undone in the
// problem's bytes, from at to end. A mark that may mean two things keeps
// no edit from being certain here: *marks, unless marks is null, receives
// the kinds that the line holds.
Read read_as(const Spot& spot, size_t at, size_t end, Reading reading,
             Marks* marks) {
  Read read;
  read.reading = reading;
  Repair r;
  read.reads = repair(spot.line, spot.type, &r, &read.whole, reading) &&
               reads_cleanly(read.whole);
  bool certain = read.reads;
  const bool open =
      certain && parts_open(spot.line, spot.type, r, reading, read.whole);
  const auto is_open = [&spot, open](const Applied& a) {
    return open && between_words(spot.line, a);
  };
  // Whether a's fix is sure: a mistake that may mean two things is read
  // both ways, and what goes from behind the numbers changes none. A dash
  // for no cents with a number behind it may be that number's minus sign:
  // "150,-$ 2.50".
  const auto number_behind = [&spot](const Applied& a) {
    const std::string_view behind = trim_blanks(spot.line.substr(a.end));
    return !behind.empty() && digits_begin(behind) == 0;
  };
  const auto sure = [&spot, &is_open, &number_behind](const Applied& a) {
    return ((can_be_certain(a.mistake) && !is_open(a)) ||
            other_reading(a.mistake) != Reading::kAsTyped) &&
           !(a.mistake == kNoCents && number_behind(a)) &&
           (!drops_text(a.mistake) ||
            (keeps_words(spot.line.substr(a.begin, a.end - a.begin)) &&
             keeps_value(spot.line, a.begin, a.end)));
  };
  const Applied* named = nullptr;
  std::map<Reading, size_t> first_field;  // of each kind of mark
  size_t mark = 0;  // signs, apostrophes and '|'s between digits so far
  for (const Applied& a : r.applied) {
    const Reading other = other_reading(a.mistake);
    const bool in_text =
        other == Reading::kSignAsPoint || other == Reading::kPipeAsOne;
    const bool other_way =
        in_text ? reads_mark(reading, other, mark++) : reads(reading, other);
    if (marks != nullptr && other != Reading::kAsTyped) {
      // The field that it stands in, found among the fields in their
      // order. A mark outside the numbers, between fields, counts on its
      // own.
      const auto behind = std::upper_bound(
          r.fields.begin(), r.fields.end(), a.begin,
          [](size_t at, const Piece& p) { return at < p.begin; });
      const bool inside =
          behind != r.fields.begin() && a.begin < (behind - 1)->end;
      const size_t index =
          inside ? static_cast<size_t>(behind - 1 - r.fields.begin())
                 : r.fields.size() + a.begin;
      const auto [first, added] = first_field.emplace(other, index);
      if (!added && first->second != index) {
        marks->repeated |= static_cast<unsigned>(other);
      }
      marks->kinds |= static_cast<unsigned>(other);
      if (in_text) marks->each.push_back(other);
    }
    if (drops_text(a.mistake)) {
      read.drops += digits_in(spot.line.substr(a.begin, a.end - a.begin));
    }
    certain = certain && sure(a);
    // Two transactions on one line are the cause wherever the problem is;
    // a mark that may mean two things, only where it is read the other way.
    const bool meets =
        ((a.begin < end && a.end > at) || a.mistake == kSecondTransaction) &&
        (other == Reading::kAsTyped || other_way);
    if (meets && (named == nullptr ||
                  priority_of(a.mistake) < priority_of(named->mistake))) {
      named = &a;
    }
  }
  // Where no mistake meets the problem, a repair that reads names the
  // first of its mistakes: "R 1 000 1.50" is read up to "000", and found
  // wrong at "1.50".
  if (named == nullptr && certain && marks != nullptr && marks->kinds == 0) {
    for (const Applied& a : r.applied) {
      if (named == nullptr ||
          priority_of(a.mistake) < priority_of(named->mistake)) {
        named = &a;
      }
    }
  }
  if (named == nullptr) return read;
  const std::string& fix = read.whole;
  Field field = named->field != Field::kNone ? named->field : spot.field;
  Hint& hint = read.hint;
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
  edit.certain = certain && ((w.certain && !is_open(*named)) || two_ways) &&
                 edit.text.size() <= kWrittenBytes && holds(spot, edit);
  // The repaired transaction is written in front of a break only where
  // each mistake in front of it is surely fixed: "Promo 2万s 150P 150" is
  // no P 2.
  if (!edit.certain && w.fix != Fix::kWrite) {
    const bool front_sure =
        read.reads &&
        std::all_of(r.applied.begin(), r.applied.end(), [&](const Applied& a) {
          return a.begin >= named->begin || a.mistake == kLineBreak ||
                 a.mistake == kSecondTransaction || sure(a);
        });
    edit = own_edit(spot, r, *named, w.fix, front_sure ? fix : "");
  }
  // A number that the world's locales read two ways leaves no edit
  // certain. Where it is the named mistake's, or holds its bytes
  // ("US$1,500"), or stands beside it ("1.234 kr."), ask which is meant.
  // A number too many that a space may have parted from the one in front
  // leaves the value open too, but is asked about only where it is named:
  // "P1 0S 5" is no certain P 1.
  // Nor is a question asked where a number, or text that may hold one,
  // goes besides, or a number is left that is not whole where one must be:
  // "elf u ħames mija" is neither 11 nor 1000, and "R 150,1 234,50 D"
  // neither R 150,1 234500 nor R 150,1 234.50.
  const bool open_besides =
      std::any_of(r.applied.begin(), r.applied.end(), [](const Applied& a) {
        return a.readings.size() != 2 &&
               (a.mistake == kNoteWithNumber || a.mistake == kTooMany ||
                a.mistake == kNotWhole);
      });
  for (const Applied& a : r.applied) {
    if (a.readings.size() != 2) continue;
    edit.certain = false;
    if (a.mistake == kTooMany && &a != named) continue;
    const size_t from = std::min(a.end, named->end);
    const size_t to = std::max(a.begin, named->begin);
    const bool beside =
        to <= from || only_spaces(spot.line.substr(from, to - from));
    if (beside && !open_besides && edit.alternatives.empty()) {
      edit.alternatives = {a.readings[0].text, a.readings[1].text};
    }
  }
  return read;
}

// Returns the readings of a line with marks to try besides the line as
// typed: each combination of the kinds that it holds. Where a sign or a
// '|' stands in two numbers ("R 1$500 1$50"), each of them is read apart,
// in each combination with the other kinds. None where that is more than
// 15 repairs, or where cents stand in two numbers.
std::vector<Reading> readings_to_try(const Marks& marks) {
  std::vector<Reading> sets;
  const unsigned in_text = static_cast<unsigned>(Reading::kSignAsPoint) |
                           static_cast<unsigned>(Reading::kPipeAsOne);
  const bool apart = marks.repeated != 0;
  const unsigned others = apart ? marks.kinds & ~in_text : marks.kinds;
  const size_t each = apart ? marks.each.size() : 0;
  if ((marks.repeated & ~in_text) != 0 ||
      each + std::bitset<4>(others).count() > kMarksApart) {
    return sets;
  }
  for (unsigned read = 0; read < (1u << each); ++read) {
    for (unsigned set = 0; set <= others; ++set) {
      if ((set & ~others) != 0 || read + set == 0) continue;
      unsigned kinds = set;
      for (size_t k = 0; k < each; ++k) {
        if (((read >> k) & 1) != 0) {
          kinds |= static_cast<unsigned>(marks.each[k]);
        }
      }
      sets.push_back(static_cast<Reading>(kinds | read * kFirstMark));
    }
  }
  return sets;
}

// Returns the question between two readings of a line that read and
// differ, words naming the cause: the edits' own texts where they write
// the same bytes and break no line, else the transactions repaired. The
// likelier is first: words's, unless more of the world's locales read its
// number as the other's ("1.500" is 1500 in more of them than 1.5).
Hint ask(const Read& words, const Read& other) {
  Hint hint = words.hint;
  const Suggestion& a = words.hint.suggestion;
  const Suggestion& b = other.hint.suggestion;
  const bool same_place = a.begin == b.begin && a.end == b.end &&
                          a.text.find('\n') == std::string::npos &&
                          b.text.find('\n') == std::string::npos;
  std::string first = same_place ? a.text : words.whole;
  std::string second = same_place ? b.text : other.whole;
  const std::vector<NumberReading> read = readings_of(first, false);
  if (same_place && read.size() == 2 && read[0].text == second) {
    std::swap(first, second);
  }
  hint.suggestion.alternatives = {first, second};
  hint.suggestion.certain = false;
  return hint;
}

}  // namespace

Hint repair_hint(const Spot& spot, size_t at, size_t end) {
  Marks marks;
  std::vector<Read> tried;
  tried.push_back(read_as(spot, at, end, Reading::kAsTyped, &marks));
  for (size_t i = 0; tried[0].reads && i < spot.line.size(); ++i) {
    if (comma_between_digits(spot.line, i)) {
      marks.kinds |= static_cast<unsigned>(Reading::kCommaSeparates);
    }
  }
  const std::vector<Reading> sets = readings_to_try(marks);
  if (marks.repeated != 0 && sets.empty()) {
    tried[0].hint.suggestion.certain = false;
    return tried[0].hint;
  }
  for (const Reading set : sets) {
    tried.push_back(read_as(spot, at, end, set, nullptr));
  }
  // A reading counts where it drops no more digits than the readings that
  // read with no comma taken for a separator: "R 10 1,50" is no R 10 1 50,
  // and "R 150 1 234$50" no R 150 1 with "234$50" too many.
  long least = std::numeric_limits<long>::max();
  for (const Read& t : tried) {
    if (t.reads && !reads(t.reading, Reading::kCommaSeparates)) {
      least = std::min(least, t.drops);
    }
  }
  // The distinct lines that read, each by its offered reading if one is.
  std::vector<const Read*> lines;
  for (const Read& t : tried) {
    if (!t.reads || t.drops > least) continue;
    auto same = std::find_if(lines.begin(), lines.end(), [&t](const Read* l) {
      return l->whole == t.whole;
    });
    if (same == lines.end()) {
      lines.push_back(&t);
    } else if (!(*same)->hint.suggestion.certain && t.hint.suggestion.certain) {
      *same = &t;
    }
  }
  const Read* words = lines.empty() ? &tried[0] : lines[0];
  for (const Read& t : tried) {
    const bool among = lines.empty() ||
                       std::find(lines.begin(), lines.end(), &t) != lines.end();
    if (among && t.marked() && !words->marked()) words = &t;
  }
  if (lines.size() == 2 && lines[0]->hint.suggestion.certain &&
      lines[1]->hint.suggestion.certain) {
    return ask(*words, *(words == lines[0] ? lines[1] : lines[0]));
  }
  Hint hint = words->hint;
  // A '|' is taken for a digit only where the two readings are shown.
  if (lines.size() > 1 || reads(words->reading, Reading::kPipeAsOne)) {
    hint.suggestion.certain = false;
  }
  return hint;
}
