#include "repair.h"

#include <algorithm>
#include <cctype>

#include "characters.h"
#include "field_readings.h"
#include "number_data.h"
#include "number_text.h"
#include "plain_text.h"

namespace {

bool is_ascii_letter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool all_letters(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), is_ascii_letter);
}

// Line repair: its fields, its type and their count.

// Returns, for each byte of plain, whether it is a ',' inside a number
// that some locale reads: with the digits and points up to the next
// comma on either side, "1,500" and "150,5" read, "150,1.50" does not.
// None is, read as reading says.
std::vector<bool> commas_in_numbers(std::string_view plain, Reading reading) {
  std::vector<bool> inside(plain.size());
  if (reads(reading, Reading::kCommaSeparates)) return inside;
  const auto part = [plain](size_t k) {
    return k < plain.size() && (is_digit(plain[k]) || plain[k] == '.');
  };
  for (size_t i = 1; i + 1 < plain.size(); ++i) {
    if (!comma_between_digits(plain, i)) continue;
    size_t a = i, b = i + 1;
    while (a > 0 && part(a - 1) && b - a <= kNumberBytes) --a;
    while (part(b) && b - a <= kNumberBytes) ++b;
    inside[i] = !readings_of(plain.substr(a, b - a), false).empty();
  }
  return inside;
}

// The character that separates the fields besides white space: ';' or '|'
// wherever one stands outside quotes, else ',' where one stands next to
// white space or fewer than the fields needed stand between white space.
// A comma in a number is none; read as reading says, a comma between
// digits separates as white space does, and says nothing of the others.
char separator_of(std::string_view plain, size_t needed, Reading reading) {
  bool quoted = false, comma = false, loose = false;
  size_t words = 0;
  const std::vector<bool> in_number = commas_in_numbers(plain, reading);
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
// inside quotes, which go, or a number; and, read as reading says, at
// each comma between digits.
void split(char separator, Reading reading, Repair* r) {
  const std::string& plain = r->plain;
  Piece field{"", 0, 0, true};
  bool quoted = false, open = false;
  const std::vector<bool> in_number = commas_in_numbers(plain, reading);
  for (size_t i = 0; i <= plain.size(); ++i) {
    const char c = i < plain.size() ? plain[i] : ' ';
    quoted = quoted != (c == '"');
    const bool separates =
        (separator != '\0' && c == separator && !in_number[i]) ||
        (reads(reading, Reading::kCommaSeparates) &&
         comma_between_digits(plain, i));
    if (quoted || (!is_blank(c) && !separates)) {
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

// Brings the fields behind the type to the count that it takes: joins
// numbers that a space separates where the locales read them as one, and
// drops what stands behind the last number. Returns false if too few are
// left.
bool repair_count(std::string_view line, char type, Repair* r) {
  std::vector<Piece>& f = r->fields;
  const size_t wanted = 1 + static_cast<size_t>(numbers_taken(type));
  for (size_t i = 1; f.size() > wanted && i < f.size(); ++i) {
    // A currency code of its own, a sign between two numbers ("@", "x"),
    // or a number sign or percent sign in front of one ("#", "no.", "%").
    const bool before_number = i + 1 < f.size() && starts_number(f[i + 1].text);
    const std::string& t = f[i].text;
    const bool between =
        before_number && (t.find_first_not_of("@:=/*~") == std::string::npos ||
                          t == "x" || t == "X");
    const bool sign = before_number && is_number_sign(t);
    const bool percent = before_number && t == "%";
    // A type letter with more behind it is a sign: "R$". A sign may be two
    // words: "F CFA".
    const std::string_view raw = line.substr(f[i].begin, f[i].end - f[i].begin);
    const size_t words =
        i + 2 < f.size() &&
        is_currency_sign(line.substr(f[i].begin, f[i + 1].end - f[i].begin));
    const bool currency =
        words > 0 ||
        ((!lone_type(t) || raw.size() > t.size()) && is_currency_sign(raw));
    if (!currency && !between && !sign && !percent) continue;
    if (words > 0) {
      f[i].end = f[i + 1].end;
      f.erase(f.begin() + static_cast<long>(i) + 1);
    }
    // No digits join across it.
    if (i + 1 < f.size()) f[i + 1].spaced = false;
    r->note(sign      ? kNumberSign
            : percent ? kPercentInFront
            : between ? kSeparator
                      : kCurrency,
            f[i].begin, f[i].end, field_of(type, i));
    f.erase(f.begin() + static_cast<long>(i--));
  }
  // A type glued behind a number, with a number behind it, starts a second
  // transaction: "1.50P 30". The mistake's bytes are where the line breaks.
  // Nothing behind it joins the numbers in front: "1 500S 150".
  for (size_t i = 1; i + 1 < f.size(); ++i) {
    const std::string& t = f[i].text;
    if (t.size() < 2 || !is_type(t.back()) || !is_digit(t[t.size() - 2]) ||
        !starts_number(t) || !starts_number(f[i + 1].text)) {
      continue;
    }
    r->note(kSecondTransaction, f[i].end - 1, f[i].end - 1, field_of(type, i));
    f[i].text.pop_back();
    --f[i].end;
    f.resize(i + 1);
  }
  // Numbers that a space separates are one where the locales read them so:
  // "1 500", "12 345 678,50". A number joined keeps its spaces to be read.
  // A sign read as the decimal point is one ("1 234$50" in Cape Verde),
  // but one taken for a stray leaves no group: "150 1€50" is no 150150.
  const auto stray_sign = [r](const Piece& p) {
    return p.text.find(kSignPoint) == std::string::npos &&
           std::any_of(r->applied.begin(), r->applied.end(),
                       [&p](const Applied& a) {
                         return a.mistake == kSignBetweenDigits &&
                                a.begin >= p.begin && a.begin < p.end;
                       });
  };
  std::string run;
  for (size_t i = 1, joined = 0; f.size() > wanted && i + 1 < f.size(); ++i) {
    const std::string& head = joined == i ? run : f[i].text;
    const std::string& next = f[i + 1].text;
    std::string both = head + " " + next;
    std::replace(both.begin(), both.end(), kSignPoint, '.');
    if (!f[i + 1].spaced || head.size() + next.size() > kNumberBytes ||
        stray_sign(f[i]) || stray_sign(f[i + 1]) ||
        readings_of(both, false).empty()) {
      continue;
    }
    run = head + " " + next;
    r->note(kSpacedGroups, f[i].end, f[i + 1].end);
    f[i].text += next;
    f[i].end = f[i + 1].end;
    f.erase(f.begin() + static_cast<long>(i) + 1);
    joined = i--;
  }
  // A space inside a number, behind or in front of its decimal point:
  // "1. 50", "1 .50".
  for (size_t i = 1; f.size() > wanted && i + 1 < f.size(); ++i) {
    const std::string& head = f[i].text;
    const std::string& next = f[i + 1].text;
    const bool point_behind =
        all_digits(next) && head.size() > 1 &&
        (head.back() == '.' || head.back() == ',') &&
        all_digits(head.substr(sign_of(head), head.size() - 1 - sign_of(head)));
    const bool point_ahead = (next[0] == '.' || next[0] == ',') &&
                             all_digits(next.substr(1)) &&
                             all_digits(head.substr(sign_of(head)));
    if (!f[i + 1].spaced || (!point_behind && !point_ahead)) continue;
    r->note(kSpaceInNumber, f[i].end, f[i + 1].begin);
    f[i].text += next;
    f[i].end = f[i + 1].end;
    f.erase(f.begin() + static_cast<long>(i) + 1);
  }
  // A multiplier on its own behind a number belongs to it ("2 Mio."), a
  // word behind a number in words ("one hundred") and a fraction behind a
  // whole number ("1 1/2"), but a type letter starts a transaction.
  const auto raw = [line](const Piece& p) {
    return line.substr(p.begin, p.end - p.begin);
  };
  for (size_t i = 1; f.size() > wanted && i + 1 < f.size(); ++i) {
    const std::string_view next = raw(f[i + 1]);
    const bool scales = starts_number(f[i].text) && is_multiplier(next);
    const bool spelled =
        !spelled_readings(std::string(raw(f[i])) + " " + std::string(next))
             .empty();
    const bool fraction = f[i + 1].spaced && all_digits(f[i].text) &&
                          field_of(type, i) == Field::kPriceOfR &&
                          !decimals_of(fraction_of(f[i + 1].text)).empty();
    if ((!scales && !spelled && !fraction) || lone_type(next)) {
      continue;
    }
    if (fraction) f[i].text += ' ';
    f[i].text += f[i + 1].text;
    f[i].end = f[i + 1].end;
    f.erase(f.begin() + static_cast<long>(i--) + 1);
  }
  if (f.size() > wanted) {
    // A second transaction may stand behind a joiner: "and", "&", "/", "-".
    const size_t second = wanted + (f.size() > wanted + 1 &&
                                    (f[wanted].text == "and" ||
                                     f[wanted].text.find_first_not_of("&/+-") ==
                                         std::string::npos));
    const std::string& type_there = f[second].text;
    const std::string& extra = f[wanted].text;
    // What holds a digit or a number word may be part of a number: "3
    // dollars 50", "one hundred".
    bool numeral = false;
    for (auto p = f.begin() + static_cast<long>(wanted); p != f.end(); ++p) {
      std::string word = p->text;
      std::vector<Mistake> undone;
      repair_number(&word, true, &undone);
      const std::string_view raw = line.substr(p->begin, p->end - p->begin);
      numeral = numeral ||
                p->text.find_first_of("0123456789") != p->text.npos ||
                starts_number(word) || is_multiplier(raw) ||
                !spelled_readings(raw).empty();
    }
    Mistake m = numeral ? kNoteWithNumber : kNote;
    size_t end = f.back().end;
    if (is_type(type_there[0]) &&
        (type_there.size() == 1 || starts_number(type_there.substr(1)))) {
      m = kSecondTransaction;
      end = f[second].begin;  // the line breaks from the joiner to the type
    } else if (starts_number(extra)) {
      m = kTooMany;
    } else if (!numeral && f.size() == wanted + 1 &&
               extra.size() <= kUnitLetters &&
               (extra == "%" || all_letters(extra))) {
      m = kUnit;
    }
    // A whole number that a space parts may be one: "S 10 0" is 10 or 100.
    // A price so parted may have lost its point too: no question.
    std::vector<NumberReading> readings;
    const std::string& last = f[wanted - 1].text;
    if (m == kTooMany && f.size() == wanted + 1 && f[wanted].spaced &&
        all_digits(last) && all_digits(extra) &&
        last.size() + extra.size() < 10 &&
        field_of(type, wanted - 1) != Field::kPriceOfR) {
      readings = {{last, 0}, {last + extra, 0}};
    }
    r->note(m, f[wanted].begin, end, field_of(type, wanted - 1), readings);
    f.resize(wanted);
  }
  return f.size() == wanted;
}

}  // namespace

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
  split(separator_of(r->plain, 1 + static_cast<size_t>(numbers_taken(guess)),
                     reading),
        reading, r);
  const char repaired_type = repair_type(r);
  if (repaired_type == 0 || (type != 0 && repaired_type != type) ||
      !repair_count(line, repaired_type, r)) {
    return false;
  }
  *repaired = std::string(1, repaired_type);
  for (size_t i = 1; i < r->fields.size(); ++i) {
    Piece& p = r->fields[i];
    const Field field = field_of(repaired_type, i);
    std::vector<Scale> scales = take_multiplier(line, &p);
    if (scales.empty()) undo_currency(line, &p, r);
    undo_spelled(line, field, &p, r);
    undo_fraction(line, field, &p, r);
    std::vector<Mistake> undone;
    std::vector<NumberReading> readings;
    // Beside a currency sign or code, the number is written as a locale
    // writes it: a lone point may group thousands ("$1.234" in Chile).
    const size_t from = r->fields[i - 1].end;
    const size_t to =
        i + 1 < r->fields.size() ? r->fields[i + 1].begin : line.size();
    const bool world = std::any_of(
        r->applied.begin(), r->applied.end(), [from, to](const Applied& a) {
          return a.mistake == kCurrency && a.begin >= from && a.end <= to;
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
