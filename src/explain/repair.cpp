#include "repair.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "characters.h"
#include "number_data.h"
#include "number_text.h"

namespace {

// A sign read as the decimal point, until the number around it is
// repaired: no repair takes it for a thousands separator.
constexpr char kSignPoint = '\x01';

bool all_letters(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
  });
}

// Writes c at the end of r->plain as the ASCII character it stands for,
// noting the mistake that shows, or nothing for a character that goes;
// before is the byte in front of it, a space at the line's start, and
// behind the bytes behind it.
// Other characters stay as they are, and keep the repair from reading.
void add_plain(char32_t c, size_t begin, size_t end, int before,
               std::string_view behind, Reading reading, Repair* r) {
  const int after =
      behind.empty() ? ' ' : static_cast<unsigned char>(behind[0]);
  const bool between_digits = is_digit(before) && is_digit(after);
  // A digit on one side, and no letter on either.
  const bool beside_digits = (is_digit(before) || is_digit(after)) &&
                             std::isalpha(before) == 0 &&
                             std::isalpha(after) == 0;
  bool wide = false;
  const char32_t narrow = c >= 0x80 ? compatibility_of(c, &wide) : c;
  if (wide) {
    r->note(kFullWidth, begin, end);
    c = narrow;
  }
  const auto u = static_cast<UChar32>(c);
  const int8_t category = u_charType(u);
  Mistake m = kNoMistake;
  if (category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR ||
      c == 0x85) {
    m = kLineBreak;  // a line end that the reading does not take for one
  } else if (c >= 0x80 && is_shown_as_code(c)) {
    m = kInvisible;
  } else if (c >= 0x80 && category == U_SPACE_SEPARATOR) {
    m = kOtherSpace;
    c = ' ';
  } else if (c == U'\u00a2') {
    c = 'c';  // a cent sign, read as cents where the price is
  } else if ((c == '\'' || c == U'\u2019' || c == U'\u00b7') &&
             between_digits) {
    // Between digits an apostrophe or a raised dot separates thousands, or
    // stands for the decimal point: "1'500", "1'50", "1·50". As typed, the
    // locales' readings of the number say which.
    r->note(kApostropheBetweenDigits, begin, end);
    c = reading == Reading::kSignAsPoint ? kSignPoint : '\'';
  } else if (c == U'\u2019') {
    c = '\'';
  } else if (c != '\'' && u_hasBinaryProperty(u, UCHAR_QUOTATION_MARK)) {
    m = kQuotes;
    c = '"';
  } else if (category == U_CURRENCY_SYMBOL) {
    // Between digits a sign may stand for the decimal point: "1€50".
    m = kCurrency;
    if (between_digits) r->note(kSignBetweenDigits, begin, end);
    if (between_digits && reading == Reading::kSignAsPoint) {
      m = kNoMistake;
      c = kSignPoint;
    }
  } else if (c >= 0x80 && u_charDigitValue(u) >= 0) {
    m = kOtherDigits;
    c = U'0' + static_cast<char32_t>(u_charDigitValue(u));
  } else if (c >= 0x80 && u_hasBinaryProperty(u, UCHAR_DASH) &&
             is_digit(after) && !is_digit(before)) {
    m = kDash;
    c = '-';
  } else if (c == '|' && beside_digits) {
    // It may separate fields or stand for the digit 1: "S |00".
    r->note(kPipeBesideDigits, begin, end);
    if (reading == Reading::kPipeAsOne) c = '1';
  }
  if (m != kNoMistake) r->note(m, begin, end);
  if (m == kLineBreak || m == kInvisible || m == kCurrency) {
    // A character that goes belongs to the word it is glued to.
    if (!r->plain.empty() && !is_blank(r->plain.back())) {
      r->ends.back() = end;
    } else if (r->pending == std::string::npos) {
      r->pending = begin;
    }
    return;
  }
  // Any quote stays as '"', which splits no field and reads as nothing;
  // another character outside printable ASCII reads as no number.
  // A letter of another script stands as a letter: "Réception" is a word.
  if (m == kNoMistake && c >= 0x80 && u_hasBinaryProperty(u, UCHAR_ALPHABETIC))
    c = 'x';
  const bool plain = (c >= 0x20 && c < 0x7f) || c == '\t' || c == kSignPoint;
  r->plain += plain ? static_cast<char>(c) : '\x80';
  r->begins.push_back(std::min(begin, r->pending));
  r->ends.push_back(end);
  r->pending = std::string::npos;
}

// Returns how many characters of t stand in a field's text: all but
// currency symbols, blanks and those that a person does not see.
size_t letters(std::string_view t) {
  size_t kept = 0;
  for (size_t i = 0, length = 0; i < t.size(); i += length) {
    char32_t c = 0;
    length = std::max<size_t>(decode(t.substr(i), &c), 1);
    kept += u_charType(static_cast<UChar32>(c)) != U_CURRENCY_SYMBOL &&
            !is_shown_as_code(c) && !is_blank(static_cast<int>(c));
  }
  return kept;
}

// Whether t is a type letter on its own, which starts a transaction
// though some locale writes it as a currency sign or a multiplier.
bool lone_type(std::string_view t) { return t.size() == 1 && is_type(t[0]); }

// Returns text less the blanks at its ends.
std::string_view trimmed(std::string_view text) {
  const size_t a = text.find_first_not_of(kBlanks);
  return a == text.npos
             ? std::string_view()
             : text.substr(a, text.find_last_not_of(kBlanks) + 1 - a);
}

// Takes from p a multiplier that stands behind its digits in line ("2万",
// "1.5K", "2 Mio."), and returns what the world's locales read it as.
// A currency sign that is a multiplier too ("K") is read as one that
// multiplies by 1, by one locale.
std::vector<Scale> take_multiplier(std::string_view line, Piece* p) {
  const std::string_view raw = line.substr(p->begin, p->end - p->begin);
  const size_t last = raw.find_last_of("0123456789");
  if (last == raw.npos) return {};
  const std::string_view behind = trimmed(raw.substr(last + 1));
  // A type letter there starts a transaction instead: "1.50P 30".
  std::vector<Scale> scales = behind.empty() || lone_type(behind)
                                  ? std::vector<Scale>()
                                  : scales_of(behind);
  if (!scales.empty() && is_currency_sign(behind)) scales.push_back({0, 1});
  if (!scales.empty()) {
    p->text.resize(p->text.size() - std::min(p->text.size(), letters(behind)));
  }
  return scales;
}

// Multiplies p, a number read as readings of a multiplier say, and notes
// it: one value is written; two, or one that is not whole where a whole
// number is, are a question or no text.
void undo_multiplier(const std::vector<Scale>& scales, Field field, Piece* p,
                     Repair* r) {
  const bool whole = field != Field::kPriceOfR;
  r->note(kMultiplier, p->begin, p->end, field);
  std::vector<NumberReading> values;
  const std::string& t = p->text;
  const bool number =
      starts_number(t) &&
      t.find_first_not_of("0123456789.", sign_of(t)) == std::string::npos &&
      std::count(t.begin(), t.end(), '.') <= 1;
  for (const Scale& s : scales) {
    const std::string value = number ? scaled(t, s.power) : "";
    if (!value.empty() && !(whole && value.find('.') != value.npos) &&
        (values.empty() || values.back().text != value)) {
      values.push_back({value, s.locales});
    }
  }
  if (values.size() == 1) {
    p->text = values[0].text;
    return;
  }
  if (values.size() > 1) r->readings.assign(values.begin(), values.begin() + 2);
  p->text += "?";  // no value is certain: the repair does not read
}

// Reads a fraction sign glued behind p's digits ("1½") by its numeric
// value, where that is a decimal of three places at most, and notes it.
void undo_fraction(std::string_view line, Field field, Piece* p, Repair* r) {
  const std::string_view raw = line.substr(p->begin, p->end - p->begin);
  size_t start = raw.size();  // where the last character starts
  while (start > 0 && (raw[start - 1] & 0xc0) == 0x80) --start;
  if (start < 2 || start == raw.size() || !is_digit(raw[start - 2])) return;
  --start;
  char32_t c = 0;
  if (decode(raw.substr(start), &c) < 2) return;
  const double value = u_getNumericValue(static_cast<UChar32>(c));
  char decimal[16];
  std::snprintf(decimal, sizeof decimal, "%.3f", value);
  const std::string_view digits(p->text.data(),
                                p->text.empty() ? 0 : p->text.size() - 1);
  if (value <= 0 || value >= 1 || std::strtod(decimal, nullptr) != value ||
      !all_digits(digits)) {
    return;
  }
  std::string fraction(decimal + 1);  // ".500"
  fraction.erase(fraction.find_last_not_of('0') + 1);
  p->text = std::string(digits) + fraction;
  r->note(kFraction, p->begin + start, p->end, field);
}

// Reads p, where the line holds words of letters there, as a number
// spelled out in the languages of its script, and notes it.
void undo_spelled(std::string_view line, Field field, Piece* p, Repair* r) {
  const std::vector<NumberReading> values =
      spelled_readings(line.substr(p->begin, p->end - p->begin));
  if (values.empty()) return;
  r->note(kNumberWord, p->begin, p->end, field);
  if (values.size() == 1) {
    p->text = values[0].text;
    return;
  }
  r->readings.assign(values.begin(), values.begin() + 2);
}

// Takes from p a currency sign or code that stands, glued or spaced, in
// front of its digits or behind them in line ("US$1,50", "1,50DA"), and
// notes it. A type letter behind the digits starts a transaction instead.
void undo_currency(std::string_view line, Piece* p, Repair* r) {
  const std::string_view raw = line.substr(p->begin, p->end - p->begin);
  const size_t first = raw.find_first_of("0123456789");
  const size_t last = raw.find_last_of("0123456789");
  if (first == raw.npos) return;
  const std::string_view in_front = trimmed(raw.substr(0, first));
  const std::string_view behind = trimmed(raw.substr(last + 1));
  // A sign of currency symbols alone went, and was noted, with them.
  if (!in_front.empty() && letters(in_front) > 0 &&
      is_currency_sign(in_front)) {
    r->note(kCurrency, p->begin, p->begin + first);
    p->text.erase(0, letters(in_front));
  } else if (letters(behind) > 0 && is_currency_sign(behind) &&
             !lone_type(behind)) {
    r->note(kCurrency, p->begin + last + 1, p->end);
    p->text.resize(p->text.size() - letters(behind));
  }
}

// Line repair: its fields, its type and their count.

// Returns, for each byte of plain, whether it is a ',' inside a number
// that some locale reads: with the digits and points up to the next
// comma on either side, "1,500" and "150,5" read, "150,1.50" does not.
std::vector<bool> commas_in_numbers(std::string_view plain) {
  std::vector<bool> inside(plain.size());
  const auto part = [plain](size_t k) {
    return k < plain.size() && (is_digit(plain[k]) || plain[k] == '.');
  };
  for (size_t i = 1; i + 1 < plain.size(); ++i) {
    if (plain[i] != ',' || !is_digit(plain[i - 1]) || !is_digit(plain[i + 1]))
      continue;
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
char separator_of(std::string_view plain, size_t needed) {
  bool quoted = false, comma = false, loose = false;
  size_t words = 0;
  const std::vector<bool> in_number = commas_in_numbers(plain);
  for (size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    quoted = quoted != (c == '"');
    if (quoted || c == '"') continue;
    if (c == ';' || c == '|') return c;
    if (c == ',' && !in_number[i]) {
      const auto blank = [plain](size_t k) {
        return k >= plain.size() || is_blank(plain[k]) || plain[k] == ',';
      };
      comma = true;
      // Next to white space, but not in front of a number: ",99".
      loose = loose || blank(i + 1) ||
              ((i == 0 || blank(i - 1)) && !is_digit(plain[i + 1]));
    }
    words += !is_blank(c) && (i == 0 || is_blank(plain[i - 1]));
  }
  return comma && (loose || words < needed) ? ',' : '\0';
}

// Splits r->plain into fields at white space and at separator, but not
// inside quotes, which go.
void split(char separator, Repair* r) {
  const std::string& plain = r->plain;
  Piece field{"", 0, 0, true};
  bool quoted = false, open = false;
  const std::vector<bool> in_number = commas_in_numbers(plain);
  for (size_t i = 0; i <= plain.size(); ++i) {
    const char c = i < plain.size() ? plain[i] : ' ';
    quoted = quoted != (c == '"');
    const bool separates = separator != '\0' && c == separator && !in_number[i];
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
    if (name == p.text.npos || name + 1 == p.text.size() ||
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
  const std::string rest = first.text.substr(1);
  // A word ("Sale", "receive"), not a type with a stray letter ("PR").
  const bool word = rest.size() > 1 && all_letters(rest);
  if (word) {
    r->note(kTypeWord, first.begin, first.end);
  } else if (first.text[0] != type) {
    r->note(kLowerType, first.begin, first.begin + 1);
  }
  if (rest == ":" || rest == "." || rest == ")") {
    r->note(kSeparator, first.begin + 1, first.end);  // "R:", "1)"
  } else if (!rest.empty() && !word) {
    f.insert(f.begin() + 1, Piece{rest, first.begin + 1, first.end, false});
  }
  f[0].text = std::string(1, type);
  return type;
}

// Brings the fields behind the type to the count that it takes: joins
// digits in groups of three that a space separates, and drops what stands
// behind the last number. Returns false if too few are left.
bool repair_count(std::string_view line, char type, Repair* r) {
  std::vector<Piece>& f = r->fields;
  const size_t wanted = 1 + static_cast<size_t>(numbers_taken(type));
  for (size_t i = 1; f.size() > wanted && i < f.size(); ++i) {
    // A currency code of its own, a sign between two numbers ("@", "x"),
    // or a number sign in front of one ("#", "no.").
    const bool before_number = i + 1 < f.size() && starts_number(f[i + 1].text);
    const std::string& t = f[i].text;
    const bool between =
        before_number && (t.find_first_not_of("@:=/*~") == std::string::npos ||
                          t == "x" || t == "X");
    const bool sign = before_number && is_number_sign(t);
    const bool currency =
        !lone_type(t) &&
        is_currency_sign(line.substr(f[i].begin, f[i].end - f[i].begin));
    if (!currency && !between && !sign) continue;
    // No digits join across it.
    if (i + 1 < f.size()) f[i + 1].spaced = false;
    r->note(sign      ? kNumberSign
            : between ? kSeparator
                      : kCurrency,
            f[i].begin, f[i].end, field_of(type, i));
    f.erase(f.begin() + static_cast<long>(i--));
  }
  // Numbers that a space separates are one where the locales read them so:
  // "1 500", "12 345 678,50". A number joined keeps its spaces to be read.
  std::string run;
  for (size_t i = 1, joined = 0; f.size() > wanted && i + 1 < f.size(); ++i) {
    const std::string& head = joined == i ? run : f[i].text;
    const std::string& next = f[i + 1].text;
    if (!f[i + 1].spaced || head.size() + next.size() > kNumberBytes ||
        readings_of(head + " " + next, false).empty()) {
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
  // A multiplier on its own behind a number belongs to it ("2 Mio."), and
  // a word behind a number in words ("one hundred"), but a type letter
  // starts a transaction.
  const auto raw = [line](const Piece& p) {
    return line.substr(p.begin, p.end - p.begin);
  };
  for (size_t i = 1; f.size() > wanted && i + 1 < f.size(); ++i) {
    const std::string_view next = raw(f[i + 1]);
    const bool scales = starts_number(f[i].text) && is_multiplier(next);
    const bool spelled =
        !spelled_readings(std::string(raw(f[i])) + " " + std::string(next))
             .empty();
    if ((!scales && !spelled) || lone_type(next)) {
      continue;
    }
    f[i].text += f[i + 1].text;
    f[i].end = f[i + 1].end;
    f.erase(f.begin() + static_cast<long>(i--) + 1);
  }
  // A type glued behind a number, with a number behind it, starts a second
  // transaction: "1.50P 30". The mistake's bytes are where the line breaks.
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
    r->note(m, f[wanted].begin, end, field_of(type, wanted - 1));
    f.resize(wanted);
  }
  return f.size() == wanted;
}

}  // namespace

bool to_plain(std::string_view line, Reading reading, Repair* r) {
  for (size_t i = 0, length = 0; i < line.size(); i += length) {
    char32_t c = 0;
    if ((length = decode(line.substr(i), &c)) == 0) return false;
    const int before = i > 0 ? static_cast<unsigned char>(line[i - 1]) : ' ';
    add_plain(c, i, i + length, before, line.substr(i + length), reading, r);
  }
  return true;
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
  split(separator_of(r->plain, 1 + static_cast<size_t>(numbers_taken(guess))),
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
    std::vector<Scale> scales = take_multiplier(line, &p);
    if (scales.empty()) undo_currency(line, &p, r);
    undo_spelled(line, field, &p, r);
    undo_fraction(line, field, &p, r);
    std::vector<Mistake> undone;
    // In front of a multiplier a number need not be whole: "1.5K".
    repair_number(&p.text, field != Field::kPriceOfR && scales.empty(), &undone,
                  &r->readings);
    if (!scales.empty()) undo_multiplier(scales, field, &p, r);
    std::replace(p.text.begin(), p.text.end(), kSignPoint, '.');
    const bool cents =
        std::find(undone.begin(), undone.end(), kCents) != undone.end();
    if (cents && reading == Reading::kCents) p.text = as_dollars(p.text);
    for (const Mistake m : undone) r->note(m, p.begin, p.end, field);
    *repaired += " " + p.text;
  }
  return true;
}
