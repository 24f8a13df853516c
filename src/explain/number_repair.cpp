#include "number_repair.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "number_text.h"

namespace {

// Number repair: each undoes one mistake in the text of a number, a whole
// number if whole, and returns whether it applied. Those that repair
// nothing find a mistake that has no certain fix.
bool undo_parentheses(std::string* t, bool) {
  if (t->size() < 3 || t->front() != '(' || t->back() != ')') return false;
  *t = "-" + t->substr(1, t->size() - 2);
  return true;
}
// "5.-", "5,--": a price without cents.
bool undo_no_cents(std::string* t, bool) {
  const size_t mark = t->find_last_of(".,");
  if (mark == t->npos || mark == 0 || !is_digit((*t)[mark - 1]) ||
      mark + 1 == t->size() || t->find_first_not_of('-', mark + 1) != t->npos) {
    return false;
  }
  t->resize(mark);
  return true;
}
// Finds, and leaves, a price in cents: "50c", "50ct", "50¢".
bool is_cents(std::string* t, bool whole) {
  const size_t letters = t->find_last_not_of("cts");
  return !whole && letters != t->npos && letters + 1 < t->size() &&
         is_digit((*t)[letters]) && (*t)[letters + 1] == 'c';
}
bool undo_currency_code(std::string* t, bool) {
  const size_t s = sign_of(*t);
  if (t->size() > s + 3 && is_currency_code(t->substr(s, 3))) {
    t->erase(s, 3);
  } else if (t->size() > 3 && is_currency_code(t->substr(t->size() - 3))) {
    t->resize(t->size() - 3);
  } else {
    return false;
  }
  return true;
}
bool undo_letter_digits(std::string* t, bool) {
  const std::string_view rest = std::string_view(*t).substr(sign_of(*t));
  if (rest.find_first_not_of("0123456789.,lIOo") != rest.npos ||
      rest.find_first_of("0123456789") == rest.npos ||
      rest.find_first_of("lIOo") == rest.npos) {
    return false;
  }
  for (char& c : *t)
    c = c == 'l' || c == 'I' ? '1' : c == 'O' || c == 'o' ? '0' : c;
  return true;
}
bool undo_number_word(std::string* t, bool) {
  static const struct {
    const char* name;
    int value;
  } kNames[] = {
      {"zero", 0},    {"one", 1},      {"two", 2},      {"three", 3},
      {"four", 4},    {"five", 5},     {"six", 6},      {"seven", 7},
      {"eight", 8},   {"nine", 9},     {"ten", 10},     {"eleven", 11},
      {"twelve", 12}, {"twenty", 20},  {"thirty", 30},  {"forty", 40},
      {"fifty", 50},  {"sixty", 60},   {"seventy", 70}, {"eighty", 80},
      {"ninety", 90}, {"hundred", 100}};
  std::string word = *t;
  for (char& c : word)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& name : kNames) {
    if (word != name.name) continue;
    *t = std::to_string(name.value);
    return true;
  }
  return false;
}
}  // namespace

bool is_multiplier(std::string word) {
  for (char& c : word)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word == "k" || word == "m" || word == "mn" || word == "bn" ||
         word == "mio" || word == "thousand" || word == "million";
}

namespace {
bool undo_unit(std::string* t, bool) {
  std::string_view v = *t;
  if (v.size() > 1 && v.back() == '.') v.remove_suffix(1);  // "pcs."
  size_t end = v.find_last_not_of(
      "%ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  if (end == v.npos || end + 1 == v.size() ||
      v.size() - end - 1 > kUnitLetters ||
      is_multiplier(std::string(v.substr(end + 1)))) {
    return false;
  }
  if (end > 0 && v[end] == '/') --end;  // "1.50/unit"
  if (!is_digit(v[end])) return false;
  t->resize(end + 1);
  return true;
}

bool undo_number_sign(std::string* t, bool) {
  if (t->size() < 2 || (*t)[0] != '#' || !starts_number(t->substr(1))) {
    return false;
  }
  t->erase(0, 1);
  return true;
}
bool undo_exponent(std::string* t, bool whole) {
  const size_t e = t->find_first_of("eE");
  if (!whole || e == t->npos || e + 2 != t->size() || !is_digit(t->back()) ||
      !all_digits(std::string_view(*t).substr(sign_of(*t), e - sign_of(*t)))) {
    return false;
  }
  *t = t->substr(0, e) + std::string(t->back() - '0', '0');
  return true;
}
// The lengths of the groups of digits that g separates at the start of t,
// behind its sign, and where they end.
std::vector<size_t> groups(std::string_view t, char g, size_t* end) {
  std::vector<size_t> lengths(1, 0);
  for (*end = sign_of(t); *end < t.size(); ++*end) {
    if (t[*end] == g) {
      lengths.push_back(0);
    } else if (is_digit(t[*end])) {
      ++lengths.back();
    } else {
      break;
    }
  }
  return lengths;
}
// Whether t is "1,500" in a price: a comma for thousands or for decimals.
bool is_ambiguous_comma(std::string* t, bool whole) {
  size_t end = 0;
  const std::vector<size_t> n = groups(*t, ',', &end);
  return !whole && end == t->size() && n.size() == 2 && n[0] >= 1 &&
         n[0] <= 3 && n[1] == 3;
}
bool undo_grouping(std::string* t, bool whole) {
  if (is_ambiguous_comma(t, whole)) return false;
  for (const char g : {',', '.', '\''}) {
    size_t end = 0;
    const std::vector<size_t> n = groups(*t, g, &end);
    const auto all = [&n](size_t from, size_t to, size_t k) {
      return std::all_of(n.begin() + from, n.end() - to,
                         [k](size_t m) { return m == k; });
    };
    const size_t last = n.size() - 1;
    const bool western = last > 0 && n[0] >= 1 && n[0] <= 3 && all(1, 0, 3);
    const bool indian = g == ',' && last > 1 && n[0] >= 1 && n[0] <= 2 &&
                        n[last] == 3 && all(1, 1, 2);
    const std::string rest = t->substr(end);
    const bool fraction = rest.size() > 1 && rest[0] != g &&
                          (rest[0] == '.' || rest[0] == ',') &&
                          all_digits(std::string_view(rest).substr(1));
    // A point behind a whole number goes with its separators: "1,500.".
    if ((!western && !indian) ||
        (!rest.empty() && !fraction && !(whole && rest == "."))) {
      continue;
    }
    std::string digits = t->substr(0, end);
    digits.erase(std::remove(digits.begin(), digits.end(), g), digits.end());
    *t = digits + (fraction ? "." + rest.substr(1) : "");
    return true;
  }
  return false;
}
bool undo_decimal_comma(std::string* t, bool whole) {
  const size_t comma = t->find(',');
  // A comma in front of the digits stands for "0.": ",99".
  if (whole || comma == t->npos || is_ambiguous_comma(t, whole) ||
      t->find_first_of(".,", comma + 1) != t->npos || comma + 1 == t->size()) {
    return false;
  }
  (*t)[comma] = '.';
  if (comma == sign_of(*t)) t->insert(comma, "0");
  return true;
}
bool undo_point_in_whole(std::string* t, bool whole) {
  const size_t point = t->find('.');
  if (!whole || point == t->npos || point == sign_of(*t) ||
      t->find_first_not_of('0', point + 1) != t->npos) {
    return false;
  }
  t->resize(point);
  return true;
}
bool is_not_whole(std::string* t, bool whole) {
  return whole && starts_number(*t) && t->find_first_of(".,") != t->npos;
}
bool undo_extra_point(std::string* t, bool whole) {
  const size_t points = t->find("..");
  if (!whole && t->size() > 1 && t->back() == '.' &&
      t->find('.') + 1 < t->size()) {
    t->pop_back();  // "1.50."
  } else if (!whole && points != t->npos) {
    t->erase(points, t->find_first_not_of('.', points) - points - 1);
  } else {
    return false;
  }
  return true;
}

const struct {
  Mistake mistake;
  bool (*undo)(std::string* t, bool whole);
} kNumberRepairs[] = {
    {kNumberSign, undo_number_sign},
    {kParentheses, undo_parentheses},
    {kNoCents, undo_no_cents},
    {kCents, is_cents},
    {kCurrency, undo_currency_code},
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

}  // namespace

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), is_digit);
}

bool starts_number(std::string_view text) {
  const std::size_t i = sign_of(text) + (text.substr(sign_of(text), 1) == ".");
  return i < text.size() && is_digit(text[i]);
}

std::string as_dollars(std::string cents) {
  if (!all_digits(cents)) return cents;
  if (cents.size() < 3) cents.insert(0, 3 - cents.size(), '0');
  return cents.insert(cents.size() - 2, ".");
}

bool is_number_sign(std::string_view text) {
  for (const char* sign : {"#", "no.", "No.", "no", "No", "nr.", "Nr."}) {
    if (text == sign) return true;
  }
  return false;
}

bool is_currency_code(std::string_view text) {
  const std::string_view kCodes = "USD EUR GBP JPY CHF CAD AUD INR CNY SEK ";
  return text.size() == 3 && kCodes.find(std::string(text) + " ") % 4 == 0;
}

void repair_number(std::string* text, bool whole,
                   std::vector<Mistake>* undone) {
  for (const auto& step : kNumberRepairs) {
    if (step.undo(text, whole)) undone->push_back(step.mistake);
  }
}
