#include "number_repair.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "number_data.h"
#include "number_text.h"
#include "plain_text.h"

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
}  // namespace

bool is_multiplier(std::string_view word) { return !scales_of(word).empty(); }

namespace {
bool undo_unit(std::string* t, bool) {
  std::string_view v = *t;
  if (v.size() > 1 && v.back() == '.') v.remove_suffix(1);  // "pcs."
  size_t end = v.find_last_not_of(
      "%ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  if (end == v.npos || end + 1 == v.size() ||
      v.size() - end - 1 > kUnitLetters || is_multiplier(v.substr(end + 1))) {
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
// "%15", as some locales write a percentage.
bool undo_percent_in_front(std::string* t, bool) {
  if (t->size() < 2 || (*t)[0] != '%' || !starts_number(t->substr(1))) {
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
// Undoes the separators in t, '.', ',' and '\'', as ICU's locales read
// them: one value is written, with the mistakes that it undoes; two are
// kAmbiguousComma, and go to *readings unless it is null.
void undo_separators(std::string* t, bool whole, std::vector<Mistake>* undone,
                     std::vector<NumberReading>* readings, bool own_point) {
  // A point that no locale reads as a separator of thousands parts the
  // number: the digits in front are read as a whole number ("1'500٫5").
  const size_t point_read = t->find(kSignPoint);
  if (point_read != t->npos) {
    std::string front = t->substr(0, point_read);
    undo_separators(&front, true, undone, readings, own_point);
    *t = front + t->substr(point_read);
    return;
  }
  const size_t marks =
      static_cast<size_t>(std::count_if(t->begin(), t->end(), [](char c) {
        return c == '.' || c == ',' || c == '\'';
      }));
  // A lone decimal point is the file's own, unless own_point is unset,
  // and a mark behind all the digits is left to the steps below, but a
  // point behind a whole number goes with its separators ("1,500."), as
  // does one behind a number written as a locale writes it ("$1.234.").
  const bool point_behind =
      (whole || !own_point) && marks > 1 && t->back() == '.';
  const std::string_view text(t->data(), t->size() - point_behind);
  if (marks == 0 ||
      (marks == 1 && !whole && own_point && t->find('.') != t->npos) ||
      text.empty() || !is_digit(text.back()) ||
      !starts_number(text[0] == ',' ? "." + std::string(text.substr(1))
                                    : std::string(text))) {
    return;
  }
  const std::vector<NumberReading> found = readings_of(text, whole);
  if (found.size() == 2) {
    undone->push_back(kAmbiguousComma);
    if (readings != nullptr) *readings = found;
  }
  if (found.size() != 1) return;
  // The mark where the point now stands, or where the digits of a whole
  // number end, stood for the decimal point: a decimal comma, or a point
  // in a whole number. Any other mark that went separated thousands.
  const std::string& now = found[0].text;
  const size_t point = std::min(now.find('.'), now.size());
  size_t at = 0;
  for (size_t digits = 0; digits < point && at < text.size(); ++at) {
    digits += is_digit(text[at]) || text[at] == '-';
  }
  if (!is_digit(text[sign_of(text)])) at = sign_of(text);  // ",5" is 0.5
  const bool decimal = at < text.size();
  if (marks > (decimal ? 1u : 0u) + point_behind) {
    undone->push_back(kGrouping);
  }
  if (at < text.size() && text[at] == ',') undone->push_back(kDecimalComma);
  if (whole && decimal) undone->push_back(kPointInWhole);
  if (point_behind && !whole) undone->push_back(kExtraPoint);
  *t = now;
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
    {kPercentInFront, undo_percent_in_front},
    {kParentheses, undo_parentheses},
    {kNoCents, undo_no_cents},
    {kCents, is_cents},
    {kLetterDigit, undo_letter_digits},
    {kUnit, undo_unit},
    {kExponent, undo_exponent},
    {kGrouping, nullptr},  // the separators, read by the world's locales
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
  const size_t point = std::min(cents.find('.'), cents.size());
  std::string digits = cents.substr(0, point);
  const std::string fraction = cents.substr(std::min(point + 1, cents.size()));
  if (!all_digits(digits) || (point < cents.size() && !all_digits(fraction))) {
    return cents;
  }
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return digits.insert(digits.size() - 2, ".") + fraction;
}

bool is_number_sign(std::string_view text) {
  for (const char* sign : {"#", "no.", "No.", "no", "No", "nr.", "Nr."}) {
    if (text == sign) return true;
  }
  return false;
}

void repair_number(std::string* text, bool whole, std::vector<Mistake>* undone,
                   std::vector<NumberReading>* readings, bool own_point) {
  for (const auto& step : kNumberRepairs) {
    if (step.undo == nullptr) {
      undo_separators(text, whole, undone, readings, own_point);
      // Two readings are a question that the steps below cannot settle.
      if (!undone->empty() && undone->back() == kAmbiguousComma) return;
    } else if (step.undo(text, whole)) {
      undone->push_back(step.mistake);
    }
  }
}
