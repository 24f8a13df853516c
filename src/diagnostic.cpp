#include "diagnostic.h"

#include <cstdio>
#include <cstring>

namespace {

const char kFileName[] = "transaction.txt";
// Longest text quoted, and longest excerpt of a line shown past the caret.
constexpr size_t kQuotedBytes = 40;
constexpr size_t kExcerptBytes = 60;

bool is_printable(unsigned char c) { return c >= 0x20 && c < 0x7f; }

std::string escape(unsigned char c) {
  switch (c) {
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\\':
      return "\\\\";
    case '\'':
      return "\\'";
  }
  if (is_printable(c) || c >= 0x80) return std::string(1, static_cast<char>(c));
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02x", c);
  return hex;
}

// What a number is called in a message, and what is expected of it.
const char* noun(Field field) {
  switch (field) {
    case Field::kPriceOfR:
      return "unit price";
    case Field::kDiscountOfP:
      return "discount";
    default:
      return "quantity";
  }
}

const char* expected(Field field) {
  switch (field) {
    case Field::kQuantityOfR:
      return "a quantity (a whole number) after 'R'";
    case Field::kPriceOfR:
      return "a unit price (a number) after the quantity";
    case Field::kQuantityOfS:
      return "a quantity (a whole number) after 'S'";
    case Field::kDiscountOfP:
      return "a discount in percent (a whole number) after 'P'";
    case Field::kNone:
      break;
  }
  return "a number";
}

// The character read as a transaction type, in words.
std::string found_type(const Diagnostic& d) {
  const auto c = static_cast<unsigned char>(d.found[0]);
  if (d.found == "\xef\xbb\xbf") return "a UTF-8 byte-order mark";
  if (c == '\n') {
    return d.where.column == 1 ? "an empty line" : "the end of the line";
  }
  std::string text = quote(d.found);
  if (c >= 'a' && c <= 'z') text += " (types are upper case)";
  return text;
}

std::string found_text(const std::string& found) {
  return found.empty() ? "the end of the file" : quote(found);
}

std::string message(const Diagnostic& d) {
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
      return std::string("expected ") + expected(d.field) + ", found " +
             found_text(d.found);
    case Problem::kOutOfRange:
      return std::string("the ") + noun(d.field) + " " + quote(d.found) +
             " is out of range: it must lie between -2147483648 and "
             "2147483647";
    case Problem::kNotFinite:
      return std::string("the unit price ") + quote(d.found) +
             " is not a finite number";
    case Problem::kTextAfterNumber:
      return std::string("the ") + noun(d.field) + " ends where " +
             quote(d.found) + " begins; a " + noun(d.field) +
             " is a whole number";
    case Problem::kTextAtLineEnd:
      return std::string("expected the end of the line after the ") +
             noun(d.field) + ", found " + quote(d.found) +
             "; it is taken for the line end";
    case Problem::kNone:
      break;
  }
  return "";
}

// The line d is about, cut short well past the column, then a caret under
// the column. Each byte shows as one character, unprintable ones as '?';
// tabs are kept, in the caret's line too, so that the caret lines up.
std::string excerpt(const Diagnostic& d) {
  const size_t before = static_cast<size_t>(d.where.column - 1);
  std::string shown = d.line.substr(0, before + kExcerptBytes);
  std::string marker;
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto c = static_cast<unsigned char>(shown[i]);
    if (c != '\t' && !is_printable(c)) shown[i] = '?';
    if (i < before) marker += c == '\t' ? '\t' : ' ';
  }
  if (shown.size() < d.line.size()) shown += "...";
  marker.resize(before, ' ');  // a caret just behind the end of the line
  char number[32];
  std::snprintf(number, sizeof number, "%5ld", d.where.line);
  return std::string(number) + " | " + shown + "\n" +
         std::string(std::strlen(number), ' ') + " | " + marker + "^\n";
}

}  // namespace

std::string quote(const std::string& text) {
  std::string quoted = "'";
  const size_t shown = text.size() > kQuotedBytes ? kQuotedBytes : text.size();
  for (size_t i = 0; i < shown; ++i) {
    quoted += escape(static_cast<unsigned char>(text[i]));
  }
  if (shown < text.size()) quoted += "...";
  return quoted + "'";
}

std::string format_file_error(const char* what, int errnum) {
  return std::string("widget-stock: ") + kFileName + ": error: " + what + ": " +
         std::strerror(errnum) + "\n";
}

std::string format_diagnostic(const Diagnostic& d) {
  std::string text =
      std::string("widget-stock: ") + kFileName + ":" +
      std::to_string(d.where.line) + ":" + std::to_string(d.where.column) +
      ": " + (d.is_warning() ? "warning: " : "error: ") + message(d) + "\n";
  if (!d.line.empty()) text += excerpt(d);
  return text;
}
