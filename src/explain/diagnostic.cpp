#include "diagnostic.h"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "characters.h"

namespace {

const char kFileName[] = "transaction.txt";

// The columns that an excerpt shows on each side of its caret.
constexpr size_t kColumnsBefore = 36;
constexpr size_t kColumnsAfter = 40;
// The tab stops of an excerpt, as terminals and compilers set them.
constexpr size_t kTabStop = 8;

// One character of a text as a diagnostic shows it.
struct Shown {
  std::string text;
  size_t bytes;    // how many bytes of the text it stands for
  size_t columns;  // how many columns it takes on a terminal
};

// Returns the character that text starts with as a diagnostic shows it. A
// printable ASCII character and a whole UTF-8 sequence are shown as they
// are, but one that a terminal would hide or obey as <U+XXXX>; other bytes
// are escaped ('\t', '\x00', '\xc3'), and so is a backslash. In a quote,
// a quote is escaped too; in an excerpt, a tab is kept, and made spaces
// where its column is known. REQUIRES: text is not empty.
Shown show(std::string_view text, bool quoted) {
  char code[16];
  char32_t c = 0;
  const size_t length = decode(text, &c);
  if (length > 1 && is_shown_as_code(c)) {
    std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
    return {code, length, std::strlen(code)};
  }
  if (length > 1) {
    return {std::string(text.substr(0, length)), length,
            static_cast<size_t>(columns_of(c))};
  }
  if (c == '\\' || (quoted && c == '\'')) {
    return {std::string("\\") + static_cast<char>(c), 1, 2};
  }
  if ((c >= 0x20 && c < 0x7f) || (c == '\t' && !quoted)) {
    return {std::string(1, static_cast<char>(c)), 1, 1};
  }
  const char* named = c == '\t' ? "\\t" : c == '\n' ? "\\n" : "\\r";
  if (c != '\t' && c != '\n' && c != '\r') {
    std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned>(c));
    named = code;
  }
  return {named, 1, std::strlen(named)};
}

// The fix-it text as shown: a line break as kLineBreakMark, other
// characters as an excerpt shows them, a tab as \t.
std::vector<Shown> show_fix_it(std::string_view text) {
  std::vector<Shown> pieces;
  for (size_t i = 0; i < text.size(); i += pieces.back().bytes) {
    if (text[i] == '\n') {
      pieces.push_back({kLineBreakMark, 1, 1});
    } else {
      pieces.push_back(show(text.substr(i), false));
      if (pieces.back().text == "\t") pieces.back() = {"\\t", 1, 2};
    }
  }
  return pieces;
}

// The excerpt's lines: its text, then a caret under column and '~' under
// the rest of the marked bytes from there, as far as they are shown. The
// text is cut to the columns around the caret that are shown. Nothing for
// an empty line. With an edit, where is its start, the marked bytes are
// its range, the window behind the caret may take the columns that the one
// in front leaves unused, and a fix-it line shows its text from the
// caret's column on, unless it removes; *whole, if not null, then tells
// whether the range and the fix-it are shown whole.
std::string format_excerpt(const Excerpt& e, Position where, size_t marked,
                           const Suggestion* edit = nullptr,
                           bool* whole = nullptr) {
  if (whole != nullptr) *whole = true;
  if (e.text.empty() && !e.cut_before) return "";
  const size_t caret = static_cast<size_t>(where.column - e.first_column);
  const std::string_view text = e.text;
  // Each character as shown; a sequence that the caret points into is
  // shown byte by byte.
  std::vector<Shown> pieces;
  size_t caret_piece = std::string::npos;
  for (size_t i = 0, column = 0; i < text.size(); i += pieces.back().bytes) {
    if (i == caret) caret_piece = pieces.size();
    const size_t end = i < caret ? caret : text.size();
    pieces.push_back(show(text.substr(i, end - i), false));
    // A tab runs to the next tab stop of 8, counted from the excerpt's start.
    if (pieces.back().text == "\t") {
      pieces.back().columns = kTabStop - column % kTabStop;
      pieces.back().text.assign(pieces.back().columns, ' ');
    }
    column += pieces.back().columns;
  }
  if (caret_piece == std::string::npos) caret_piece = pieces.size();
  size_t first = caret_piece;
  size_t before = 0;
  while (first > 0 && before + pieces[first - 1].columns <= kColumnsBefore) {
    before += pieces[--first].columns;
  }
  const size_t after =
      kColumnsAfter + (edit != nullptr ? kColumnsBefore - before : 0);
  size_t last = caret_piece;
  for (size_t columns = 0;
       last < pieces.size() && columns + pieces[last].columns <= after;) {
    columns += pieces[last++].columns;
  }
  const bool cut_before = e.cut_before || first > 0;
  std::string shown = cut_before ? "..." : "";
  std::string marker = cut_before ? "   " : "";
  std::string underline = "^";
  size_t underlined = 0;
  for (size_t i = first; i < last; ++i) {
    shown += pieces[i].text;
    if (i < caret_piece) {
      marker.append(pieces[i].columns, ' ');
    } else if (underlined < marked) {
      // The caret stands for the first column, or for a character of none.
      const size_t columns = pieces[i].columns;
      underline.append(i == caret_piece && columns > 0 ? columns - 1
                       : i == caret_piece              ? 0
                                                       : columns,
                       '~');
      underlined += pieces[i].bytes;
    }
  }
  if (e.cut_after || last < pieces.size()) shown += "...";
  char number[32];
  std::snprintf(number, sizeof number, "%5ld", where.line);
  const std::string gutter = std::string(std::strlen(number), ' ') + " | ";
  std::string lines = std::string(number) + " | " + shown + "\n" + gutter +
                      marker + underline + "\n";
  if (edit == nullptr || edit->text.empty()) {
    if (whole != nullptr) *whole = underlined >= marked;
    return lines;
  }
  std::string fixed;
  size_t columns = gutter.size() + marker.size();
  bool fits = underlined >= marked;
  for (const Shown& piece : show_fix_it(edit->text)) {
    fits = fits && columns + piece.columns <= kExcerptColumns;
    columns += piece.columns;
    fixed += piece.text;
  }
  if (whole != nullptr) *whole = fits;
  return lines + gutter + marker + fixed + "\n";
}

// A located line: the file, line and column, the kind and the message,
// then the excerpt, with marked bytes underlined.
std::string format_located(const char* kind, Position where, long column,
                           const std::string& text, const Excerpt& e,
                           size_t marked) {
  return std::string(kFileName) + ":" + std::to_string(where.line) + ":" +
         std::to_string(column) + ": " + kind + ": " + text + "\n" +
         format_excerpt(e, where, marked);
}

// Returns text in quotes where it can be quoted whole, else "".
std::string whole_quote(const std::string& text) {
  if (text.empty()) return "";
  const std::string quoted = quote(text, false, false);
  return quoted.find("...'") == std::string::npos ? quoted : "";
}

// The words of an offered edit, made from it: what it writes in place of
// the underlined bytes, removes, or breaks; quoted whole, or named as the
// underlined text.
std::string edit_words(const Diagnostic& d) {
  const Suggestion& edit = d.suggestion;
  std::string target = d.quotes_edit ? whole_quote(d.replaced) : "";
  if (!target.empty() && !d.replaced_within.empty()) {
    const std::string within = whole_quote(d.replaced_within);
    target = within.empty() ? "" : target + " in " + within;
  }
  const std::string underlined =
      target.empty() ? std::string("the underlined text") : target;
  if (edit.whole_line) return "remove this line";
  if (edit.text.empty()) return "remove " + underlined;
  const size_t feed = edit.text.find('\n');
  if (feed == std::string::npos) {
    return "write " + edit.text +
           (target.empty() ? "" : " in place of " + target);
  }
  if (edit.text.find('\n', feed + 1) != std::string::npos) {
    return "put each transaction on a line of its own";
  }
  const std::string named = whole_quote(edit.named);
  if (edit.text == "\n" && !d.replaced.empty()) {
    // Blanks are named by what follows them.
    if (d.replaced.find_first_not_of(' ') == std::string::npos &&
        !named.empty()) {
      return std::string(d.replaced.size() == 1 ? "replace the space"
                                                : "replace the spaces") +
             " in front of " + named + " with a line break";
    }
    return "replace " + underlined + " with a line break";
  }
  const std::string start = named.empty()
                                ? std::string("break the line there")
                                : "start " + named + " on a line of its own";
  return feed == 0 ? start
                   : "write " + edit.text.substr(0, feed) + " and " + start;
}

}  // namespace

std::string quote(std::string_view text, bool brief, bool with_name) {
  std::string quoted = "'";
  size_t i = 0;
  size_t columns = 0;
  char32_t named = 0;  // the first character outside ASCII
  const size_t most = brief ? kBriefColumns : kQuotedColumns;
  while (i < text.size() && columns < most) {
    char32_t c = 0;
    if (named == 0 && decode(text.substr(i), &c) > 1) named = c;
    const Shown shown = show(text.substr(i), true);
    quoted += shown.text;
    columns += shown.columns;
    i += shown.bytes;
  }
  quoted += i < text.size() ? "...'" : "'";
  if (named == 0 || !with_name) return quoted;
  const std::string name = name_of(named);
  // Brief, the code point alone: "U+202F".
  return quoted + " (" + (brief ? name.substr(0, name.find(' ')) : name) + ")";
}

std::string format_file_error(const char* what, int errnum) {
  return std::string("widget-stock: ") + kFileName + ": error: " + what + ": " +
         std::strerror(errnum) + "\n";
}

std::string format_hidden_warnings(long shown, long hidden) {
  std::string text =
      "widget-stock: note: " + std::to_string(hidden) +
      (hidden == 1 ? " more warning was" : " more warnings were") +
      " not shown; a run shows its first " + std::to_string(kShownWarnings) +
      " at most";
  if (shown < kShownWarnings) {
    text += ", and only " + std::to_string(shown) + " of these fit in about " +
            std::to_string(kWarningBytes / 1000) + " KB";
  }
  return text + "\n";
}

std::string format_first_line(const Diagnostic& d) {
  std::string hint = d.cause;
  const std::vector<std::string>& may_mean = d.suggestion.alternatives;
  std::string action = d.suggestion.certain ? edit_words(d) : d.advice;
  if (!d.suggestion.certain && !may_mean.empty()) {
    action = may_mean[0];
    for (size_t i = 1; i < may_mean.size(); ++i) action += " or " + may_mean[i];
    action += "?";
  }
  if (!hint.empty() && !action.empty()) hint += ": " + action;
  std::string said = d.whole_file ? "" : d.message;
  if (!hint.empty()) said += (said.empty() ? "" : "; ") + hint;
  return std::string(kFileName) + ":" + std::to_string(d.where.line) + ":" +
         std::to_string(d.column) + ": " + (d.warning ? "warning" : "error") +
         ": " + said;
}

namespace {

// d's excerpt lines with its edit underlined and its fix-it line.
std::string format_edit(const Diagnostic& d, bool* whole) {
  const Suggestion& edit = d.suggestion;
  const Position start{d.where.line, static_cast<long>(edit.begin) + 1};
  return format_excerpt(d.excerpt, start, edit.end - edit.begin, &edit, whole);
}

}  // namespace

bool shows_edit_whole(const Diagnostic& d) {
  bool whole = false;
  format_edit(d, &whole);
  return whole;
}

std::string format_diagnostic(const Diagnostic& d) {
  std::string text = format_first_line(d) + "\n";
  if (d.suggestion.certain) {
    text += format_edit(d, nullptr);
  } else {
    text += format_excerpt(d.excerpt, d.where, d.found.size());
  }
  if (d.has_note) {
    text += format_located("note", d.note.where, d.note.column, d.note.message,
                           d.note.excerpt, d.note.found.size());
  }
  return text;
}
