#include "repair.h"

#include <algorithm>
#include <cctype>

#include "characters.h"
#include "field_count.h"
#include "field_readings.h"
#include "number_data.h"
#include "number_text.h"
#include "plain_text.h"

namespace {

bool is_ascii_letter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Line repair: its fields, its type and their count.

// Returns, for each byte of r->plain, whether it is a ',' inside a number
// that some locale reads: with the digits and points up to the next
// comma on either side, "1,500" and "150,5" read, "150,1.50" does not,
// nor one that a sign taken for a stray stood in. None is, read as
// reading says.
std::vector<bool> commas_in_numbers(const Repair& r, Reading reading) {
  const std::string& plain = r.plain;
  std::vector<bool> inside(plain.size());
  if (reads(reading, Reading::kCommaSeparates)) return inside;
  // A sign read as the decimal point is one: "30,1€50" is no number.
  std::string points(plain);
  std::replace(points.begin(), points.end(), kSignPoint, '.');
  const auto part = [&points](size_t k) {
    return k < points.size() && (is_digit(points[k]) || points[k] == '.');
  };
  for (size_t i = 1; i + 1 < plain.size(); ++i) {
    if (!comma_between_digits(plain, i)) continue;
    size_t a = i, b = i + 1;
    while (a > 0 && part(a - 1) && b - a <= kNumberBytes) --a;
    while (part(b) && b - a <= kNumberBytes) ++b;
    inside[i] =
        !r.stray_in(r.begins[a], r.ends[b - 1]) &&
        !readings_of(std::string_view(points).substr(a, b - a), false).empty();
  }
  return inside;
}

// The character that separates the fields besides white space: ';' or '|'
// wherever one stands outside quotes, else ',' where one stands next to
// white space or fewer than the fields needed stand between white space.
// A comma in a number (in_number says which) is none; read as reading
// says, a comma between digits separates as white space does, and says
// nothing of the others.
char separator_of(std::string_view plain, const std::vector<bool>& in_number,
                  size_t needed, Reading reading) {
  bool quoted = false, comma = false, loose = false;
  size_t words = 0;
  const auto gap = [plain, reading](size_t k) {
    return is_blank(plain[k]) || (reads(reading, Reading::kCommaSeparates) &&
                                  comma_between_digits(plain, k));
  };
  for (size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    quoted = quoted != (c == '"');
    if (quoted || c == '"') continue;
    if (c == ';' || c == '|') return c;
    if (c == ',' && !in_number[i] && !gap(i)) {
      const auto blank = [plain](size_t k) {
        return k >= plain.size() || is_blank(plain[k]) || plain[k] == ',';
      };
      comma = true;
      // Next to white space, but not in front of a number: ",99".
      loose = loose || blank(i + 1) ||
              ((i == 0 || blank(i - 1)) && !is_digit(plain[i + 1]));
    }
    words += !gap(i) && (i == 0 || gap(i - 1));
  }
  return comma && (loose || words < needed) ? ',' : '\0';
}

// Splits r->plain into fields at white space and at separator, but not
// inside quotes, which go, or a number (in_number says where a comma is
// in one); and, read as reading says, at each comma between digits.
void split(char separator, const std::vector<bool>& in_number, Reading reading,
           Repair* r) {
  const std::string& plain = r->plain;
  Piece field{"", 0, 0, true};
  bool quoted = false, open = false;
  for (size_t i = 0; i <= plain.size(); ++i) {
    const char c = i < plain.size() ? plain[i] : ' ';
    quoted = quoted != (c == '"');
    const bool separates =
        (separator != '\0' && c == separator && !in_number[i]) ||
        (reads(reading, Reading::kCommaSeparates) &&
         comma_between_digits(plain, i));
    // A quote left open ends at the line end.
    if (i < plain.size() && (quoted || (!is_blank(c) && !separates))) {
      if (!open) field = Piece{"", r->begins[i], 0, field.spaced};
      if (c != '"') field.text += c;
      field.end = r->ends[i];
      open = true;
      continue;
    }
    // Blanks that quotes kept at the ends of a field belong to no number.
    const size_t first = field.text.find_first_not_of(kBlanks);
    if (first != std::string::npos) {
      field.text = field.text.substr(
          first, field.text.find_last_not_of(kBlanks) + 1 - first);
      r->fields.push_back(field);
    }
    field.text.clear();
    if (separates) r->note(kSeparator, r->begins[i], r->ends[i]);
    if (open || separates) field.spaced = !separates;
    open = false;
  }
}

// Whether t stands in front of a type as a line number, a list marker
// ("-", "*", "1.") or a time stamp ("[10:42]", "2026-12-16").
bool is_marker(std::string_view t) {
  return t == "-" || t == "*" || t == "+" ||
         (t.find_first_not_of("0123456789[]():./-T") == t.npos &&
          t.find_first_of("0123456789") != t.npos);
}

// Undoes what stands in front of the type and field names, and makes the
// first field the type, one upper-case letter, split from a number glued
// to it. Returns the type, or 0 if the line has none.
char repair_type(Repair* r) {
  std::vector<Piece>& f = r->fields;
  while (f.size() > 1 && is_marker(f[0].text) &&
         is_type(std::toupper(static_cast<unsigned char>(f[1].text[0])))) {
    r->note(kListMarker, f[0].begin, f[1].begin);
    f.erase(f.begin());
  }
  for (Piece& p : f) {
    const size_t name = p.text.find_first_of("=:");
    // A type with a colon glued behind it is no name: "S:15".
    const bool type =
        &p == &f[0] && name == 1 &&
        is_type(std::toupper(static_cast<unsigned char>(p.text[0])));
    if (name == p.text.npos || name + 1 == p.text.size() || type ||
        !all_letters(std::string_view(p.text).substr(0, name))) {
      continue;
    }
    r->note(kFieldNames, p.begin, p.end);
    p.text.erase(0, name + 1);
    p.spaced = false;  // no digits join across the name
  }
  if (f.empty() ||
      !is_type(std::toupper(static_cast<unsigned char>(f[0].text[0]))))
    return 0;
  Piece& first = f[0];
  const char type = static_cast<char>(
      std::toupper(static_cast<unsigned char>(first.text[0])));
  // A word ("Sale", "receive"), not a type with a stray letter ("PR"); a
  // word glued to a number ("Sale150") leaves the number behind it.
  const size_t letters = static_cast<size_t>(
      std::find_if_not(first.text.begin(), first.text.end(), is_ascii_letter) -
      first.text.begin());
  const bool glued = letters > 2 && starts_number(first.text.substr(letters));
  const size_t plain_at = static_cast<size_t>(
      std::lower_bound(r->begins.begin(), r->begins.end(), first.begin) -
      r->begins.begin());
  const std::string rest = first.text.substr(glued ? letters : 1);
  const size_t rest_begin =
      glued ? r->begins[plain_at + letters] : first.begin + 1;
  const bool word = glued || (rest.size() > 1 && all_letters(rest));
  if (word) {
    r->note(kTypeWord, first.begin, glued ? rest_begin : first.end);
  } else if (first.text[0] != type) {
    r->note(kLowerType, first.begin, first.begin + 1);
  }
  // A comma, colon or parenthesis glued behind the type separates it from
  // a number: "R,2万" is no 0.2万, "P)100" no )100.
  const size_t mark =
      rest.size() > 1 && !glued && is_digit(rest[1]) &&
      std::string_view(",:)").find(rest[0]) != std::string::npos;
  if (rest == ":" || rest == "." || rest == ")") {
    r->note(kSeparator, first.begin + 1, first.end);  // "R:", "1)"
  } else if (!rest.empty() && (glued || !word)) {
    if (mark) r->note(kSeparator, first.begin + 1, first.begin + 2);
    f.insert(f.begin() + 1,
             Piece{rest.substr(mark), rest_begin + mark, first.end, false});
  }
  f[0].text = std::string(1, type);
  return type;
}

}  // namespace

bool all_letters(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), is_ascii_letter);
}

bool comma_between_digits(std::string_view text, size_t i) {
  return i > 0 && i + 1 < text.size() && text[i] == ',' &&
         is_digit(text[i - 1]) && is_digit(text[i + 1]);
}

bool repair(std::string_view line, char type, Repair* r, std::string* repaired,
            Reading reading) {
  if (!to_plain(line, reading, r)) return false;
  r->begins.push_back(line.size());
  r->ends.push_back(line.size());
  const size_t text = r->plain.find_first_not_of(kBlanks);
  if (text > 0 && text != std::string::npos) {
    r->note(kLeadingBlank, 0, r->begins[text]);
  }
  const char guess = type != 0 ? type
                     : text != std::string::npos
                         ? static_cast<char>(std::toupper(
                               static_cast<unsigned char>(r->plain[text])))
                         : '\0';
  const std::vector<bool> in_number = commas_in_numbers(*r, reading);
  const size_t needed = 1 + static_cast<size_t>(numbers_taken(guess));
  split(separator_of(r->plain, in_number, needed, reading), in_number, reading,
        r);
  const char repaired_type = repair_type(r);
  if (repaired_type == 0 || (type != 0 && repaired_type != type) ||
      !repair_count(line, repaired_type, r)) {
    return false;
  }
  *repaired = std::string(1, repaired_type);
  for (size_t i = 1; i < r->fields.size(); ++i) {
    Piece& p = r->fields[i];
    const Field field = field_of(repaired_type, i);
    // A number that a sign taken for a stray stood in has no separators
    // to read: "150,1€50" is no 150,150.
    if (r->stray_in(p.begin, p.end) &&
        p.text.find_first_of(".,'") != std::string::npos) {
      return false;
    }
    std::vector<Scale> scales = take_multiplier(line, &p);
    if (scales.empty()) undo_currency(line, &p, r);
    undo_spelled(line, field, &p, r);
    undo_fraction(line, field, &p, r);
    std::vector<Mistake> undone;
    std::vector<NumberReading> readings;
    // Beside a currency sign or code, or words that may name one in full,
    // the number is written as a locale writes it: a lone point may group
    // thousands ("$1.234", "1.234 pesos chilenos" in Chile).
    const size_t from = r->fields[i - 1].end;
    const size_t to =
        i + 1 < r->fields.size() ? r->fields[i + 1].begin : line.size();
    const bool world = std::any_of(
        r->applied.begin(), r->applied.end(), [from, to](const Applied& a) {
          return (a.mistake == kCurrency || a.mistake == kNote ||
                  a.mistake == kNoteWithNumber || a.mistake == kUnit) &&
                 a.begin >= from && a.end <= to;
        });
    // In front of a multiplier a number need not be whole: "1.5K".
    repair_number(&p.text, field != Field::kPriceOfR && scales.empty(), &undone,
                  &readings, !world);
    if (!scales.empty()) undo_multiplier(scales, field, &p, r);
    std::replace(p.text.begin(), p.text.end(), kSignPoint, '.');
    const bool cents =
        std::find(undone.begin(), undone.end(), kCents) != undone.end();
    if (cents && reads(reading, Reading::kCents)) p.text = as_dollars(p.text);
    // A unit goes from behind the digits, of any script: "150pcs", "१५%".
    const size_t unit =
        p.begin + digits_end(line.substr(p.begin, p.end - p.begin));
    for (const Mistake m : undone) {
      r->note(m, m == kUnit ? unit : p.begin, p.end, field);
    }
    // Two readings stopped the repair at its last mistake.
    if (!readings.empty()) r->applied.back().readings = readings;
    *repaired += " " + p.text;
  }
  return true;
}
