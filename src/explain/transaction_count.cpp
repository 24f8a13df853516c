#include "transaction_count.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "characters.h"
#include "number_data.h"
#include "number_text.h"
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

namespace {

// Returns line as a person sees it, in ASCII, for counting, and in *from
// the byte of line where each of its characters comes from: a currency
// sign goes; a character that they do not see, or see as a line end or a
// space, is a space; a wide form is its ASCII character, a digit of any
// script its digit, a capital of another script 'R' (it may be a type:
// "Р", Cyrillic ER), any other letter 'x', and anything else, a byte where
// no character starts included, '\x80', which is neither.
std::string as_seen(std::string_view line, std::vector<size_t>* from) {
  std::string seen;
  for (size_t i = 0, length = 0; i < line.size(); i += length) {
    from->resize(seen.size() + 1, i);
    char32_t c = 0;
    length = std::max<size_t>(decode(line.substr(i), &c), 1);
    bool wide = false;
    const char32_t narrow = c >= 0x80 ? compatibility_of(c, &wide) : c;
    if (wide) c = narrow;
    const auto u = static_cast<UChar32>(c);
    const int8_t type = u_charType(u);
    if (type == U_CURRENCY_SYMBOL) {
      continue;  // glued to its number: "US$1,50" is a code and a number
    } else if (c < 0x80) {
      seen += static_cast<char>(c);
    } else if (is_shown_as_code(c) || c == 0x85 || type == U_SPACE_SEPARATOR ||
               type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR) {
      seen += ' ';
    } else if (u_charDigitValue(u) >= 0) {
      seen += static_cast<char>('0' + u_charDigitValue(u));
    } else if (is_upper(c)) {
      seen += 'R';
    } else {
      seen += u_hasBinaryProperty(u, UCHAR_ALPHABETIC) ? 'x' : '\x80';
    }
  }
  return seen;
}

// Whether word, which starts with a letter, is digits with letters that
// look like digits, of either case, by ICU's table of confusable
// characters: "l50", "o1".
bool looks_like_digits(std::string_view word) {
  static const std::vector<bool> like_digit = [] {
    const std::string digits = skeleton_of("0123456789.,");
    std::vector<bool> like(128);
    for (int c = 1; c < 128; ++c) {
      for (const int form : {c, std::toupper(c)}) {
        const std::string skeleton = skeleton_of(std::string(1, char(form)));
        like[c] =
            like[c] || (!skeleton.empty() &&
                        skeleton.find_first_not_of(digits) == skeleton.npos);
      }
    }
    return like;
  }();
  return word.find_first_of("0123456789") != word.npos &&
         std::all_of(word.begin(), word.end(), [](char c) {
           return static_cast<unsigned char>(c) < 128 && like_digit[c];
         });
}

// Whether c ends a word in which a currency sign may stand: white space,
// a digit of any script or a character that is not seen.
bool ends_sign(char32_t c) {
  const auto u = static_cast<UChar32>(c);
  return u_isspace(u) || u_isdigit(u) ||
         u_hasBinaryProperty(u, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Returns the word of line around byte i, up to what ends_sign() says on
// either side: "GH₵", "B/.", "R$", "Bs.S"; less a minus sign or
// parenthesis in front and a parenthesis behind, which belong to an amount
// below zero: "-GH₵", "(Br".
std::string_view word_around(std::string_view line, size_t i) {
  size_t begin = i, end = i;
  char32_t c = 0;
  for (size_t length = 0; end < line.size(); end += length) {
    length = std::max<size_t>(decode(line.substr(end), &c), 1);
    if (ends_sign(c)) break;
  }
  while (begin > 0) {
    const size_t previous = character_start(line, begin);
    if (decode(line.substr(previous), &c) == 0 || ends_sign(c)) break;
    begin = previous;
  }
  while (begin < i && (line[begin] == '-' || line[begin] == '(')) ++begin;
  while (end > i + 1 && line[end - 1] == ')') --end;
  return line.substr(begin, end - begin);
}

// Whether word, a word of line, ends a currency sign of two words with
// the word and the space in front of it: the "CFA" of "F CFA".
bool ends_two_word_sign(std::string_view line, std::string_view word) {
  const size_t at = static_cast<size_t>(word.data() - line.data());
  if (at < 2) return false;
  const size_t space = character_start(line, at);
  char32_t c = 0;
  if (decode(line.substr(space), &c) == 0 ||
      !u_isspace(static_cast<UChar32>(c)) || space == 0) {
    return false;
  }
  const std::string_view before =
      word_around(line, character_start(line, space));
  const size_t begin = static_cast<size_t>(before.data() - line.data());
  return !before.empty() &&
         is_currency_sign(line.substr(begin, at + word.size() - begin));
}

}  // namespace

long transactions_on(std::string_view line, bool any_word) {
  std::vector<size_t> from;
  const std::string t = as_seen(line, &from);
  const auto letter = [&t](size_t i) {
    return i < t.size() && std::isalpha(static_cast<unsigned char>(t[i]));
  };
  long count = 0;
  std::string last;      // the number in words that the words in front spell
  std::string_view run;  // the word around the last type letter looked at
  bool run_is_sign = false, run_ends_sign = false;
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
    const std::string itself = t.substr(i, j - i);
    // A word of a number in words goes on it: "one hundred fifty".
    const std::string longer = last + " " + itself;
    const bool goes_on = !last.empty() && !spelled_readings(longer).empty();
    const bool spelled = !spelled_readings(itself).empty();
    last = goes_on ? longer : spelled ? itself : "";
    if (goes_on) continue;
    // A currency sign or code is no type word: "RM 2.50", "GH₵ 2.50",
    // "F CFA 2", and with more than the letter, no type: "R$2.50",
    // "Bs.S 2,50".
    // Each word is found and looked up once, however many letters it
    // holds ("a.a.a.a").
    const size_t run_at = static_cast<size_t>(run.data() - line.data());
    if (run.empty() || from[i] < run_at || from[i] >= run_at + run.size()) {
      run = word_around(line, from[i]);
      run_is_sign = is_currency_sign(run);
      run_ends_sign = ends_two_word_sign(line, run);
    }
    const bool currency = (!type && is_currency_sign(itself)) ||
                          (run.size() > itself.size() && run_is_sign) ||
                          run_ends_sign;
    if (currency ||
        (any_word &&
         (((next == '=' || next == ':' || is_digit(next)) && !type) ||
          spelled))) {
      continue;
    }
    while (j < t.size() && !letter(j) && !is_digit(t[j])) ++j;
    const std::string word = t.substr(j, t.find_first_of(" \t,;|", j) - j);
    count += j < t.size() && (is_digit(t[j]) || looks_like_digits(word) ||
                              !spelled_readings(word).empty());
  }
  return count;
}
