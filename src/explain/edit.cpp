#include "edit.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters.h"
#include "number_data.h"
#include "number_text.h"
#include "transaction_count.h"

namespace {

// A line is broken up into at most this many more transactions.
constexpr int kBrokenUp = 8;

// Whether c separates fields or transactions on a line.
bool is_gap(char c) {
  return std::string_view(" \t,;|").find(c) != std::string_view::npos;
}

// The edit that removes the bytes [begin, end) of line, or with the blanks
// in front of them (behind them at the start of the line) where blanks is
// set, unless those part two numbers: "50 $2.50" is no 502.50. Its words
// quote the bytes it removes.
Suggestion removal(std::string_view line, size_t begin, size_t end,
                   bool blanks) {
  if (blanks && begin == 0) {
    end = std::min(line.find_first_not_of(kBlanks, end), line.size());
  }
  size_t from = begin;
  while (blanks && from > 0 && is_blank(line[from - 1])) --from;
  if (from == 0 || from == begin || !is_digit(line[from - 1]) ||
      end == line.size() || !is_digit(line[end])) {
    begin = from;
  }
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

// Returns rest with a line break in front of each transaction that stands
// behind another on it, as the repair finds them: "S 6 P 7" as "S 6\nP 7".
// At most kBrokenUp breaks are made.
std::string broken_up(std::string rest) {
  std::string done;
  for (int breaks = 0; breaks < kBrokenUp; ++breaks) {
    Repair r;
    std::string whole;
    repair(rest, 0, &r, &whole);
    const auto second =
        std::find_if(r.applied.begin(), r.applied.end(), [](const Applied& a) {
          return a.mistake == kSecondTransaction || a.mistake == kLineBreak;
        });
    if (second == r.applied.end()) break;
    const Suggestion b = line_break(rest, second->begin, second->end);
    done += rest.substr(0, b.begin) + "\n";
    rest.erase(0, b.end);
  }
  return done + rest;
}

}  // namespace

std::string edited(const Spot& spot, const Suggestion& edit) {
  return std::string(spot.line.substr(0, edit.begin)) + edit.text +
         std::string(spot.line.substr(edit.end));
}

bool keeps_words(std::string_view text) {
  return transactions_on(text, true) == 0;
}

bool keeps_value(std::string_view line, size_t begin, size_t end) {
  const std::string_view text = trim_blanks(line.substr(begin, end - begin));
  if (text.empty()) return true;
  const size_t first = static_cast<size_t>(text.data() - line.data());
  // In front of the type, text belongs to no number.
  if (line.find_first_not_of(kBlanks) >= begin) return true;
  // Zeros behind a point leave a number as it was: "5.00" is 5.
  const bool zeros = text.size() > 1 && (text[0] == '.' || text[0] == ',') &&
                     text.find_first_not_of('0', 1) == text.npos;
  if (!zeros && has_numeric_value(text)) return false;
  // Between digits only a separator or a currency sign goes, which the
  // repair read both ways: anything else joins two numbers.
  const bool between = begin > 0 && is_digit(line[begin - 1]) &&
                       end < line.size() &&
                       (is_digit(line[end]) || line[end] == '.');
  for (size_t i = begin, length = 0; between && i < end; i += length) {
    char32_t c = 0;
    length = std::max<size_t>(decode(line.substr(i), &c), 1);
    const int8_t type = u_charType(static_cast<UChar32>(c));
    const bool separator = c == ',' || c == '.' || c == '\'' ||
                           c == U'\u2019' || type == U_SPACE_SEPARATOR ||
                           type == U_CURRENCY_SYMBOL;
    if (!separator) return false;
  }
  // A word behind a number may be a unit or may scale it ("2 dozen",
  // "3割"), and the data cannot tell which: only a currency sign surely
  // leaves it as it is. A note of several words is no such word.
  const std::string_view front = trim_blanks(line.substr(0, first));
  const bool behind_number =
      !front.empty() &&
      digits_end(front.substr(character_start(front, front.size()))) > 0;
  const bool one_word = text.find_first_of(kBlanks) == text.npos;
  size_t length = 0;
  return !behind_number || !one_word || !letter_at(text, 0, &length) ||
         is_currency_sign(text);
}

bool holds(const Spot& spot, const Suggestion& edit) {
  // A line removed whole, which its cause says is no transaction, takes
  // none with it where no type stands on it, and ends none early.
  if (edit.whole_line) {
    return spot.before.empty() && !spot.left_line &&
           transactions_on(spot.line) == 0;
  }
  const std::string line = edited(spot, edit);
  if (edit.text.empty() &&
      (!keeps_words(spot.line.substr(edit.begin, edit.end - edit.begin)) ||
       !keeps_value(spot.line, edit.begin, edit.end))) {
    return false;
  }
  // A write keeps every word with a number behind it.
  if (!edit.text.empty() &&
      transactions_on(line, true) < transactions_on(spot.line, true)) {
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

Suggestion first_holding(const Spot& spot, std::vector<Suggestion> tries) {
  for (Suggestion& edit : tries) {
    if (edit.end <= spot.line.size() && holds(spot, edit)) {
      edit.certain = true;
      return edit;
    }
  }
  return Suggestion{};
}

Suggestion own_edit(const Spot& spot, const Repair& r, const Applied& a,
                    Fix fix, const std::string& first) {
  const std::string_view line = spot.line;
  const Suggestion broken = line_break(line, a.begin, a.end);
  // The line broken there, and the first transaction repaired in front of
  // the break as well.
  // Each of several transactions behind it on a line of its own; a single
  // one is the line broken there, above.
  const std::string each = "\n" + broken_up(broken.named);
  std::vector<Suggestion> tries = {broken};
  if (!first.empty()) {
    tries.push_back({0, broken.end, first + "\n", false, broken.named});
  }
  if (std::count(each.begin(), each.end(), '\n') > 1) {
    tries.push_back({broken.begin, line.size(), each, false, ""});
  }
  if (fix != Fix::kBreak) tries.clear();
  // Two digits behind a whole number may be its cents: "R 10 1 50".
  const std::string_view extra = line.substr(a.begin, a.end - a.begin);
  const bool cents = a.mistake == kTooMany && !r.fields.empty() &&
                     all_digits(r.fields.back().text) && extra.size() == 2 &&
                     all_digits(extra);
  if (fix == Fix::kRemove || a.mistake == kLineBreak) {
    if (!own_bytes(r, a) || cents) return Suggestion{};
    tries.push_back(removal(line, a.begin, a.end, false));
    tries.push_back(removal(line, a.begin, a.end, true));
  }
  if (a.mistake == kInvisible) tries.push_back(broken);
  return first_holding(spot, tries);
}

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
