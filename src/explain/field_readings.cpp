#include "field_readings.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "characters.h"
#include "number_repair.h"
#include "number_text.h"

namespace {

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

}  // namespace

bool lone_type(std::string_view t) { return t.size() == 1 && is_type(t[0]); }

std::vector<Scale> take_multiplier(std::string_view line, Piece* p) {
  const std::string_view raw = line.substr(p->begin, p->end - p->begin);
  const size_t end = digits_end(raw);
  if (end == 0) return {};
  const std::string_view behind = trim_blanks(raw.substr(end));
  // A type letter there starts a transaction instead: "1.50P 30".
  std::vector<Scale> scales = behind.empty() || lone_type(behind)
                                  ? std::vector<Scale>()
                                  : scales_of(behind);
  // As a sign it leaves the number as written, first where as many
  // locales read it so: "2,50 L" is 2.50 leu before 2.50 lakh.
  if (!scales.empty() && is_currency_sign(behind)) {
    scales.insert(std::find_if(scales.begin(), scales.end(),
                               [](const Scale& s) { return s.locales <= 1; }),
                  {0, 1});
  }
  if (!scales.empty()) {
    p->text.resize(p->text.size() - std::min(p->text.size(), letters(behind)));
  }
  return scales;
}

void undo_multiplier(const std::vector<Scale>& scales, Field field, Piece* p,
                     Repair* r) {
  const bool whole = field != Field::kPriceOfR;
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
  // One value is written; else none is certain, and the repair does not
  // read.
  p->text = values.size() == 1 ? values[0].text : p->text + "?";
  if (values.size() != 2) values.clear();
  r->note(kMultiplier, p->begin, p->end, field, values);
}

double fraction_of(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == text.npos || !all_digits(text.substr(0, slash)) ||
      !all_digits(text.substr(slash + 1))) {
    return 0;
  }
  return std::strtod(std::string(text.substr(0, slash)).c_str(), nullptr) /
         std::strtod(std::string(text.substr(slash + 1)).c_str(), nullptr);
}

std::string decimals_of(double value) {
  char decimal[16];
  std::snprintf(decimal, sizeof decimal, "%.3f", value);
  if (!(value > 0 && value < 1) || std::strtod(decimal, nullptr) != value) {
    return "";
  }
  std::string fraction(decimal + 1);  // ".500"
  return fraction.erase(fraction.find_last_not_of('0') + 1);
}

void undo_fraction(std::string_view line, Field field, Piece* p, Repair* r) {
  const std::string_view raw = line.substr(p->begin, p->end - p->begin);
  const size_t space = p->text.find(' ');
  std::string_view whole = std::string_view(p->text).substr(0, space);
  size_t start = raw.size();  // where the fraction starts in raw
  double value = 0;
  if (space != p->text.npos) {
    // A whole number and a fraction that a space separates: "1 1/2".
    value = fraction_of(std::string_view(p->text).substr(space + 1));
    start = raw.find_last_of(kBlanks) + 1;
  } else if (field == Field::kPriceOfR && (value = fraction_of(p->text)) > 0) {
    start = 0;  // a price that is a fraction on its own: "3/4"
    whole = "";
  } else {
    // A sign glued behind the digits, or on its own, read by its numeric
    // value: "1½", "½".
    while (start > 0 && (raw[start - 1] & 0xc0) == 0x80) --start;
    char32_t c = 0;
    if (start == 0 || start == raw.size() ||
        (start > 1 ? !is_digit(raw[start - 2]) : field != Field::kPriceOfR) ||
        decode(raw.substr(--start), &c) < 2) {
      return;
    }
    value = u_getNumericValue(static_cast<UChar32>(c));
    whole.remove_suffix(std::min<size_t>(whole.size(), 1));
  }
  const std::string decimals = decimals_of(value);
  if (decimals.empty() || (!whole.empty() && !all_digits(whole))) return;
  p->text = (whole.empty() ? "0" : std::string(whole)) + decimals;
  // In a whole number, the fraction is read to be named as one too many.
  if (field == Field::kPriceOfR) {
    r->note(kFraction, p->begin + start, p->end, field);
  }
}

void undo_spelled(std::string_view line, Field field, Piece* p, Repair* r) {
  const std::vector<NumberReading> values =
      spelled_readings(line.substr(p->begin, p->end - p->begin));
  if (values.empty()) return;
  if (values.size() == 1) p->text = values[0].text;
  r->note(kNumberWord, p->begin, p->end, field,
          values.size() == 2 ? values : std::vector<NumberReading>());
}

void undo_currency(std::string_view line, Piece* p, Repair* r) {
  const std::string_view raw = line.substr(p->begin, p->end - p->begin);
  const size_t first = digits_begin(raw);
  const size_t end = digits_end(raw);
  if (end == 0) return;
  // A minus sign or parenthesis in front of the sign stays with the
  // number: "-C$2.50", "(US$2.50)".
  const size_t marks = std::min(raw.find_first_not_of("(-"), first);
  const std::string_view in_front =
      trim_blanks(raw.substr(marks, first - marks));
  const std::string_view behind = trim_blanks(raw.substr(end));
  // A sign of currency symbols alone went, and was noted, with them.
  if (!in_front.empty() && letters(in_front) > 0 &&
      is_currency_sign(in_front)) {
    r->note(kCurrency, p->begin + marks, p->begin + first);
    p->text.erase(marks, letters(in_front));
  } else if (letters(behind) > 0 && is_currency_sign(behind) &&
             !lone_type(behind)) {
    r->note(kCurrency, p->begin + end, p->end);
    p->text.resize(p->text.size() - letters(behind));
  }
}
