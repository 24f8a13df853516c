#include "cause.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace {

// What the causes below look at: the text found, its first character, the
// number and the word standing straight in front of it on the line (either
// may be empty), and the rest of the line behind it, without white space
// at its ends (empty only if nothing but white space is shown there).
struct Clue {
  const Diagnostic& d;
  Field field;  // the field of the number in front, if any, else d.field
  std::string_view found;
  char32_t first = 0;
  std::string number;
  std::string before;
  std::string after;
  size_t caret = 0;  // the index in d.excerpt.text where found begins
};

bool is_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), is_digit);
}

// Whether text is one or more groups of a ',' and three digits, and then
// perhaps a fraction: ",500", ",250.00".
bool is_thousands(std::string_view text) {
  while (text.size() >= 4 && text[0] == ',' && is_digits(text.substr(1, 3))) {
    text.remove_prefix(4);
  }
  return text.empty() ||
         (text[0] == '.' && (text.size() == 1 || is_digits(text.substr(1))));
}

// Whether text holds two ASCII characters in a row as UTF-16 or UTF-32
// stores them: each followed by one or three NULs ("R\0 \0").
bool has_wide_text(std::string_view text) {
  const auto printable = [](char c) {
    return std::isprint(static_cast<unsigned char>(c)) != 0;
  };
  for (const std::string_view nuls :
       {std::string_view("\0", 1), std::string_view("\0\0\0", 3)}) {
    const size_t unit = nuls.size() + 1;
    for (size_t i = 0; i + 2 * unit <= text.size(); ++i) {
      if (printable(text[i]) && text.substr(i + 1, nuls.size()) == nuls &&
          printable(text[i + unit]) &&
          text.substr(i + unit + 1, nuls.size()) == nuls) {
        return true;
      }
    }
  }
  return false;
}

// At most this many bytes of corrected text are shown in a hint.
constexpr size_t kFixBytes = 16;

// Whether text is short, printable ASCII, and so can stand in a hint as it
// is.
bool is_plain(const std::string& text) {
  return !text.empty() && text.size() <= kFixBytes &&
         std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= 0x20 && c < 0x7f; });
}

// Returns "write " and text if text can stand in a hint, else otherwise.
std::string write_or(const std::string& text, const char* otherwise) {
  return is_plain(text) ? "write " + text : otherwise;
}

std::string without(std::string text, char c) {
  text.erase(std::remove(text.begin(), text.end(), c), text.end());
  return text;
}

std::string replaced(std::string text, std::string_view from, char to) {
  for (char& c : text) {
    if (from.find(c) != std::string_view::npos) c = to;
  }
  return text;
}

bool in(char32_t c, std::u32string_view set) {
  return set.find(c) != std::u32string_view::npos;
}

std::string lower(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(c));
  return lowered;
}

// Whether text, in lower case, is one of the words of list, each of which
// stands between two '|'.
bool one_of(std::string_view text, std::string_view list) {
  return text.find('|') == std::string_view::npos &&
         list.find("|" + lower(text) + "|") != std::string_view::npos;
}

// The value of a number written as a word, "zero" to "ten"; -1 for any
// other text.
int number_word(std::string_view text) {
  static const char* const kNames[] = {"zero",  "one",  "two", "three",
                                       "four",  "five", "six", "seven",
                                       "eight", "nine", "ten"};
  const std::string lowered = lower(text);
  for (int value = 0; value <= 10; ++value) {
    if (lowered == kNames[value]) return value;
  }
  return -1;
}

// Whether text starts as a number does: a digit, or a sign or a point and
// then a digit.
bool starts_number(std::string_view text) {
  const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+');
  const size_t point = text.size() > sign && text[sign] == '.';
  return text.size() > sign + point && is_digit(text[sign + point]);
}

// text with the letters that look like digits, l I O o, as those digits,
// if that leaves digits and points with a digit first; else empty.
std::string as_digits(std::string_view text) {
  std::string digits =
      replaced(replaced(std::string(text), "lI", '1'), "Oo", '0');
  const bool number = !digits.empty() && is_digit(digits[0]) &&
                      std::all_of(digits.begin(), digits.end(), [](char c) {
                        return is_digit(c) || c == '.';
                      });
  return number ? digits : "";
}

// The digits of an exponent, "e3" or "E+3", behind its letter and sign.
std::string_view exponent_digits(std::string_view exponent) {
  const size_t sign = exponent.size() > 1 && exponent[1] == '+';
  return exponent.substr(1 + sign);
}

// digits times ten to the power exponent, written out: "1" and "3" give
// "1000". Empty if that is too long to stand in a hint.
std::string written_out(const std::string& digits, std::string_view exponent) {
  if (exponent.size() > 2) return "";
  const size_t zeros = static_cast<size_t>(std::stoi(std::string(exponent)));
  if (digits.size() + zeros > kFixBytes) return "";
  return digits + std::string(zeros, '0');
}

bool is_type(char32_t c) { return c == 'R' || c == 'S' || c == 'P'; }

// The type that c stands for in lower case: 'R' for 'r', 'S' for 's', 'P'
// for 'p'; else 0.
char type_in_lower_case(char32_t c) {
  return c == 'r' || c == 's' || c == 'p' ? static_cast<char>(c - 'a' + 'A')
                                          : 0;
}

bool is_lower_word(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
  });
}

// text with the full-width forms of ASCII characters (U+FF01 to U+FF5E)
// as those characters.
std::string as_ascii(std::string_view text) {
  std::string ascii;
  while (!text.empty()) {
    const char32_t c = first_character(text);
    if (c >= 0xff01 && c <= 0xff5e) {
      ascii += static_cast<char>(c - 0xfee0);
    } else {
      ascii.append(text.substr(0, character_length(text)));
    }
    text.remove_prefix(character_length(text));
  }
  return ascii;
}

// The words of text, separated by white space.
std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> split;
  size_t start = 0;
  while ((start = text.find_first_not_of(" \t", start)) != text.npos) {
    const size_t end = std::min(text.find_first_of(" \t", start), text.size());
    split.push_back(text.substr(start, end - start));
    start = end;
  }
  return split;
}

// How many numbers a transaction takes whose last number is in field.
size_t numbers_taken(Field field) { return field == Field::kPriceOfR ? 2 : 1; }

// Whether the words in front of the text found are a type and just the
// numbers that it takes ("R 150 1.50" in front of "2.00"), the excerpt
// showing its line from the start.
bool follows_whole_transaction(const Clue& c) {
  return !c.d.excerpt.cut_before &&
         split_words(std::string_view(c.d.excerpt.text).substr(0, c.caret))
                 .size() == numbers_taken(c.field) + 1;
}

// The line of c written with its number "1 500" whole, where its words are
// a type and one number more than the type takes, the text found the last
// of them, and the first number is one to three digits and the second
// three: "R 1500 1.50". Else empty.
std::string spaced_thousands(const Clue& c) {
  const size_t numbers = numbers_taken(c.field);
  const std::vector<std::string_view> split = split_words(c.d.excerpt.text);
  if (!follows_whole_transaction(c) || c.d.excerpt.cut_after ||
      split.size() != numbers + 2 || split[1].size() > 3 ||
      !is_digits(split[1]) || split[2].size() != 3 || !is_digits(split[2])) {
    return "";
  }
  std::string fixed = std::string(split[0]) + " " + std::string(split[1]) +
                      std::string(split[2]);
  if (numbers == 2) fixed += " " + std::string(split[3]);
  return fixed;
}

// Where a text was found.
enum Place : unsigned {
  kTypePlace = 1,        // read as a transaction's type
  kNumberPlace = 2,      // where a number should begin
  kBehindNumber = 4,     // straight behind a number, or taken for its line end
  kTerminatorPlace = 8,  // at a space that ends the transactions
};

// A likely cause of what was found, and what to write instead. The causes
// do not look at what is read behind a character taken for a line end.
struct Cause {
  unsigned places;
  bool (*fits)(const Clue& c);
  std::string (*hint)(const Clue& c);
};

// What to say of the number in front, read into a whole-number field, with
// found behind it: "a quantity is a whole number, not '2.5'".
std::string not_whole(const Clue& c) {
  const std::string written = c.number + std::string(c.found);
  return "a " + std::string(words(c.field).noun) + " is a whole number" +
         (is_plain(written) ? ", not '" + written + "'" : "");
}

// What to say of a number that is not on its transaction's line.
std::string missing(Field field) {
  const FieldWords words_of_field = words(field);
  return std::string("the ") + words_of_field.noun + " is missing: '" +
         words_of_field.type + "' takes " + words_of_field.line_holds;
}

const char32_t kSpaces[] =
    U"\u00a0\u2000\u2001\u2002\u2003\u2004\u2005"
    U"\u2006\u2007\u2008\u2009\u200a\u202f\u205f\u3000";
const char32_t kQuotes[] = U"\u2018\u2019\u201a\u201c\u201d\u201e\u00ab\u00bb";
const char32_t kCurrencies[] = U"$\u20ac\u00a3\u00a5";

// The first cause that fits is named; the order puts the certain first.
const Cause kCauses[] = {
    {kTypePlace,
     [](const Clue& c) { return c.d.where.column == 1 && c.first == 0xfeff; },
     [](const Clue&) -> std::string { return "save the file without it"; }},
    {kTypePlace | kNumberPlace,
     [](const Clue& c) {
       // The first bytes of a zip file (.xlsx, .ods) or of an .xls file.
       const std::string_view line = c.d.excerpt.text;
       return c.d.where.line == 1 && !c.d.excerpt.cut_before &&
              (line.substr(0, 4) == "PK\x03\x04" ||
               line.substr(0, 4) == "\xd0\xcf\x11\xe0");
     },
     [](const Clue&) -> std::string {
       return "a spreadsheet or other binary file: save it as plain text";
     }},
    {kTypePlace | kNumberPlace | kBehindNumber,
     [](const Clue& c) {
       return c.found.substr(0, 2) == "\xff\xfe" ||
              c.found.substr(0, 2) == "\xfe\xff" ||
              has_wide_text(c.d.excerpt.text);
     },
     [](const Clue&) -> std::string {
       return "a UTF-16 or UTF-32 file: save it as UTF-8";
     }},
    {kTypePlace | kNumberPlace | kBehindNumber,
     [](const Clue& c) {
       return c.first >= 0x80 && character_length(c.found) == 1;
     },
     [](const Clue&) -> std::string {
       return "not UTF-8 text: save the file as UTF-8";
     }},
    {kTypePlace,
     [](const Clue& c) { return c.found == "\n" && c.d.where.column == 1; },
     [](const Clue&) -> std::string { return "an empty line: remove it"; }},
    {kTypePlace,
     [](const Clue& c) {
       return one_of(c.found, "|end|eof|stop|done|quit|exit|.|");
     },
     [](const Clue&) -> std::string {
       return "to end them, write a line that starts with a space";
     }},
    {kNumberPlace,
     [](const Clue& c) { return c.d.note.kind == NoteKind::kTransactionBegan; },
     [](const Clue& c) { return missing(c.field); }},
    {kTypePlace | kNumberPlace,
     [](const Clue& c) {
       // A first line that starts with a word: "type quantity price",
       // "Type,Qty,Price", or "Price,Qty" read as 'P' and a discount.
       const long start = c.d.problem == Problem::kNoNumber ? 2 : 1;
       const std::string& line = c.d.excerpt.text;
       return c.d.where.line == 1 && c.d.where.column == start &&
              c.found.size() > 1 &&
              std::isalpha(static_cast<unsigned char>(c.found[0])) &&
              std::isalpha(static_cast<unsigned char>(c.found[1])) &&
              std::none_of(line.begin(), line.end(), is_digit);
     },
     [](const Clue&) -> std::string {
       return "a header row: remove this line, the file has none";
     }},
    {kNumberPlace,
     [](const Clue& c) {
       // "Receive 150 1.50", "Sale 5": a word read as its first letter.
       return c.d.where.column == 2 && c.before.size() == 1 &&
              is_lower_word(c.found);
     },
     [](const Clue& c) {
       return "a type is one letter: " +
              write_or(c.before + " " + c.after, "remove the rest of the word");
     }},
    {kNumberPlace, [](const Clue& c) { return number_word(c.found) >= 0; },
     [](const Clue& c) {
       return "a number in words: write " +
              std::to_string(number_word(c.found));
     }},
    {kNumberPlace, [](const Clue& c) { return !as_digits(c.found).empty(); },
     [](const Clue& c) {
       return "a letter where a digit belongs: write " + as_digits(c.found);
     }},
    {kBehindNumber,
     [](const Clue& c) {
       return !c.number.empty() && (c.found[0] == 'O' || c.found[0] == 'o') &&
              !as_digits(c.found).empty();
     },
     [](const Clue& c) {
       return "the letter '" + std::string(1, c.found[0]) +
              "' where the digit 0 belongs: " +
              write_or(c.number + as_digits(c.found), "write 0");
     }},
    {kTypePlace | kTerminatorPlace,
     [](const Clue& c) {
       // "  R 150 1.50", "\tS 5": a transaction behind white space. (A
       // string holds a null behind its last character.)
       return c.d.where.column == 1 && is_space(c.found[0]) &&
              !c.after.empty() && is_type(c.after[0]) &&
              !std::isalpha(static_cast<unsigned char>(c.after[1]));
     },
     [](const Clue& c) -> std::string {
       return c.found[0] == ' '
                  ? "to read it as a transaction, remove the spaces"
                  : "white space in front of the type: remove it";
     }},
    {kTypePlace,
     [](const Clue& c) {
       // "receive 150 1.50": a type written as a word in lower case.
       return c.d.where.column == 1 && type_in_lower_case(c.first) != 0 &&
              c.found.size() > 1 && is_lower_word(c.found) &&
              starts_number(c.after);
     },
     [](const Clue& c) {
       return "a type is one upper-case letter: " +
              write_or(type_in_lower_case(c.first) + (" " + c.after),
                       "write it so");
     }},
    {kTypePlace,
     [](const Clue& c) {
       // A line number, a date or a quantity; a longer run is no clue.
       return starts_number(c.found) && c.found.size() <= kFixBytes;
     },
     [](const Clue&) -> std::string {
       return "a number where the type belongs: start the line with its type";
     }},
    {kTypePlace | kNumberPlace | kBehindNumber,
     [](const Clue& c) { return c.first >= 0xff01 && c.first <= 0xff5e; },
     [](const Clue& c) {
       return "full-width characters: " +
              write_or(as_ascii(c.found), "write them in ASCII");
     }},
    {kTypePlace,
     [](const Clue& c) {
       return type_in_lower_case(c.first) != 0 &&
              (c.found.size() == 1 ||
               !std::isalpha(static_cast<unsigned char>(c.found[1])));
     },
     [](const Clue& c) {
       return "types are upper case: write '" +
              std::string(1, type_in_lower_case(c.first)) + "'";
     }},
    {kBehindNumber,
     [](const Clue& c) {
       return c.found[0] == ',' && c.found.size() > 1 && is_digits(c.number) &&
              is_thousands(c.found);
     },
     [](const Clue& c) {
       return std::string("a thousands separator") +
              (c.field == Field::kPriceOfR ? ", not a decimal comma" : "") +
              ": " +
              write_or(c.number + without(std::string(c.found), ','),
                       "remove the ','");
     }},
    {kBehindNumber,
     [](const Clue& c) {
       return c.field == Field::kPriceOfR && c.found[0] == ',' &&
              is_digits(c.found.substr(1)) && !c.number.empty();
     },
     [](const Clue& c) {
       // In "1.500,00" the point separates thousands, and goes too.
       const bool grouped = c.number.find('.') != std::string::npos;
       return std::string("the decimal separator is '.'") +
              (grouped ? ", with no thousands separator: " : ": ") +
              write_or(
                  without(c.number, '.') + "." + std::string(c.found.substr(1)),
                  "write '.' for ','");
     }},
    {kBehindNumber,
     [](const Clue& c) {
       // "S 1,5", "R 1,5 1.50": a decimal comma in a whole number. ("R
       // 150,20" is rather a quantity and a price.)
       return c.field != Field::kPriceOfR && c.found[0] == ',' &&
              is_digits(c.found.substr(1)) && is_digits(c.number) &&
              (c.field != Field::kQuantityOfR || !c.after.empty());
     },
     [](const Clue& c) { return not_whole(c); }},
    {kBehindNumber | kNumberPlace,
     [](const Clue& c) {
       return (c.found == "," || c.found == ";") && c.after.empty();
     },
     [](const Clue& c) {
       return "a trailing '" + std::string(c.found) + "': remove it";
     }},
    {kBehindNumber | kNumberPlace,
     [](const Clue& c) { return c.found[0] == ',' || c.found[0] == ';'; },
     [](const Clue& c) {
       if (c.found.size() == 1) {
         return "the fields are separated by spaces alone: remove the '" +
                std::string(c.found) + "'";
       }
       // Where ';' separates the fields, ',' is a decimal comma.
       const bool semicolons = c.found.find(';') != std::string_view::npos;
       std::string fixed = c.before + std::string(c.found);
       fixed = semicolons ? replaced(replaced(fixed, ";", ' '), ",", '.')
                          : replaced(fixed, ",", ' ');
       fixed.erase(fixed.find_last_not_of(' ') + 1);
       return "the fields are separated by spaces: " +
              write_or(fixed, "write a space for each ',' or ';'");
     }},
    {kBehindNumber,
     [](const Clue& c) {
       // "S 1e3": a whole number with an exponent.
       return c.field != Field::kPriceOfR && (c.first | 0x20) == 'e' &&
              is_digits(c.number) && is_digits(exponent_digits(c.found));
     },
     [](const Clue& c) {
       return "a " + std::string(words(c.field).noun) +
              " is written without an exponent: " +
              write_or(written_out(c.number, exponent_digits(c.found)),
                       "write all its digits");
     }},
    {kBehindNumber,
     [](const Clue& c) {
       return c.field == Field::kPriceOfR && c.found[0] == '.' &&
              c.number.find('.') != std::string::npos;
     },
     [](const Clue& c) {
       const std::string fixed = c.number + std::string(c.found.substr(1));
       return std::string("a price has one decimal point: ") +
              (c.number.back() == '.' ? write_or(fixed, "remove one")
                                      : "remove the others");
     }},
    {kBehindNumber,
     [](const Clue& c) {
       return c.field != Field::kPriceOfR && c.found[0] == '.' &&
              (c.found.size() == 1 || is_digit(c.found[1]));
     },
     [](const Clue& c) {
       if (c.found.size() > 1) return not_whole(c);
       return "a " + std::string(words(c.field).noun) +
              " is a whole number: " + write_or(c.number, "remove the '.'");
     }},
    {kNumberPlace,
     [](const Clue& c) {
       return c.found[0] == '(' && starts_number(c.found.substr(1));
     },
     [](const Clue&) -> std::string {
       return "a number in parentheses: write it without them, and with '-' "
              "if it is below zero";
     }},
    {kNumberPlace, [](const Clue& c) { return in(c.first, kCurrencies); },
     [](const Clue& c) {
       const std::string number(c.found.substr(character_length(c.found)));
       return "a currency sign before the number: " +
              write_or(number, "remove it");
     }},
    {kBehindNumber,
     [](const Clue& c) {
       return is_type(c.first) &&
              (c.found.size() == 1 ||
               !std::isalpha(static_cast<unsigned char>(c.found[1])));
     },
     [](const Clue&) -> std::string {
       return "a transaction on the same line: start it on a line of its own";
     }},
    {kBehindNumber,
     [](const Clue& c) {
       // "R 1 500 1.50", "S 1 500": a space between groups of digits.
       return c.d.problem == Problem::kTextAtLineEnd &&
              !spaced_thousands(c).empty();
     },
     [](const Clue& c) {
       return "a space as a thousands separator: " +
              write_or(spaced_thousands(c), "remove it");
     }},
    {kBehindNumber,
     [](const Clue& c) {
       // "R 150 1.50 2.00": a number of its own behind all that the type
       // takes, and no mistake in front of it on the line.
       return c.number.empty() && c.d.problem == Problem::kTextAtLineEnd &&
              starts_number(c.found) && follows_whole_transaction(c);
     },
     [](const Clue& c) {
       return std::string("a number too many for '") + words(c.field).type +
              "': remove it";
     }},
    {kBehindNumber,
     [](const Clue& c) {
       return (c.first > 0x20 && c.first < 0x7f && !starts_number(c.found)) ||
              in(c.first, kCurrencies);
     },
     [](const Clue& c) {
       return std::string("a unit or text behind the ") + words(c.field).noun +
              ": remove it";
     }},
    {kNumberPlace,
     [](const Clue& c) {
       // A lone 'R', 'S' or 'P' is rather a transaction run into this one.
       const bool letter = std::isalpha(static_cast<unsigned char>(c.found[0]));
       if (c.found.size() == 1) return letter && !is_type(c.first);
       return letter && std::isalpha(static_cast<unsigned char>(c.found[1]));
     },
     [](const Clue& c) {
       const std::string noun = words(c.field).noun;
       // "R 150 USD 1.50", "R 150 EUR1.50": a unit or currency in front of
       // the number.
       if (starts_number(c.after)) {
         return "a word in front of the " + noun + ": remove it";
       }
       const size_t letters = c.found.find_first_not_of(
           "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
       if (letters != std::string_view::npos &&
           starts_number(c.found.substr(letters))) {
         return "a word in front of the " + noun + ": " +
                write_or(std::string(c.found.substr(letters)), "remove it");
       }
       return std::string(c.found.size() == 1 ? "a letter" : "a word") +
              " where the " + noun + " belongs: write the " + noun +
              " in digits";
     }},
    {kTypePlace | kNumberPlace | kBehindNumber,
     [](const Clue& c) { return in(c.first, kSpaces); },
     [](const Clue& c) -> std::string {
       return std::string(c.first == 0xa0 ? "a no-break space"
                                          : "a Unicode space") +
              ": use an ordinary space";
     }},
    {kTypePlace | kNumberPlace | kBehindNumber,
     [](const Clue& c) { return c.first == '"' || in(c.first, kQuotes); },
     [](const Clue& c) -> std::string {
       return std::string(c.first == '"' ? "a quote" : "a typographic quote") +
              ": write the file without quotes";
     }},
};

// Gathers what the causes look at for d. REQUIRES: d.found is not empty.
Clue clue_for(const Diagnostic& d) {
  Clue clue{d, d.field, d.found, first_character(d.found), "", "", "", 0};
  // The number in front: the digits, points and signs that end right
  // before the caret in the excerpt; then the word that they end.
  const std::string& line = d.excerpt.text;
  size_t end =
      std::min<size_t>(d.where.column - d.excerpt.first_column, line.size());
  clue.caret = end;
  size_t start = end;
  while (start > 0 && (is_digit(line[start - 1]) || line[start - 1] == '.' ||
                       line[start - 1] == '-')) {
    --start;
  }
  clue.number = line.substr(start, end - start);
  while (start > 0 && !is_space(line[start - 1])) --start;
  clue.before = line.substr(start, end - start);
  const size_t behind = std::min(end + d.found.size(), line.size());
  const size_t first = line.find_first_not_of(" \t", behind);
  if (first != std::string::npos) {
    clue.after = line.substr(first, line.find_last_not_of(" \t") + 1 - first);
  } else if (d.excerpt.cut_after) {
    clue.after = "...";
  }
  return clue;
}

unsigned place_of(Problem problem) {
  switch (problem) {
    case Problem::kUnknownType:
      return kTypePlace;
    case Problem::kNoNumber:
      return kNumberPlace;
    case Problem::kTextBehindTerminator:
      return kTerminatorPlace;
    default:
      return kBehindNumber;
  }
}

}  // namespace

std::string cause_of(const Diagnostic& d) {
  if (d.found.empty()) {
    return d.problem == Problem::kNoNumber ? "; " + missing(d.field) : "";
  }
  // Whatever is read behind a character taken for a line end is read out
  // of place; the note shows where that began.
  if ((!d.is_warning() || d.problem == Problem::kEndMidLine) &&
      d.note.kind == NoteKind::kLineEndTaken) {
    return "; the note below says why";
  }
  Clue clue = clue_for(d);
  // A number that cannot be read straight behind another was warned of
  // there, as text behind that number: the same causes, once more.
  unsigned place = place_of(d.problem);
  const bool knock_on = place == kNumberPlace && !clue.number.empty();
  if (knock_on) {
    place |= kBehindNumber;
    clue.field = Field::kQuantityOfR;  // the only number that another follows
  }
  for (const Cause& cause : kCauses) {
    if ((cause.places & place) != 0 && cause.fits(clue)) {
      return (knock_on ? "; as warned above, " : "; ") + cause.hint(clue);
    }
  }
  return "";
}
