#include "diagnostic.h"

#include <cstdio>
#include <cstring>

namespace {

const char kFileName[] = "transaction.txt";

// Returns the length of the whole UTF-8 sequence of two to four bytes that
// starts at text[i] and ends before text[end], or 0 if none does.
size_t utf8_length(const std::string& text, size_t i, size_t end) {
  const auto byte = [&](size_t k) {
    return k < end ? static_cast<unsigned char>(text[k]) : 0u;
  };
  const unsigned lead = byte(i);
  unsigned low = 0x80;  // the range of the second byte
  unsigned high = 0xbf;
  size_t length = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;   // no overlong forms
    if (lead == 0xed) high = 0x9f;  // no surrogates
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xbf) return 0;
  }
  return length;
}

// Appends the character at text[i] to *out as a diagnostic shows it, and
// returns how many bytes it stands for. A whole UTF-8 sequence that ends
// before text[end] and a printable ASCII character are shown as they are;
// other bytes are escaped ('\t', '\x00', '\xc3'). In a quote, quotes and
// backslashes are escaped too; in an excerpt, tabs are kept.
size_t append_shown(const std::string& text, size_t i, size_t end, bool quoted,
                    std::string* out) {
  if (const size_t length = utf8_length(text, i, end)) {
    out->append(text, i, length);
    return length;
  }
  const auto c = static_cast<unsigned char>(text[i]);
  const bool special = quoted && (c == '\\' || c == '\'');
  if ((c >= 0x20 && c < 0x7f && !special) || (c == '\t' && !quoted)) {
    *out += static_cast<char>(c);
    return 1;
  }
  char escaped[8];
  switch (c) {
    case '\t':
      *out += "\\t";
      break;
    case '\n':
      *out += "\\n";
      break;
    case '\r':
      *out += "\\r";
      break;
    case '\\':
    case '\'':
      *out += '\\';
      *out += static_cast<char>(c);
      break;
    default:
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      *out += escaped;
  }
  return 1;
}

// How a message speaks of the number read into a field: the type of its
// transaction, what it is called and what is expected there.
struct FieldWords {
  char type;
  const char* noun;
  const char* expected;
};

FieldWords words(Field field) {
  switch (field) {
    case Field::kQuantityOfR:
      return {'R', "quantity", "a quantity (a whole number) after 'R'"};
    case Field::kPriceOfR:
      return {'R', "unit price", "a unit price (a number) after the quantity"};
    case Field::kQuantityOfS:
      return {'S', "quantity", "a quantity (a whole number) after 'S'"};
    case Field::kDiscountOfP:
      return {'P', "discount",
              "a discount in percent (a whole number) after 'P'"};
    case Field::kNone:
      break;
  }
  return {' ', "number", "a number"};
}

// A character read where it does not belong, in words.
std::string found_character(const std::string& found) {
  if (found == "\r") return "a lone carriage return (CR without LF)";
  return quote(found);
}

std::string found_type(const Diagnostic& d) {
  const char c = d.found[0];
  if (d.found == "\xef\xbb\xbf") {
    return "a UTF-8 byte-order mark; save the file without it";
  }
  if (c == '\n' && d.where.column == 1) {
    return "an empty line; remove it, or end the transactions with a line "
           "that starts with a space";
  }
  if (c == '\n') return "the end of the line";
  if (c >= 'a' && c <= 'z') return quote(d.found) + " (types are upper case)";
  return found_character(d.found);
}

std::string found_number(const std::string& found) {
  if (found.empty()) return "the end of the file";
  const bool sign = found[0] == '+' || found[0] == '-';
  if (sign && (found.size() == 1 || found[1] < '0' || found[1] > '9')) {
    return quote(found) + ", a sign without digits";
  }
  return quote(found);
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
             found_type(d);
    case Problem::kNoNumber:
      return std::string("expected ") + field.expected + ", found " +
             found_number(d.found);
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
      return the_number + "ends where " + quote(d.found) + " begins; a " +
             field.noun + " is a whole number";
    case Problem::kTextAtLineEnd:
      return std::string("expected the end of the line after the ") +
             field.noun + ", found " + found_character(d.found) +
             "; it is taken for the line end" +
             (d.field == Field::kPriceOfR && d.found == ","
                  ? " (the decimal separator is '.', as in 1.50)"
                  : "");
    case Problem::kEndMidLine:
      return "this space stands where a transaction type is read, so the "
             "transactions end here; the rest of the file is not read";
    case Problem::kTextBehindTerminator:
      return "this line starts with a space, which ends the transactions; "
             "the text behind it and the rest of the file are not read";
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
  for (size_t i = 0; i < e.text.size();) {
    // A sequence that the caret points into is shown byte by byte.
    const size_t end = i < caret ? caret : e.text.size();
    const size_t before = shown.size();
    const size_t length = append_shown(e.text, i, end, false, &shown);
    if (i < caret) {
      const size_t columns = length > 1 ? 1 : shown.size() - before;
      marker.append(columns, e.text[i] == '\t' ? '\t' : ' ');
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

std::string quote(const std::string& text) {
  std::string quoted = "'";
  size_t i = 0;
  while (i < text.size() && i < kQuotedBytes) {
    i += append_shown(text, i, text.size(), true, &quoted);
  }
  if (i < text.size()) quoted += "...";
  return quoted + "'";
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
