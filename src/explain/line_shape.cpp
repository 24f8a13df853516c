/*
 * Explains a problem by what its line looks like as a whole, mostly from plain byte patterns.
 * line_cause() tries the rows of kRows from the top and copies out the first that fits the spot;
 * the functions above the table are the tests that its rows call. hint_for() asks here before it
 * tries to repair the line, so a match ends the search for a cause. The order of the rows is thus
 * part of the logic: one with a narrow test has to stand before a broader one that fits the same
 * line.
 */
#include "line_shape.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "characters.h"
#include "number_text.h"
#include "transaction_count.h"

bool starts_with(std::string_view text, std::string_view start) {
  // substr() clamps to the text's length, so a text shorter than start compares unequal instead of
  // reading past its end.
  return text.substr(0, start.size()) == start;
}

bool has_wide_text(std::string_view text) {
  for (const size_t nuls : {1, 3}) {
    // The explicit length is needed: without it, the view would end at the literal's first NUL and
    // be empty.
    const std::string_view zeros("\0\0\0", nuls);
    // Trying each offset finds either byte order. In "\0R\0S\0" the match begins at i = 1, with
    // unit 2.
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

bool starts_with_word(std::string_view line, std::string_view list) {
  std::string word(
      line.substr(0, line.find_first_of(std::string(kBlanks) + ",;")));
  for (char& c : word)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The bars on both sides make only whole entries match: "Total,5" gives "|total|", which is not
  // found inside "|subtotal|". A word with a bar of its own is refused, as "end|eof" would match
  // across two entries.
  return !word.empty() && word.find('|') == word.npos &&
         ("|" + std::string(list)).find("|" + word + "|") != std::string::npos;
}

bool is_markup(std::string_view line) {
  const size_t first = line.find_first_not_of(kBlanks);
  if (first == line.npos) return false;
  // A bracket that ends the line counts as followed by a space, so a lone "[" is markup but a lone
  // "<" is not.
  const char next = first + 1 < line.size() ? line[first + 1] : ' ';
  return line[first] == '{' ||
         (line[first] == '[' &&
          std::string_view("{[\" ").find(next) != line.npos) ||
         (line[first] == '<' &&
          (std::isalpha(static_cast<unsigned char>(next)) || next == '?' ||
           next == '!'));
}

bool is_header(std::string_view line) {
  // Opening quotes are skipped for quoted column names. A line of nothing but quotes gives npos,
  // which min() turns into the whole length, leaving an empty line that fails below.
  line.remove_prefix(std::min(line.find_first_not_of("\"'"), line.size()));
  return line.size() > 1 && std::isalpha(static_cast<unsigned char>(line[0])) &&
         std::isalpha(static_cast<unsigned char>(line[1])) &&
         line.find_first_of("0123456789") == line.npos;
}

bool is_heading(std::string_view line) {
  if (is_header(line)) return true;
  // A date: numbers of 1 to 4 digits, joined by one of '-', '/' or '.',
  // and no digit behind it: "2026-03-01", "1.3.2026 deliveries".
  const size_t end = std::min(line.find_first_of(kBlanks), line.size());
  const std::string_view date = line.substr(0, end);
  const size_t mark = date.find_first_of("-/.");
  if (mark == date.npos || line.find_first_of("0123456789", end) != line.npos) {
    return false;
  }
  size_t parts = 0;
  // The first mark found has to part all the numbers: "2026-03/01" leaves the part "03/01", which
  // fails. Running to at == size() gives a trailing mark an empty last part, so "1-2-" fails too.
  for (size_t at = 0; at <= date.size(); ++parts) {
    const size_t next = std::min(date.find(date[mark], at), date.size());
    const std::string_view part = date.substr(at, next - at);
    if (part.empty() || part.size() > 4 ||
        part.find_first_not_of("0123456789") != part.npos) {
      return false;
    }
    at = next + 1;
  }
  // Two parts are no date, which keeps a decimal such as "1.5" out.
  return parts == 3;
}

namespace {

// Causes known from the file or the line alone, each with whether it fits
// a spot; where several fit, the first is named.
// Where removes_line is set, the fix is to remove the line, offered as an
// edit where that holds; the advice stands where it does not.
const struct {
  bool whole_file;
  bool (*fits)(const Spot& s);
  const char* cause;
  const char* advice;
  bool removes_line;
} kRows[] = {
    {false,
     [](const Spot& s) {
       return s.starts_file && starts_with(s.line, "\xef\xbb\xbf");
     },
     "a byte-order mark", "save the file without it", false},
    {true,
     [](const Spot& s) {
       // Has to come before the UTF-8 row, which would otherwise claim the second signature, as
       // those bytes are not valid UTF-8.
       return s.starts_file && (starts_with(s.line, "PK\x03\x04") ||
                                starts_with(s.line, "\xd0\xcf\x11\xe0"));
     },
     "this is a spreadsheet or other binary file, not text",
     "save it as plain text", false},
    {true,
     [](const Spot& s) {
       // Not limited to the file's start, so wide text is also recognized when the problem is on a
       // later line.
       return starts_with(s.line, "\xff\xfe") ||
              starts_with(s.line, "\xfe\xff") || has_wide_text(s.line);
     },
     "this file is in UTF-16 or UTF-32", "save it as UTF-8", false},
    {false, [](const Spot& s) { return !is_utf8(s.line); }, "not UTF-8 text",
     "save the file as UTF-8", false},
    {true, [](const Spot& s) { return s.starts_file && is_markup(s.line); },
     "this is a JSON, XML or HTML file",
     "save the transactions as plain text, one a line", false},
    {false,
     [](const Spot& s) {
       return s.problem == ProblemKind::kUnknownType &&
              starts_with_word(s.line, "end|eof|stop|done|quit|exit|.|");
     },
     "to end the transactions, start a line with a space", "", false},
    {false, [](const Spot& s) { return s.starts_file && is_header(s.line); },
     "a header row", "the file has none", true},
    {false,
     [](const Spot& s) {
       return starts_with_word(s.line, "total|totals|sum|subtotal|");
     },
     "a totals row", "the file has none", true},
    {false,
     [](const Spot& s) {
       return s.line.empty() && s.problem == ProblemKind::kUnknownType;
     },
     "an empty line", "remove it", true},
    {false, [](const Spot& s) { return s.line.substr(s.at, 1) == "\r"; },
     "a file with CR-only line ends", "save it with LF or CR LF line ends",
     false},
    {false,
     [](const Spot& s) {
       return s.problem == ProblemKind::kUnknownType &&
              (starts_with(s.line, "#") || starts_with(s.line, "//") ||
               starts_with(s.line, ";") || starts_with(s.line, "--"));
     },
     "a comment", "the file has none", true},
    {false,
     [](const Spot& s) {
       return starts_with(s.line, "```") || starts_with(s.line, "~~~");
     },
     "a Markdown code fence", "the file has none", true},
    {false,
     [](const Spot& s) {
       // Comes last because is_heading() takes any line of words without a digit, which would hide
       // the more exact causes above. A line on which transactions are counted is not called a
       // heading, so its removal is not suggested.
       return s.problem == ProblemKind::kUnknownType && s.at == 0 &&
              is_heading(s.line) && transactions_on(s.line, true) == 0;
     },
     "a heading or a date on a line of its own", "the file has none", true},
};

}  // namespace

bool line_cause(const Spot& spot, LineCause* found) {
  for (const auto& row : kRows) {
    if (!row.fits(spot)) continue;
    *found = LineCause{row.cause, row.advice, row.whole_file, row.removes_line};
    return true;
  }
  // No row fits: *found is left as it was, and hint_for() goes on to look for a mistake within the
  // line.
  return false;
}
