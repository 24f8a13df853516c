#include "field_count.h"

#include <algorithm>

#include "field_readings.h"
#include "number_data.h"
#include "number_text.h"
#include "plain_text.h"

namespace {

// The rules that bring the fields behind the type to the count that it
// takes. Each is given the line, its type and how many fields that takes,
// and edits r->fields, noting each mistake that it undoes.

// Gives a minus sign or parenthesis glued in front of a currency sign or
// code of its own to the number behind it, and a parenthesis glued behind
// one to the number in front, as an amount below zero is written: "-R
// 2.50", "(Br 2.50)", "(2,50 KM)". Returns whether it did.
bool give_signs(std::string_view line, size_t i, std::vector<Piece>* fields) {
  std::vector<Piece>& f = *fields;
  Piece& p = f[i];
  const std::string_view raw = line.substr(p.begin, p.end - p.begin);
  const size_t lead = std::min(raw.find_first_not_of("(-"), raw.size());
  size_t trail = 0;
  while (trail < raw.size() - lead && raw[raw.size() - 1 - trail] == ')') {
    ++trail;
  }
  const bool ahead = lead > 0 && i + 1 < f.size() &&
                     starts_number(f[i + 1].text) && f[i + 1].text[0] != '-';
  const bool behind = trail > 0 && i > 1 && !f[i - 1].text.empty() &&
                      is_digit(f[i - 1].text.back());
  if ((!ahead && !behind) || lead + trail >= raw.size() ||
      (ahead && trail > 0 && !behind) || (behind && lead > 0 && !ahead) ||
      !is_currency_sign(raw.substr(lead, raw.size() - lead - trail))) {
    return false;
  }
  // The numbers keep their own bytes: the repair reads the sign's no more.
  if (ahead) {
    f[i + 1].text.insert(0, p.text.substr(0, lead));
    p.text.erase(0, lead);
    p.begin += lead;
  }
  if (behind) {
    f[i - 1].text += p.text.substr(p.text.size() - trail);
    p.text.resize(p.text.size() - trail);
    p.end -= trail;
  }
  return true;
}

// Drops, while there are too many fields, a currency sign or code of its
// own ("R 150 $ 1.50", "F CFA"), a sign between two numbers ("@", "x"),
// or a number sign or percent sign in front of one ("#", "no.", "%").
void drop_signs(std::string_view line, char type, size_t wanted, Repair* r) {
  std::vector<Piece>& f = r->fields;
  for (size_t i = 1; f.size() > wanted && i < f.size(); ++i) {
    const bool given = give_signs(line, i, &f);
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
        words > 0 || given ||
        ((!lone_type(t) || raw.size() > t.size()) && is_currency_sign(raw));
    if (!currency && !between && !sign && !percent) continue;
    // A sign behind the last number that is a multiplier too is read both
    // ways with it: "15 K" is 15 kina, or 15000.
    if (currency && !before_number && starts_number(f[i - 1].text) &&
        is_multiplier(raw)) {
      continue;
    }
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
}

// Ends the line at a type glued behind a number, with a number behind it:
// it starts a second transaction ("1.50P 30"), and the mistake's bytes are
// where the line breaks. Nothing behind it joins the numbers in front:
// "1 500S 150".
void break_at_second_type(std::string_view, char type, size_t, Repair* r) {
  std::vector<Piece>& f = r->fields;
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
}

// Joins, while there are too many fields, numbers that a space separates
// where the locales read them as one: "1 500", "12 345 678,50". A number
// joined keeps its spaces to be read. A sign read as the decimal point is
// one ("1 234$50" in Cape Verde), but one taken for a stray leaves no
// group: "150 1€50" is no 150150.
void join_groups(std::string_view, char, size_t wanted, Repair* r) {
  std::vector<Piece>& f = r->fields;
  std::string run;
  for (size_t i = 1, joined = 0; f.size() > wanted && i + 1 < f.size(); ++i) {
    const std::string& head = joined == i ? run : f[i].text;
    const std::string& next = f[i + 1].text;
    std::string both = head + " " + next;
    std::replace(both.begin(), both.end(), kSignPoint, '.');
    if (!f[i + 1].spaced || head.size() + next.size() > kNumberBytes ||
        r->stray_in(f[i].begin, f[i + 1].end) ||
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
}

// Joins, while there are too many fields, a number with a space behind or
// in front of its decimal point: "1. 50", "1 .50".
void join_at_point(std::string_view, char, size_t wanted, Repair* r) {
  std::vector<Piece>& f = r->fields;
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
}

// Joins, while there are too many fields, a multiplier on its own behind a
// number to it ("2 Mio."), a word behind a number in words ("one
// hundred") and a fraction behind a whole number ("1 1/2"), but not a type
// letter, which starts a transaction. Each is read with the number later.
void join_scales(std::string_view line, char type, size_t wanted, Repair* r) {
  std::vector<Piece>& f = r->fields;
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
}

// Drops what stands behind the fields that the type takes, naming it: a
// second transaction, behind a joiner or not ("and", "&", "/", "-"), a
// number too many, a unit, or a note, with a number or not.
void drop_the_rest(std::string_view line, char type, size_t wanted, Repair* r) {
  std::vector<Piece>& f = r->fields;
  if (f.size() <= wanted) return;
  const size_t second =
      wanted + (f.size() > wanted + 1 &&
                (f[wanted].text == "and" || f[wanted].text.find_first_not_of(
                                                "&/+-") == std::string::npos));
  const std::string& type_there = f[second].text;
  const std::string& extra = f[wanted].text;
  // What holds a digit or a number word may be part of a number: "3
  // dollars 50", "one hundred"; and so may anything behind a number in
  // words, which the data may read only in part: "twenty one" as 20.
  const Piece& last_kept = f[wanted - 1];
  bool numeral = !spelled_readings(line.substr(last_kept.begin,
                                               last_kept.end - last_kept.begin))
                      .empty();
  for (auto p = f.begin() + static_cast<long>(wanted); p != f.end(); ++p) {
    std::string word = p->text;
    std::vector<Mistake> undone;
    repair_number(&word, true, &undone);
    const std::string_view raw = line.substr(p->begin, p->end - p->begin);
    numeral = numeral || p->text.find_first_of("0123456789") != p->text.npos ||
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

// The rules, in the order that they apply.
using CountRule = void (*)(std::string_view line, char type, size_t wanted,
                           Repair* r);
constexpr CountRule kCountRules[] = {
    drop_signs,    break_at_second_type, join_groups,
    join_at_point, join_scales,          drop_the_rest,
};

}  // namespace

bool repair_count(std::string_view line, char type, Repair* r) {
  const size_t wanted = 1 + static_cast<size_t>(numbers_taken(type));
  for (const CountRule rule : kCountRules) rule(line, type, wanted, r);
  return r->fields.size() == wanted;
}
