#include "hint.h"

#include <unictype.h>
#include <uninorm.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "characters.h"
#include "number_text.h"

namespace {

// The mistakes that a repair undoes, in the order in which a message names
// them when several meet at the problem.
enum Mistake {
  kInvisible,
  kSecondTransaction,
  kLeadingBlank,
  kListMarker,
  kFieldNames,
  kTypeWord,
  kLowerType,
  kSeparator,
  kQuotes,
  kSpacedGroups,
  kCurrency,
  kFullWidth,
  kOtherDigits,
  kDash,
  kParentheses,
  kLetterDigit,
  kNumberWord,
  kAmbiguousComma,
  kGrouping,
  kDecimalComma,
  kExponent,
  kPointInWhole,
  kNotWhole,
  kExtraPoint,
  kUnit,
  kTooMany,
  kNote,
  kOtherSpace,
};

// What a message says of each mistake: its likely cause, and what to do
// where no text to write is offered. '@' stands for what the number is
// called, '^' for the type. Where the fix is not certain, no line with the
// mistake is offered text to write.
struct Words {
  const char* cause;
  const char* advice;
  bool certain;
};
const Words kWords[] = {
    {"an invisible character", "remove it", false},
    {"two transactions on one line", "start the second on a line of its own",
     false},
    {"white space in front of the type", "remove it", true},
    {"a line number, list marker or time stamp in front of the type",
     "remove it", true},
    {"field names in front of the values", "remove them", true},
    {"a type is one letter", "keep its first letter", true},
    {"types are upper case", "use 'R', 'S' or 'P'", true},
    {"the fields are separated by spaces", "use spaces between them", true},
    {"quotes around a field", "remove them", true},
    {"a space as a thousands separator", "remove it", true},
    {"a currency sign or code", "remove it", true},
    {"full-width characters", "use ASCII", true},
    {"digits of another script", "use the digits 0 to 9", true},
    {"a dash in place of the minus sign", "use '-'", true},
    {"a number in parentheses", "remove them, with '-' in front if below zero",
     true},
    {"a letter in place of a digit", "use the digits 0 and 1", true},
    {"a number in words", "use digits", true},
    {"a ',' that may separate thousands or decimals",
     "use '.' for the decimal point and no thousands separator", false},
    {"a thousands separator", "remove it", true},
    {"a decimal comma", "use '.'", true},
    {"a @ is written without an exponent", "give all its digits", true},
    {"a @ is a whole number", "remove the point", true},
    {"a @ is a whole number", "give it without a fraction", false},
    {"a second decimal point", "remove it", true},
    {"a unit or '%' behind the @", "remove it", true},
    {"a number too many for '^'", "remove it", false},
    {"a note behind the numbers", "remove it", true},
    {"a space that is not an ordinary space", "use an ordinary space", true},
};

// A mistake undone, the bytes of the line it was found in, the field whose
// words name it, and the number (1 or 2) it was undone in, else 0.
struct Applied {
  Mistake mistake;
  size_t begin, end;
  Field field;
  size_t number;
};

// A field of the repaired line, and the bytes of the line it comes from.
struct Piece {
  std::u32string text;
  size_t begin = 0, end = 0;
  bool spaced = false;  // only white space stands in front of it
};

struct Repair {
  std::vector<Piece> fields;
  std::vector<Applied> applied;
  void note(Mistake m, size_t begin, size_t end, Field f = Field::kNone,
            size_t number = 0) {
    applied.push_back({m, begin, end, f, number});
  }
};

struct Char {
  char32_t c;
  size_t begin, end;
};

bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char32_t c) { return c < 0x80 && std::isalpha(c); }
bool is_sign(char32_t c) { return c == '-' || c == '+'; }
bool is_currency(char32_t c) {
  return uc_is_general_category(c, UC_CURRENCY_SYMBOL);
}
bool is_invisible(char32_t c) {
  return c >= 0x80 && (uc_is_general_category(c, UC_FORMAT) ||
                       uc_is_property_default_ignorable_code_point(c));
}
bool is_gap(char32_t c) {
  return is_blank(static_cast<int>(c)) ||
         uc_is_general_category(c, UC_SPACE_SEPARATOR);
}
// An apostrophe is rather a Swiss thousands separator.
bool is_quote(char32_t c) {
  return c != '\'' && c != U'\u2019' && uc_is_property_quotation_mark(c);
}
bool all_of(std::u32string_view t, bool (*test)(char32_t)) {
  return !t.empty() && std::all_of(t.begin(), t.end(), test);
}
size_t sign_of(std::u32string_view t) { return !t.empty() && is_sign(t[0]); }
// Whether t starts as a number does: a digit, or a sign or point and one.
bool starts_number(std::u32string_view t) {
  const size_t i = sign_of(t) + (t.size() > sign_of(t) && t[sign_of(t)] == '.');
  return i < t.size() && is_ascii_digit(t[i]);
}
bool is_type(char32_t c) { return c == 'R' || c == 'S' || c == 'P'; }
char32_t upper(char32_t c) { return c < 0x80 ? std::toupper(c) : c; }
std::u32string lower(std::u32string t) {
  for (char32_t& c : t) c = c < 0x80 ? std::tolower(c) : c;
  return t;
}
bool is_currency_code(std::u32string_view t) {
  static const std::u32string_view kCodes =
      U"USD EUR GBP JPY CHF CAD AUD NZD CNY INR SEK NOK DKK PLN CZK HUF ";
  return t.size() == 3 && all_of(t, is_ascii_letter) &&
         kCodes.find(std::u32string(t) + U" ") % 4 == 0;
}

// Number repair: each undoes one mistake in the text of a number, a whole
// number if whole, and returns whether it applied. Those that repair
// nothing find a mistake without a certain fix.
bool undo_full_width(std::u32string* t, bool) {
  bool applied = false;
  for (char32_t& c : *t) {
    int tag = 0;
    ucs4_t parts[UC_DECOMPOSITION_MAX_LENGTH];
    if (c >= 0x80 && uc_decomposition(c, &tag, parts) == 1 &&
        tag == UC_DECOMP_WIDE) {
      c = parts[0];
      applied = true;
    }
  }
  return applied;
}
bool undo_other_digits(std::u32string* t, bool) {
  bool applied = false;
  for (char32_t& c : *t) {
    if (c >= 0x80 && uc_decimal_value(c) >= 0) {
      c = U'0' + uc_decimal_value(c);
      applied = true;
    }
  }
  return applied;
}
bool undo_dash(std::u32string* t, bool) {
  const bool applied =
      !t->empty() && (*t)[0] >= 0x80 && uc_is_property_dash((*t)[0]);
  if (applied) (*t)[0] = '-';
  return applied;
}
bool undo_parentheses(std::u32string* t, bool) {
  if (t->size() < 3 || t->front() != '(' || t->back() != ')') return false;
  *t = U"-" + t->substr(1, t->size() - 2);
  return true;
}
bool undo_currency(std::u32string* t, bool) {
  const size_t before = t->size();
  for (size_t s = sign_of(*t); t->size() > s;) {
    const size_t length = is_currency((*t)[s])                ? 1
                          : is_currency_code(t->substr(s, 3)) ? 3
                                                              : 0;
    if (length == 0) break;
    t->erase(s, length);
  }
  while (!t->empty() && is_currency(t->back())) t->pop_back();
  if (t->size() > 3 && is_currency_code(t->substr(t->size() - 3))) {
    t->resize(t->size() - 3);
  }
  return t->size() < before;
}
bool undo_letter_digits(std::u32string* t, bool) {
  const std::u32string_view kLetters = U"lIOo";
  const auto fits = [&](char32_t c) {
    return is_ascii_digit(c) || c == '.' || c == ',' ||
           kLetters.find(c) != kLetters.npos;
  };
  const std::u32string_view rest = std::u32string_view(*t).substr(sign_of(*t));
  if (rest.empty() || !std::all_of(rest.begin(), rest.end(), fits) ||
      std::none_of(rest.begin(), rest.end(), is_ascii_digit) ||
      rest.find_first_of(kLetters) == rest.npos) {
    return false;
  }
  for (char32_t& c : *t)
    c = c == 'l' || c == 'I' ? '1' : c == 'O' || c == 'o' ? '0' : c;
  return true;
}
bool undo_number_word(std::u32string* t, bool) {
  static const char32_t* const kNames[] = {
      U"zero",  U"one",   U"two",  U"three", U"four",   U"five",  U"six",
      U"seven", U"eight", U"nine", U"ten",   U"eleven", U"twelve"};
  for (int value = 0; value <= 12; ++value) {
    if (lower(*t) != kNames[value]) continue;
    *t = value < 10 ? std::u32string(1, U'0' + value)
                    : U"1" + std::u32string(1, U'0' + value - 10);
    return true;
  }
  return false;
}
// A unit is a short word: "pcs", "kg", "%".
constexpr size_t kUnitLetters = 8;

bool undo_unit(std::u32string* t, bool) {
  size_t end = t->size();
  while (end > 0 && (is_ascii_letter((*t)[end - 1]) || (*t)[end - 1] == '%')) {
    --end;
  }
  if (end == t->size() || end == 0 || t->size() - end > kUnitLetters ||
      !is_ascii_digit((*t)[end - 1])) {
    return false;
  }
  t->resize(end);
  return true;
}
bool undo_exponent(std::u32string* t, bool whole) {
  const size_t e = t->find_first_of(U"eE");
  if (!whole || e == t->npos || e == sign_of(*t) || e + 2 != t->size() ||
      !is_ascii_digit(t->back()) ||
      !all_of(t->substr(sign_of(*t), e - sign_of(*t)), is_ascii_digit)) {
    return false;
  }
  *t = t->substr(0, e) + std::u32string(t->back() - '0', '0');
  return true;
}
// The groups of digits that g separates at the start of t, behind its sign:
// their lengths, and where they end.
std::vector<size_t> groups(std::u32string_view t, char32_t g, size_t* end) {
  std::vector<size_t> lengths(1, 0);
  for (*end = sign_of(t); *end < t.size(); ++*end) {
    if (t[*end] == g) {
      lengths.push_back(0);
    } else if (is_ascii_digit(t[*end])) {
      ++lengths.back();
    } else {
      break;
    }
  }
  return lengths;
}
// Whether t is "1,500" in a price: a comma for thousands or for decimals.
bool is_ambiguous_comma(std::u32string* t, bool whole) {
  size_t end = 0;
  const std::vector<size_t> lengths = groups(*t, ',', &end);
  return !whole && end == t->size() && lengths.size() == 2 && lengths[0] >= 1 &&
         lengths[0] <= 3 && lengths[1] == 3;
}
bool undo_grouping(std::u32string* t, bool whole) {
  if (is_ambiguous_comma(t, whole)) return false;
  for (const char32_t g : {U',', U'.', U'\'', U'\u2019'}) {
    size_t end = 0;
    const std::vector<size_t> n = groups(*t, g, &end);
    const size_t last = n.size() - 1;
    const bool western =
        last > 0 && n[0] >= 1 && n[0] <= 3 &&
        std::all_of(n.begin() + 1, n.end(), [](size_t k) { return k == 3; });
    const bool indian = g == ',' && last > 1 && n[0] >= 1 && n[0] <= 2 &&
                        n[last] == 3 &&
                        std::all_of(n.begin() + 1, n.end() - 1,
                                    [](size_t k) { return k == 2; });
    const std::u32string rest = t->substr(end);
    const bool fraction = rest.size() > 1 &&
                          (rest[0] == '.' || rest[0] == ',') && rest[0] != g &&
                          all_of(rest.substr(1), is_ascii_digit);
    // A point behind a whole number goes with its separators: "1,500.".
    const bool point = whole && rest == U".";
    if ((!western && !indian) || (!rest.empty() && !fraction && !point))
      continue;
    std::u32string digits = t->substr(0, end);
    digits.erase(std::remove(digits.begin(), digits.end(), g), digits.end());
    *t = digits + (fraction ? U"." + rest.substr(1) : U"");
    return true;
  }
  return false;
}
bool undo_decimal_comma(std::u32string* t, bool whole) {
  const size_t comma = t->find(',');
  if (whole || comma == t->npos ||
      t->find_first_of(U".,", comma + 1) != t->npos || comma == sign_of(*t) ||
      comma + 1 == t->size()) {
    return false;
  }
  (*t)[comma] = '.';
  return true;
}
bool undo_point_in_whole(std::u32string* t, bool whole) {
  const size_t point = t->find('.');
  if (!whole || point == t->npos || point == sign_of(*t) ||
      t->find_first_not_of('0', point + 1) != t->npos) {
    return false;
  }
  t->resize(point);
  return true;
}
bool is_not_whole(std::u32string* t, bool whole) {
  return whole && starts_number(*t) && t->find_first_of(U".,") != t->npos;
}
bool undo_extra_point(std::u32string* t, bool whole) {
  if (!whole && t->size() > 1 && t->back() == '.' &&
      t->find('.') < t->size() - 1) {
    t->pop_back();  // "1.50."
    return true;
  }
  const size_t points = t->find(U"..");
  if (whole || points == t->npos) return false;
  t->erase(points, t->find_first_not_of('.', points) - points - 1);
  return true;
}

const struct {
  Mistake mistake;
  bool (*undo)(std::u32string* t, bool whole);
} kNumberRepairs[] = {
    {kFullWidth, undo_full_width},
    {kOtherDigits, undo_other_digits},
    {kDash, undo_dash},
    {kParentheses, undo_parentheses},
    {kCurrency, undo_currency},
    {kLetterDigit, undo_letter_digits},
    {kNumberWord, undo_number_word},
    {kUnit, undo_unit},
    {kExponent, undo_exponent},
    {kAmbiguousComma, is_ambiguous_comma},
    {kGrouping, undo_grouping},
    {kDecimalComma, undo_decimal_comma},
    {kPointInWhole, undo_point_in_whole},
    {kNotWhole, is_not_whole},
    {kExtraPoint, undo_extra_point},
};

// Line repair: the field separator of a line, its fields, its type.

// Whether the ',' at cs[i] groups digits: a digit in front, three behind.
bool groups_digits(const std::vector<Char>& cs, size_t i) {
  const auto digit = [&cs](size_t k) {
    return k < cs.size() && is_ascii_digit(cs[k].c);
  };
  return i > 0 && digit(i - 1) && digit(i + 1) && digit(i + 2) &&
         digit(i + 3) && !digit(i + 4);
}

// The character that separates the fields besides white space: ';' or '|'
// wherever one stands outside quotes, else ',' where one stands next to
// white space or too few fields stand between the white space; else none.
char32_t separator_of(const std::vector<Char>& cs, size_t needed) {
  bool quoted = false, comma = false, loose = false, in_word = false;
  size_t words = 0;
  for (size_t i = 0; i < cs.size(); ++i) {
    const char32_t c = cs[i].c;
    if (is_quote(c)) quoted = !quoted;
    if (quoted || is_quote(c)) continue;
    if (c == ';' || c == '|') return c;
    if (c == ',' && !groups_digits(cs, i)) {
      comma = true;
      loose = loose || i == 0 || i + 1 == cs.size() || is_gap(cs[i - 1].c) ||
              is_gap(cs[i + 1].c) || cs[i + 1].c == ',';
    }
    words += !is_gap(c) && !in_word;
    in_word = !is_gap(c);
  }
  return comma && (loose || words < needed) ? U',' : 0;
}

// Splits the characters of a line into fields, at white space and at the
// separator, but not inside quotes, which go.
void split(const std::vector<Char>& cs, char32_t separator, Repair* r) {
  Piece field;
  bool quoted = false, separated = false;
  for (size_t i = 0; i <= cs.size(); ++i) {
    const bool at_end = i == cs.size();
    const Char ch = at_end ? Char{0, 0, 0} : cs[i];
    if (!at_end && is_invisible(ch.c)) {
      r->note(kInvisible, ch.begin, ch.end);
      continue;
    }
    if (!at_end && is_quote(ch.c)) {
      quoted = !quoted;
      r->note(kQuotes, ch.begin, ch.end);
    }
    const bool splits =
        at_end || (!quoted && (is_gap(ch.c) ||
                               (ch.c == separator && !groups_digits(cs, i))));
    if (splits) {
      if (!field.text.empty()) {
        r->fields.push_back(field);
        separated = false;
      }
      field = Piece();
      if (!at_end && ch.c == separator) {
        r->note(kSeparator, ch.begin, ch.end);
        separated = true;
      } else if (!at_end && ch.c >= 0x80) {
        r->note(kOtherSpace, ch.begin, ch.end);
      }
      continue;
    }
    if (field.end == 0) {
      field.begin = ch.begin;
      field.spaced = !separated;
    }
    if (!is_quote(ch.c)) field.text += ch.c;
    field.end = ch.end;
  }
}

// Whether t stands in front of a type as a line number, a list marker
// ("-", "*", "1.") or a time stamp ("[10:42]", "2026-12-16").
bool is_marker(std::u32string_view t) {
  if (t == U"-" || t == U"*" || t == U"+" || t == U"\u2022") return true;
  return std::all_of(t.begin(), t.end(),
                     [](char32_t c) {
                       return is_ascii_digit(c) ||
                              std::u32string_view(U"[]():./-T").find(c) !=
                                  std::u32string_view::npos;
                     }) &&
         std::any_of(t.begin(), t.end(), is_ascii_digit);
}

// Undoes what stands in front of the type and field names, and makes the
// first field the type: one upper-case letter, split from a number glued to
// it. Returns the type, or 0 if the line has none.
char32_t repair_type(Repair* r) {
  std::vector<Piece>& f = r->fields;
  while (f.size() > 1 && is_marker(f[0].text) && is_type(upper(f[1].text[0]))) {
    r->note(kListMarker, f[0].begin, f[1].begin);
    f.erase(f.begin());
  }
  for (Piece& p : f) {
    const size_t name = p.text.find_first_of(U"=:");
    if (name != p.text.npos && name > 0 && name + 1 < p.text.size() &&
        all_of(std::u32string_view(p.text).substr(0, name), is_ascii_letter)) {
      r->note(kFieldNames, p.begin, p.end);
      p.text.erase(0, name + 1);
    }
  }
  if (!f.empty() && undo_full_width(&f[0].text, false)) {
    r->note(kFullWidth, f[0].begin, f[0].end);
  }
  if (f.empty() || !is_type(upper(f[0].text[0]))) return 0;
  Piece& first = f[0];
  const char32_t type = upper(first.text[0]);
  const std::u32string rest = first.text.substr(1);
  // A word ("Sale", "receive"), not a type with a stray letter ("PR").
  const bool word = rest.size() > 1 && all_of(rest, is_ascii_letter);
  if (word) {
    r->note(kTypeWord, first.begin, first.end);
  } else if (first.text[0] != type) {
    r->note(kLowerType, first.begin, first.begin + 1);
  }
  if (!rest.empty() && !word) {
    f.insert(f.begin() + 1, Piece{rest, first.begin + 1, first.end, false});
  }
  f[0].text = std::u32string(1, type);
  return type;
}

// The field that a number of a transaction of type is read into: the
// first or second.
Field field_of(char32_t type, size_t number) {
  if (type == 'R') return number == 1 ? Field::kQuantityOfR : Field::kPriceOfR;
  return type == 'S' ? Field::kQuantityOfS : Field::kDiscountOfP;
}

// Brings the fields behind the type to the count that it takes: drops a
// lone currency, joins digits in groups of three that a space separates,
// and drops what stands behind the last number. Returns false if too few
// are left.
bool repair_count(char32_t type, Repair* r) {
  std::vector<Piece>& f = r->fields;
  const size_t wanted = 1 + static_cast<size_t>(numbers_taken(type));
  for (size_t i = 1; i < f.size();) {
    const bool currency =
        all_of(f[i].text, is_currency) || is_currency_code(f[i].text);
    if (!currency || f.size() <= 2) {
      ++i;
      continue;
    }
    r->note(kCurrency, f[i].begin, f[i].end,
            field_of(type, std::min(i, wanted - 1)));
    f.erase(f.begin() + static_cast<long>(i));
  }
  for (size_t i = 1; f.size() > wanted && i + 1 < f.size();) {
    const std::u32string& head = f[i].text;
    const std::u32string_view next = f[i + 1].text;
    if (!f[i + 1].spaced || head.size() - sign_of(head) > 3 ||
        !all_of(std::u32string_view(head).substr(sign_of(head)),
                is_ascii_digit) ||
        next.size() < 3 || !all_of(next.substr(0, 3), is_ascii_digit) ||
        (next.size() > 3 && next[3] != '.' && next[3] != ',')) {
      ++i;
      continue;
    }
    r->note(kSpacedGroups, f[i].end, f[i + 1].end);
    f[i].text += next;
    f[i].end = f[i + 1].end;
    f.erase(f.begin() + static_cast<long>(i) + 1);
  }
  if (f.size() > wanted) {
    const std::u32string& extra = f[wanted].text;
    Mistake m = kNote;
    if (is_type(extra[0]) &&
        (extra.size() == 1 || starts_number(extra.substr(1)))) {
      m = kSecondTransaction;
    } else if (starts_number(extra)) {
      m = kTooMany;
    } else if (f.size() == wanted + 1 && extra.size() <= kUnitLetters &&
               (extra == U"%" || all_of(extra, is_ascii_letter))) {
      m = kUnit;
    }
    r->note(m, f[wanted].begin, f.back().end, field_of(type, wanted - 1));
    f.resize(wanted);
  }
  return f.size() == wanted;
}

// Repairs line, the text of a transaction of type (0 if unknown), as a
// whole. Returns false if it is not UTF-8 or keeps too few numbers.
bool repair(std::string_view line, char type, Repair* r, std::string* out) {
  std::vector<Char> cs;
  for (size_t i = 0; i < line.size();) {
    char32_t c = 0;
    const size_t length = decode(line.substr(i), &c);
    if (length == 0) return false;
    cs.push_back({c, i, i + length});
    i += length;
  }
  size_t blanks = 0;
  while (blanks < cs.size() && is_blank(static_cast<int>(cs[blanks].c)))
    ++blanks;
  if (blanks > 0 && blanks < cs.size())
    r->note(kLeadingBlank, 0, cs[blanks].begin);
  const char32_t guess = type != 0            ? type
                         : blanks < cs.size() ? upper(cs[blanks].c)
                                              : 0;
  split(cs, separator_of(cs, 1 + static_cast<size_t>(numbers_taken(guess))), r);
  const char32_t repaired = repair_type(r);
  if (repaired == 0 || (type != 0 && repaired != static_cast<char32_t>(type)) ||
      !repair_count(repaired, r)) {
    return false;
  }
  std::string text(1, static_cast<char>(repaired));
  for (size_t i = 1; i < r->fields.size(); ++i) {
    Piece& p = r->fields[i];
    const Field field = field_of(repaired, i);
    for (const auto& step : kNumberRepairs) {
      if (step.undo(&p.text, field != Field::kPriceOfR)) {
        r->note(step.mistake, p.begin, p.end, field, i);
      }
    }
    text += ' ';
    for (const char32_t c : p.text) {
      if (c >= 0x80) return false;
      text += static_cast<char>(c);
    }
  }
  *out = text;
  return reads_as_transaction(text);
}

// The words of a mistake for a number in field, or the problem's field.
std::string fill(const char* said, Field field) {
  const FieldWords w = words(field);
  std::string text;
  for (const char* c = said; *c != '\0'; ++c) {
    if (*c == '@') {
      text += w.noun;
    } else if (*c == '^') {
      text += w.type;
    } else {
      text += *c;
    }
  }
  return text;
}

// At most this many bytes of text to write are offered.
constexpr size_t kWrittenBytes = 40;

// The hint that a repair of spot's line gives, if it undid a mistake at
// the problem's bytes, from at to end.
std::string repair_hint(const Spot& spot, size_t at, size_t end) {
  Repair r;
  std::string repaired;
  const bool reads = repair(spot.line, spot.type, &r, &repaired);
  const Applied* named = nullptr;
  bool certain = reads;
  for (const Applied& a : r.applied) {
    certain = certain && kWords[a.mistake].certain;
    if (a.begin < end && a.end > at &&
        (named == nullptr || a.mistake < named->mistake)) {
      named = &a;
    }
  }
  if (named == nullptr) return "";
  const Words& w = kWords[named->mistake];
  const Field field = named->field != Field::kNone ? named->field : spot.field;
  std::string fix = repaired;
  // A repair within one number is offered as that number alone.
  const auto in_named = [named](const Applied& a) {
    return a.number == named->number;
  };
  if (named->number > 0 &&
      std::all_of(r.applied.begin(), r.applied.end(), in_named)) {
    size_t start = 0;
    for (size_t k = named->number; k > 0; --k) {
      start = repaired.find(' ', start) + 1;
    }
    fix = repaired.substr(start, repaired.find(' ', start) - start);
  }
  if (!certain || !w.certain || fix.size() > kWrittenBytes) {
    return fill(w.cause, field) + ": " + w.advice;
  }
  return fill(w.cause, field) + ": write " + fix;
}

// Whole-file and whole-line causes.

bool starts_with(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// Whether text holds two ASCII characters in a row as UTF-16 or UTF-32
// stores them: each beside one or three NULs ("R\0 \0").
bool has_wide_text(std::string_view text) {
  for (const size_t nuls : {1, 3}) {
    const size_t unit = nuls + 1;
    for (size_t i = 0; i + 2 * unit <= text.size(); ++i) {
      const auto printable = [&text](size_t k) {
        return text[k] >= 0x20 && text[k] < 0x7f;
      };
      if (printable(i) && printable(i + unit) &&
          text.substr(i + 1, nuls) == std::string(nuls, '\0') &&
          text.substr(i + unit + 1, nuls) == std::string(nuls, '\0')) {
        return true;
      }
    }
  }
  return false;
}

bool is_utf8(std::string_view text) {
  for (size_t length = 0; !text.empty(); text.remove_prefix(length)) {
    char32_t c = 0;
    if ((length = decode(text, &c)) == 0) return false;
  }
  return true;
}

// The first word of a line, in lower case.
std::string first_word(std::string_view line) {
  std::string word(line.substr(0, line.find_first_of(" \t,;")));
  for (char& c : word) c = static_cast<char>(std::tolower(c));
  return word;
}

bool one_of(const std::string& word, std::string_view list) {
  return !word.empty() && word.find('|') == word.npos &&
         list.find("|" + word + "|") != list.npos;
}

const struct {
  bool whole_file;
  bool (*fits)(const Spot& s);
  const char* words;
} kRows[] = {
    {false,
     [](const Spot& s) {
       return s.starts_file && starts_with(s.line, "\xef\xbb\xbf");
     },
     "a byte-order mark: save the file without it"},
    {true,
     [](const Spot& s) {
       return s.starts_file && (starts_with(s.line, "PK\x03\x04") ||
                                starts_with(s.line, "\xd0\xcf\x11\xe0"));
     },
     "this is a spreadsheet or other binary file, not text: save it as plain "
     "text"},
    {true,
     [](const Spot& s) {
       return starts_with(s.line, "\xff\xfe") ||
              starts_with(s.line, "\xfe\xff") || has_wide_text(s.line);
     },
     "this file is in UTF-16 or UTF-32: save it as UTF-8"},
    {false, [](const Spot& s) { return !is_utf8(s.line); },
     "not UTF-8 text: save the file as UTF-8"},
    {true,
     [](const Spot& s) {
       const size_t first = s.line.find_first_not_of(" \t");
       const char c = first < s.line.size() ? s.line[first] : '\0';
       const char next = first + 1 < s.line.size() ? s.line[first + 1] : '\0';
       return s.starts_file &&
              (c == '{' ||
               (c == '[' && std::string_view("{[\" ").find(next) !=
                                std::string_view::npos) ||
               (c == '<' &&
                (std::isalpha(next) || next == '?' || next == '!')));
     },
     "this is a JSON, XML or HTML file: save the transactions as plain text, "
     "one a line"},
    {false,
     [](const Spot& s) {
       return s.problem == Problem::kUnknownType &&
              one_of(first_word(s.line), "|end|eof|stop|done|quit|exit|.|");
     },
     "to end the transactions, start a line with a space"},
    {false,
     [](const Spot& s) {
       return s.starts_file && s.line.size() > 1 && std::isalpha(s.line[0]) &&
              std::isalpha(s.line[1]) &&
              s.line.find_first_of("0123456789") == s.line.npos;
     },
     "a header row: remove this line, the file has none"},
    {false,
     [](const Spot& s) {
       return one_of(first_word(s.line), "|total|totals|sum|subtotal|");
     },
     "a totals row: remove this line"},
    {false,
     [](const Spot& s) {
       return s.line.empty() && s.problem == Problem::kUnknownType;
     },
     "an empty line: remove it"},
    {false,
     [](const Spot& s) { return s.at < s.line.size() && s.line[s.at] == '\r'; },
     "a file with CR-only line ends: save it with LF or CR LF line ends"},
    {false,
     [](const Spot& s) {
       return s.problem == Problem::kUnknownType &&
              (starts_with(s.line, "#") || starts_with(s.line, "//"));
     },
     "a comment: remove this line, the file has none"},
    {false,
     [](const Spot& s) {
       return starts_with(s.line, "```") || starts_with(s.line, "~~~");
     },
     "a Markdown code fence: remove this line"},
};

// The hint of a problem that no repair names.
std::string last_resort(const Spot& s) {
  const FieldWords w = words(s.field);
  const char c = s.at < s.line.size() ? s.line[s.at] : '\0';
  if (s.left_line || (s.problem == Problem::kNoNumber && s.found == 0)) {
    return std::string("the ") + w.noun + " is missing: '" + w.type +
           "' takes " + w.line_holds;
  }
  if (s.problem == Problem::kUnknownType && s.at == 0 &&
      starts_number(
          std::u32string(1, static_cast<unsigned char>(c)) +
          (s.line.size() > 1
               ? std::u32string(1, static_cast<unsigned char>(s.line[1]))
               : U"")) &&
      s.found <= 16) {
    return "a number where the type belongs: start the line with its type";
  }
  if (s.problem == Problem::kNoNumber &&
      std::isalpha(static_cast<unsigned char>(c))) {
    return std::string("a word where the ") + w.noun + " belongs: give the " +
           w.noun + " in digits";
  }
  if (s.problem == Problem::kTextAfterNumber) {
    return std::string("a ") + w.noun + " is a whole number";
  }
  return "";
}

// Where the word that the problem lies in starts, if the problem is in the
// middle of a word of letters ("Receive", the "EUR" of "3.10EUR").
size_t word_start(const Spot& s) {
  const auto letter = [&s](size_t i) {
    return i < s.line.size() &&
           std::isalpha(static_cast<unsigned char>(s.line[i]));
  };
  size_t start = s.at;
  while (letter(start) && start > 0 && letter(start - 1)) --start;
  size_t end = s.at;
  while (letter(end)) ++end;
  const bool whole_word =
      end == s.line.size() ||
      !std::isalnum(static_cast<unsigned char>(s.line[end]));
  return whole_word ? start : s.at;
}

}  // namespace

Hint hint_for(const Spot& spot) {
  Hint hint;
  hint.at = spot.left_line ? spot.at : word_start(spot);
  if (spot.line.size() > kRepairedBytes) return hint;
  if (!spot.left_line) {
    for (const auto& row : kRows) {
      if (!row.fits(spot)) continue;
      hint.text = row.words;
      hint.whole_file = row.whole_file;
      if (row.whole_file) hint.at = 0;
      return hint;
    }
    hint.text =
        repair_hint(spot, hint.at, spot.at + std::max<size_t>(spot.found, 1));
  }
  const bool terminator = spot.problem == Problem::kTextBehindTerminator;
  if (terminator && hint.text.find(": write ") == std::string::npos) {
    hint.text.clear();
  }
  if (hint.text.empty() && !terminator && hint.at == spot.at) {
    hint.text = last_resort(spot);
  }
  return hint;
}
