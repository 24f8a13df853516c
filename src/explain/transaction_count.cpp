#include "transaction_count.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "characters.h"
#include "number_data.h"
#include "number_repair.h"
#include "number_text.h"
#include "repair.h"
#include "transaction_reader.h"

long transactions_read(std::string_view text) {
  std::string copy(text);
  FILE* file = fmemopen(&copy[0], copy.size(), "r");
  if (file == nullptr) return -1;
  bool clean = true;
  long count = 0;
  {
    TransactionReader reader(file, [&clean](const Problem&) { clean = false; });
    Record r;
    const Problem* error = nullptr;
    int status = 0;
    while ((status = reader.read_transaction(&r, &error)) == 0) ++count;
    clean = clean && status == 1;
  }
  std::fclose(file);
  return clean ? count : -1;
}

bool reads_cleanly(std::string_view line) {
  return transactions_read(std::string(line) + "\n") >= 0;
}

long transactions_on(std::string_view line, bool any_word) {
  // Characters that a person does not see, or sees as a line end, part
  // words; a capital of another script may be a type ("Р", Cyrillic ER).
  std::string seen;
  for (size_t i = 0, length = 0; i < line.size(); i += length) {
    char32_t c = 0;
    length = std::max<size_t>(decode(line.substr(i), &c), 1);
    if (c >= 0x80 && (is_shown_as_code(c) || c == 0x85)) {
      seen += ' ';
    } else if (c >= 0x80 && is_upper(c)) {
      seen += 'R';
    } else {
      seen += line.substr(i, length);
    }
  }
  Repair r;
  to_plain(seen, Reading::kAsTyped, &r);
  const std::string& t = r.plain;
  const auto letter = [&t](size_t i) {
    return i < t.size() && std::isalpha(static_cast<unsigned char>(t[i]));
  };
  long count = 0;
  std::string last;  // the number in words that the words in front spell
  for (size_t i = 0; i < t.size(); ++i) {
    // A type capital behind small letters starts a word too: "50cP 30".
    const bool starts = !letter(i - 1) || (std::islower(t[i - 1]) &&
                                           is_type(t[i]) && !letter(i + 1));
    if (!starts || !letter(i) ||
        (!any_word && !is_type(std::toupper(static_cast<unsigned char>(t[i])))))
      continue;
    // The word ("Sale"), what separates it, and a number, in words or not;
    // but no field name ("qty="), currency code, number in words or letter
    // glued to digits but a type.
    size_t j = i + 1;
    while (letter(j)) ++j;
    const bool type = j == i + 1 && is_type(std::toupper(t[i]));
    // A unit ("10pcs", "1E"), not a type or a capitalised word ("5Receive").
    const bool capitalised = std::isupper(t[i]) && j > i + 1;
    if (i > 0 && is_digit(t[i - 1]) && !type && !capitalised) continue;
    const char next = j < t.size() ? t[j] : ' ';
    std::string itself = t.substr(i, j - i);
    // A word of a number in words goes on it: "one hundred fifty".
    const std::string longer = last + " " + itself;
    const bool goes_on = !last.empty() && !spelled_readings(longer).empty();
    last = goes_on ? longer : !spelled_readings(itself).empty() ? itself : "";
    if (goes_on) continue;
    std::vector<Mistake> undone;
    repair_number(&itself, false, &undone);
    if (any_word &&
        (((next == '=' || next == ':' || is_digit(next)) && !type) ||
         (!type && is_currency_sign(t.substr(i, j - i))) ||
         starts_number(itself) || !spelled_readings(itself).empty())) {
      continue;
    }
    while (j < t.size() && !letter(j) && !is_digit(t[j])) ++j;
    std::string word = t.substr(j, t.find_first_of(" \t,;|", j) - j);
    repair_number(&word, false, &undone);
    count += j < t.size() && (is_digit(t[j]) || starts_number(word) ||
                              !spelled_readings(word).empty());
  }
  return count;
}
