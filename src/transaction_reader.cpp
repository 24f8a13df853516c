#include "transaction_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "characters.h"
#include "console.h"
#include "console_format.h"
#include "hint.h"

namespace {

const char kSeparator[] =
    "\n--------------------------------------------------------";

// Prints the echo of a transaction, formatted on the stack.
void echo(const Record& r) {
  char text[64 + 2 * kMaxFormatted];
  char* end = text;
  switch (r.type) {
    case 'R':
      end = format_int(format_text(end, "\nReceived: "), r.quantity);
      end = format_float(format_text(end, " widgets at $"), r.price);
      end = format_text(end, " each.");
      break;
    case 'S':
      end_line();
      *end++ = r.type;
      end = format_int(format_text(end, " "), r.quantity);
      break;
    case 'P':
      end = format_int(format_text(end, "\nPromotion: "), r.discount);
      end = format_text(end, "% discount for next 2 buying customers");
      break;
  }
  write_out(std::string_view(text, static_cast<size_t>(end - text)));
}

// What standard output says when an error ends the run.
const char* message_for(Problem problem) {
  switch (problem) {
    case Problem::kReadError:
      return "\nFile read FAILURE!\n";
    case Problem::kEmptyFile:
    case Problem::kUnknownType:
      return "\n ERROR!!! Transaction type unidentified Exiting... ";
    default:
      return "\n ERROR!!! Transaction value unreadable Exiting... ";
  }
}

// Ends the reading: reports how many warnings were not shown, behind the
// error that ends the run if the last step failed. Returns only if it did
// not.
void end_reading(const TransactionReader& reader, bool failed) {
  std::string text = failed ? format_diagnostic(reader.error()) : "";
  if (reader.hidden_warnings() > 0) {
    text += format_hidden_warnings(reader.shown_warnings(),
                                   reader.hidden_warnings());
  }
  if (failed) fail(message_for(reader.error().problem), text);
  if (!text.empty()) report(text);
}

}  // namespace

void report_warning(const Diagnostic& warning) {
  report(format_diagnostic(warning));
}

bool TransactionReader::read_type(Record* r) {
  type_where_ = source_.position();
  const int c = source_.peek();
  if (c == EOF) {
    if (read_failed()) return false;
    // An empty file keeps the default type; after a transaction the end of
    // the file ends the reading like the terminator.
    if (r->type == 'X')
      return keep_error(Problem::kEmptyFile, Field::kNone, type_where_, "");
    r->type = ' ';
    return true;
  }
  if (c == ' ') check_terminator_line(type_where_);
  if (c == ' ' || is_type(c)) {
    r->type = static_cast<char>(source_.get());
    return true;
  }
  return keep_error(Problem::kUnknownType, Field::kNone, type_where_,
                    word_or_character_at(type_where_));
}

bool TransactionReader::read_numbers(Record* r) {
  bool read = true;
  switch (r->type) {
    case 'R':
      read = read_int(Field::kQuantityOfR, &r->quantity);
      if (read) {
        check_number_end(Field::kQuantityOfR);
        read = read_price(&r->price);
      }
      break;
    case 'S':
      read = read_int(Field::kQuantityOfS, &r->quantity);
      break;
    case 'P':
      read = read_int(Field::kDiscountOfP, &r->discount);
      break;
  }
  return !read_failed() && read;
}

bool TransactionReader::read_line_end(const Record& r) {
  while (is_blank(source_.peek())) source_.skip(1);
  const Position where = source_.position();
  const int c = source_.get();
  if (c != '\n' && c != EOF) {
    warn(Problem::kTextAtLineEnd, field_of(r.type, numbers_taken(r.type)),
         where, word_or_character_at(where));
  }
  return !read_failed();
}

// Reads an integer as "%d" does: white space skipped (line ends included),
// an optional sign, then decimal digits up to the first other character,
// which stays unread. An error if there are no digits or the value does not
// fit in 32 bits.
bool TransactionReader::read_int(Field field, std::int32_t* value) {
  skip_to_number();
  const Position where = source_.position();
  const std::string_view text = source_.rest();
  bool out_of_range = false;
  const size_t length = scan_whole(text, value, &out_of_range);
  if (length == 0) {
    return keep_error(Problem::kNoNumber, field, where, word_at(where));
  }
  source_.skip(length);
  if (!out_of_range) return true;
  // The number as written, its sign and digits, as much as is quoted.
  return keep_error(Problem::kOutOfRange, field, where,
                    std::string(text.substr(0, std::min(length, kFoundBytes))));
}

// Reads a price as fscanf's "%f" does. An error if the text spells no
// number, "nan" or "inf", or a number beyond a float ("1e39").
bool TransactionReader::read_price(float* value) {
  skip_to_number();
  const Position where = source_.position();
  float price = 0.0f;
  const int converted = source_.scan_float(&price);
  if (converted == 1 && std::isfinite(price)) {
    *value = price;
    return true;
  }
  std::string found = word_at(where);
  Problem problem = Problem::kNoNumber;
  if (converted == 1) {
    const char first = found[found[0] == '+' || found[0] == '-' ? 1 : 0];
    const bool word = (first | 0x20) == 'i' || (first | 0x20) == 'n';
    problem = word ? Problem::kNotANumber : Problem::kPriceTooLarge;
  }
  return keep_error(problem, Field::kPriceOfR, where, std::move(found));
}

void TransactionReader::skip_to_number() {
  for (int c; is_space(c = source_.peek()); source_.skip(1)) {
    if (c == '\n' && source_.position().line == type_where_.line) {
      type_excerpt_ = excerpt_at(type_where_);
    }
  }
}

void TransactionReader::check_number_end(Field field) {
  const int c = source_.peek();
  if (c == EOF || is_space(c)) return;
  warned_ = source_.position();
  warn(Problem::kTextAfterNumber, field, warned_, word_at(warned_));
}

void TransactionReader::check_terminator_line(Position where) {
  const std::string_view line = source_.line();
  if (where.column > 1) {
    warn(Problem::kEndMidLine, Field::kNone, where, " ");
  } else if (std::any_of(line.begin() + 1, line.end(), [](char c) {
               return !is_space(static_cast<unsigned char>(c));
             })) {
    warn(Problem::kTextBehindTerminator, Field::kNone, where, " ");
  }
  if (source_.failed()) {
    const Position end{where.line, static_cast<long>(line.size()) + 1};
    warn(Problem::kTerminatorUnread, Field::kNone, end, "");
  }
}

bool TransactionReader::read_failed() {
  if (!source_.failed() || source_.peek() != EOF) return false;
  keep_error(Problem::kReadError, Field::kNone, source_.position(), "");
  return true;
}

bool TransactionReader::reaches_cut(Position where) const {
  if (!source_.cut() || where.line != source_.position().line) return false;
  const std::string_view rest =
      source_.line().substr(static_cast<size_t>(where.column - 1));
  return std::none_of(rest.begin(), rest.end(), [](char c) {
    return is_space(static_cast<unsigned char>(c));
  });
}

bool TransactionReader::keep_error(Problem problem, Field field, Position where,
                                   std::string found) {
  if (reaches_cut(where)) {
    const Position cut{where.line, static_cast<long>(source_.line().size()) + 1};
    error_ = diagnose(Problem::kReadError, Field::kNone, cut, "");
  } else {
    error_ = diagnose(problem, field, where, std::move(found));
  }
  return false;
}

void TransactionReader::warn(Problem problem, Field field, Position where,
                             std::string found) {
  // The line that ends the transactions is all read; only its rest is cut.
  if (problem != Problem::kTerminatorUnread && reaches_cut(where)) return;
  ++warnings_found_;
  if (warnings_full_) return;
  const Diagnostic d = diagnose(problem, field, where, std::move(found));
  const size_t bytes = format_diagnostic(d).size();
  warnings_full_ = warnings_shown_ == kShownWarnings ||
                   warning_bytes_ + bytes > kWarningBytes;
  if (warnings_full_) return;
  warning_bytes_ += bytes;
  ++warnings_shown_;
  on_warning_(d);
}

Diagnostic TransactionReader::diagnose(Problem problem, Field field,
                                       Position where, std::string found) {
  Diagnostic d;
  d.problem = problem;
  d.field = field;
  d.where = where;
  d.found = std::move(found);
  d.errnum = source_.read_errnum();
  // A read error has no text to point at.
  if (problem == Problem::kReadError) return d;
  // Warnings but the space in the middle of a line stand on their own.
  if (!d.is_warning() || problem == Problem::kEndMidLine) {
    d.note = note_for(where);
  }
  // Whatever is read behind a character taken for a line end is read out
  // of place; the note shows where that began, or, for an error found on a
  // later line, the warning about that character.
  if (d.note.kind == NoteKind::kLineEndTaken) {
    d.hint = "the note below says why";
  } else if (!d.is_warning() && type_where_.column > 1) {
    d.hint =
        "the transaction began behind a character taken for the line end, "
        "as warned above";
  } else {
    add_hint(&d);
  }
  d.excerpt = excerpt_at(d.where);
  return d;
}

void TransactionReader::add_hint(Diagnostic* d) const {
  const std::string_view line = source_.line();
  Spot spot;
  spot.problem = d->problem;
  spot.field = d->field;
  spot.found = d->found.size();
  spot.left_line = d->where.line > type_where_.line;
  const size_t from = spot.left_line ? 0 : type_where_.column - 1;
  spot.line = line.substr(from);
  spot.at = static_cast<size_t>(d->where.column - 1) - from;
  const char type = spot.left_line || from >= line.size() ? 0 : line[from];
  spot.type = is_type(type) ? type : 0;
  spot.starts_file = d->where.line == 1 && type_where_.column == 1;
  const Hint hint = hint_for(spot);
  d->hint = hint.text;
  d->whole_file = hint.whole_file;
  if (hint.at != spot.at) {
    d->where.column = static_cast<long>(from + hint.at) + 1;
    d->found = word_or_character_at(d->where);
    if (d->problem == Problem::kTextAtLineEnd) d->taken = spot.at - hint.at;
  }
  // A number that cannot be read straight behind another was warned of
  // there, as text behind that number.
  if (d->problem == Problem::kNoNumber && !d->hint.empty() &&
      d->where.line == warned_.line && d->where.column == warned_.column) {
    d->hint = "as warned above, " + d->hint;
  }
}

Note TransactionReader::note_for(Position where) const {
  if (where.line > type_where_.line) {
    return Note{NoteKind::kTransactionBegan, type_where_, "", type_excerpt_};
  }
  // A type read behind the first column was read right behind the character
  // that the line end before it was read from.
  if (type_where_.column == 1) return Note();
  const Position taken{type_where_.line, type_where_.column - 1};
  return Note{NoteKind::kLineEndTaken, taken, character_at(taken),
              excerpt_at(taken)};
}

Excerpt TransactionReader::excerpt_at(Position where) const {
  const std::string_view line = source_.line();
  const size_t caret = static_cast<size_t>(where.column - 1);
  size_t first = caret > kExcerptBefore ? caret - kExcerptBefore : 0;
  size_t end = std::min(line.size(), caret + kExcerptAfter);
  // Whole characters at both ends: up to three bytes that continue one.
  const auto continues = [&line](size_t at) {
    return at < line.size() && (line[at] & 0xc0) == 0x80;
  };
  for (int i = 0; i < 3 && first < caret && continues(first); ++i) ++first;
  for (int i = 0; i < 3 && continues(end); ++i) ++end;
  Excerpt e;
  e.text = std::string(line.substr(first, end - first));
  e.first_column = static_cast<long>(first) + 1;
  e.cut_before = first > 0;
  e.cut_after = line.size() > end;
  return e;
}

std::string TransactionReader::character_at(Position where) const {
  const std::string_view rest =
      source_.line().substr(static_cast<size_t>(where.column - 1));
  if (rest.empty()) return "\n";
  return std::string(rest.substr(0, character_length(rest)));
}

std::string TransactionReader::word_or_character_at(Position where) const {
  std::string word = word_at(where);
  return word.empty() ? character_at(where) : word;
}

std::string TransactionReader::word_at(Position where) const {
  const std::string_view rest =
      source_.line().substr(static_cast<size_t>(where.column - 1));
  size_t end = 0;
  while (end < rest.size() && end < kFoundBytes &&
         !is_space(static_cast<unsigned char>(rest[end]))) {
    ++end;
  }
  // Cut short, it ends before a character that it would cut in two.
  const size_t whole = end;
  while (end < rest.size() && end > 0 && (rest[end] & 0xc0) == 0x80) --end;
  return std::string(rest.substr(0, end > 0 ? end : whole));
}

int readinrecord(TransactionReader* reader, Record* r) {
  write_out(kSeparator);
  if (!reader->read_type(r)) end_reading(*reader, true);
  if (r->type == ' ') {
    end_reading(*reader, false);
    return 1;
  }
  if (!reader->read_numbers(r)) end_reading(*reader, true);
  echo(*r);
  if (!reader->read_line_end(*r)) end_reading(*reader, true);
  return 0;
}
