#include "diagnostic.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "cause.h"

namespace {

const char kFileName[] = "transaction.txt";
const char kReceived[] = "a quantity and a unit price";

// Characters that a terminal draws as nothing, or that reorder the text
// around them (the display trick of CVE-2021-42574): a diagnostic shows
// each as <U+XXXX>, as compilers do, and names it where it quotes one.
struct Hidden {
  char32_t code_point;
  const char* name;
};
const Hidden kHidden[] = {
    {0x00ad, "a soft hyphen"},
    {0x061c, "an Arabic letter mark"},
    {0x200b, "a zero-width space"},
    {0x200c, "a zero-width non-joiner"},
    {0x200d, "a zero-width joiner"},
    {0x200e, "a left-to-right mark"},
    {0x200f, "a right-to-left mark"},
    {0x2028, "a line separator"},
    {0x2029, "a paragraph separator"},
    {0x202a, "a left-to-right embedding"},
    {0x202b, "a right-to-left embedding"},
    {0x202c, "a pop directional formatting"},
    {0x202d, "a left-to-right override"},
    {0x202e, "a right-to-left override"},
    {0x2060, "a word joiner"},
    {0x2061, "a function application"},
    {0x2062, "an invisible times"},
    {0x2063, "an invisible separator"},
    {0x2064, "an invisible plus"},
    {0x2066, "a left-to-right isolate"},
    {0x2067, "a right-to-left isolate"},
    {0x2068, "a first strong isolate"},
    {0x2069, "a pop directional isolate"},
    {0xfeff, "a byte-order mark"},
};

const Hidden* find_hidden(char32_t code_point) {
  for (const Hidden& h : kHidden) {
    if (h.code_point == code_point) return &h;
  }
  return nullptr;
}

// Decodes the whole UTF-8 sequence of two to four bytes that text starts
// with into *code_point. Returns its length, or 0 if none starts there: a
// lone or cut-short byte, an overlong form, a surrogate, or a sequence
// beyond U+10FFFF.
size_t decode_utf8(std::string_view text, char32_t* code_point) {
  // The well-formed sequences: the range of the lead byte, the range of
  // the second byte, and the length; later bytes are 0x80 to 0xbf.
  static const struct {
    unsigned char lead_low, lead_high, second_low, second_high;
    size_t length;
  } kForms[] = {{0xc2, 0xdf, 0x80, 0xbf, 2}, {0xe0, 0xe0, 0xa0, 0xbf, 3},
                {0xe1, 0xec, 0x80, 0xbf, 3}, {0xed, 0xed, 0x80, 0x9f, 3},
                {0xee, 0xef, 0x80, 0xbf, 3}, {0xf0, 0xf0, 0x90, 0xbf, 4},
                {0xf1, 0xf3, 0x80, 0xbf, 4}, {0xf4, 0xf4, 0x80, 0x8f, 4}};
  const auto byte = [&text](size_t i) -> unsigned {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
  };
  for (const auto& form : kForms) {
    if (byte(0) < form.lead_low || byte(0) > form.lead_high) continue;
    if (byte(1) < form.second_low || byte(1) > form.second_high) return 0;
    char32_t decoded = byte(0) & (0x7f >> form.length);
    for (size_t i = 1; i < form.length; ++i) {
      if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
      decoded = decoded << 6 | (byte(i) & 0x3f);
    }
    *code_point = decoded;
    return form.length;
  }
  return 0;
}

// Appends the character that text starts with to *out as a diagnostic
// shows it, and returns how many bytes of text it stands for. A printable
// ASCII character and a whole UTF-8 sequence are shown as they are, but a
// hidden character as <U+XXXX>; other bytes are escaped ('\t', '\x00',
// '\xc3'). In a quote, quotes and backslashes are escaped too; in an
// excerpt, tabs are kept.
size_t append_shown(std::string_view text, bool quoted, std::string* out) {
  char escaped[16];
  char32_t code_point = 0;
  if (const size_t length = decode_utf8(text, &code_point)) {
    if (find_hidden(code_point) == nullptr) {
      out->append(text.substr(0, length));
    } else {
      std::snprintf(escaped, sizeof escaped, "<U+%04X>",
                    static_cast<unsigned>(code_point));
      *out += escaped;
    }
    return length;
  }
  const auto c = static_cast<unsigned char>(text[0]);
  const bool special = quoted && (c == '\\' || c == '\'');
  const char* named = c == '\t'   ? "\\t"
                      : c == '\n' ? "\\n"
                      : c == '\r' ? "\\r"
                                  : nullptr;
  if ((c >= 0x20 && c < 0x7f && !special) || (c == '\t' && !quoted)) {
    *out += static_cast<char>(c);
  } else if (special) {
    *out += '\\';
    *out += static_cast<char>(c);
  } else if (named != nullptr) {
    *out += named;
  } else {
    std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
    *out += escaped;
  }
  return 1;
}

// A character read where it does not belong, in words.
std::string found_character(const std::string& found) {
  if (found == "\r") return "a lone carriage return (CR without LF)";
  if (found == "\n") return "the end of the line";
  return quote(found);
}

std::string found_number(const std::string& found) {
  if (found.empty()) return "the end of the file";
  const bool sign = found[0] == '+' || found[0] == '-';
  if (sign && (found.size() == 1 || found[1] < '0' || found[1] > '9')) {
    return quote(found) + ", a sign without digits";
  }
  return quote(found);
}

// How a message speaks of the byte of found that is taken for a line end.
std::string first_taken(const std::string& found) {
  const size_t first = character_length(found);
  if (first > 1) return "; its first byte is";
  if (first == found.size()) return "; it is";
  return "; " + quote(found.substr(0, 1)) + " is";
}

std::string or_else(std::string text, std::string otherwise) {
  return text.empty() ? otherwise : text;
}

std::string message(const Diagnostic& d) {
  const FieldWords field = words(d.field);
  const std::string the_number = std::string("the ") + field.noun + " ";
  switch (d.problem) {
    case Problem::kReadError:
      return std::string("cannot read the file: ") + std::strerror(d.errnum);
    case Problem::kEmptyFile:
      return "the file is empty; expected a transaction, or a line that "
             "starts with a space to end them";
    case Problem::kUnknownType:
      return "expected a transaction type ('R', 'S' or 'P') or a space that "
             "ends the transactions, found " +
             found_character(d.found) + cause_of(d);
    case Problem::kNoNumber:
      return std::string("expected ") + field.expected + ", found " +
             found_number(d.found) + cause_of(d);
    case Problem::kOutOfRange:
      return the_number + quote(d.found) +
             " is out of range: it must lie between -2147483648 and "
             "2147483647";
    case Problem::kNotANumber:
      return the_number + quote(d.found) + " is not a number";
    case Problem::kPriceTooLarge:
      return the_number + quote(d.found) +
             (d.found[0] == '-'
                  ? " is too far below zero for a price (at least "
                    "-3.40282e+38)"
                  : " is too large for a price (at most 3.40282e+38)");
    case Problem::kTextAfterNumber:
      return the_number + "ends where " + quote(d.found) + " begins" +
             or_else(cause_of(d),
                     std::string("; a ") + field.noun + " is a whole number");
    case Problem::kTextAtLineEnd:
      return std::string("expected the end of the line after the ") +
             field.noun + ", found " + found_character(d.found) +
             first_taken(d.found) + " taken for the line end" + cause_of(d);
    case Problem::kEndMidLine:
      return "this space stands where a transaction type is read, so the "
             "transactions end here; the rest of the file is not read" +
             cause_of(d);
    case Problem::kTextBehindTerminator:
      return "this line starts with a space, which ends the transactions; "
             "the text behind it and the rest of the file are not read" +
             cause_of(d);
    case Problem::kTerminatorUnread:
      return std::string(
                 "the line that ends the transactions cannot be read "
                 "to its end: ") +
             std::strerror(d.errnum) + "; every transaction before it was read";
    case Problem::kNone:
      break;
  }
  return "";
}

std::string note_message(const Diagnostic& d) {
  if (d.note.kind == NoteKind::kTransactionBegan) {
    const FieldWords field = words(d.field);
    return std::string("the '") + field.type +
           "' transaction began here; its " + field.noun +
           " was looked for on the lines below";
  }
  return found_character(d.note.found) +
         " was taken for the end of this line, so the next transaction was "
         "read from behind it";
}

// The excerpt's two lines: its text, then a caret under column. Nothing
// for an empty line.
std::string format_excerpt(const Excerpt& e, Position where) {
  if (e.text.empty() && !e.cut_before) return "";
  const size_t caret = static_cast<size_t>(where.column - e.first_column);
  std::string shown = e.cut_before ? "..." : "";
  std::string marker = e.cut_before ? "   " : "";
  const std::string_view text = e.text;
  for (size_t i = 0; i < text.size();) {
    // A sequence that the caret points into is shown byte by byte.
    const size_t end = i < caret ? caret : text.size();
    const size_t before = shown.size();
    const size_t length = append_shown(text.substr(i, end - i), false, &shown);
    if (i < caret) {
      // One column for each character shown, an escape's included.
      const auto columns =
          std::count_if(shown.begin() + before, shown.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
          });
      marker.append(columns, text[i] == '\t' ? '\t' : ' ');
    }
    i += length;
  }
  if (e.cut_after) shown += "...";
  char number[32];
  std::snprintf(number, sizeof number, "%5ld", where.line);
  return std::string(number) + " | " + shown + "\n" +
         std::string(std::strlen(number), ' ') + " | " + marker + "^\n";
}

// A located line: the file, line and column, the kind and the message,
// then the excerpt.
std::string format_located(const char* kind, Position where,
                           const std::string& text, const Excerpt& e) {
  return std::string(kFileName) + ":" + std::to_string(where.line) + ":" +
         std::to_string(where.column) + ": " + kind + ": " + text + "\n" +
         format_excerpt(e, where);
}

}  // namespace

FieldWords words(Field field) {
  switch (field) {
    case Field::kQuantityOfR:
      return {'R', "quantity", "a quantity (a whole number) after 'R'",
              kReceived};
    case Field::kPriceOfR:
      return {'R', "unit price", "a unit price (a number) after the quantity",
              kReceived};
    case Field::kQuantityOfS:
      return {'S', "quantity", "a quantity (a whole number) after 'S'",
              "a quantity"};
    case Field::kDiscountOfP:
      return {'P', "discount",
              "a discount in percent (a whole number) after 'P'", "a discount"};
    case Field::kNone:
      break;
  }
  return {' ', "number", "a number", ""};
}

std::string quote(std::string_view text) {
  std::string quoted = "'";
  size_t i = 0;
  char32_t named = 0;  // the first character outside ASCII
  while (i < text.size() && quoted.size() <= kQuotedBytes) {
    char32_t code_point = 0;
    if (named == 0 && decode_utf8(text.substr(i), &code_point)) {
      named = code_point;
    }
    i += append_shown(text.substr(i), true, &quoted);
  }
  if (i < text.size()) quoted += "...";
  quoted += "'";
  if (named == 0) return quoted;
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(named));
  if (const Hidden* hidden = find_hidden(named)) {
    return quoted + " (" + code + " is " + hidden->name + ")";
  }
  return quoted + (character_length(text) == text.size() ? " (" : " (with ") +
         code + ")";
}

char32_t first_character(std::string_view text) {
  char32_t code_point = 0;
  if (decode_utf8(text, &code_point) > 0 || text.empty()) return code_point;
  return static_cast<unsigned char>(text[0]);
}

size_t character_length(std::string_view text) {
  char32_t code_point = 0;
  const size_t length = decode_utf8(text, &code_point);
  return length > 0 ? length : std::min<size_t>(text.size(), 1);
}

std::string format_file_error(const char* what, int errnum) {
  return std::string("widget-stock: ") + kFileName + ": error: " + what + ": " +
         std::strerror(errnum) + "\n";
}

std::string format_hidden_warnings(long hidden) {
  return "widget-stock: note: " + std::to_string(hidden) +
         (hidden == 1 ? " more warning was" : " more warnings were") +
         " not shown; a run shows its first " + std::to_string(kShownWarnings) +
         "\n";
}

std::string format_diagnostic(const Diagnostic& d) {
  std::string text = format_located(d.is_warning() ? "warning" : "error",
                                    d.where, message(d), d.excerpt);
  if (d.note.kind != NoteKind::kNone) {
    text +=
        format_located("note", d.note.where, note_message(d), d.note.excerpt);
  }
  return text;
}
