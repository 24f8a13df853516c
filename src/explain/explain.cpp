#include "explain.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "catalog.h"
#include "characters.h"
#include "console.h"
#include "hint.h"
#include "number_text.h"
#include "transaction_reader.h"

namespace {

// The piece of line that a diagnostic at where shows, after bytes at most
// behind it: whole characters.
Excerpt excerpt_at(std::string_view line, Position where,
                   size_t after = kExcerptAfter) {
  const size_t caret = static_cast<size_t>(where.column - 1);
  size_t first = caret > kExcerptBefore ? caret - kExcerptBefore : 0;
  size_t end = std::min(line.size(), caret + after);
  // Whole characters at both ends: up to three bytes that continue one.
  const auto continues = [&line](size_t at) {
    return at < line.size() && (line[at] & 0xc0) == 0x80;
  };
  for (int i = 0; i < 3 && first < caret && continues(first); ++i) ++first;
  for (int i = 0; i < 3 && continues(end); ++i) ++end;
  return Excerpt{std::string(line.substr(first, end - first)),
                 static_cast<long>(first) + 1, first > 0, line.size() > end};
}

// The character at where on line: a whole UTF-8 sequence where one starts,
// else one byte; "\n" at the line end.
std::string character_at(std::string_view line, Position where) {
  const std::string_view rest = line.substr(where.column - 1);
  if (rest.empty()) return "\n";
  return std::string(rest.substr(0, character_length(rest)));
}

// The length bytes of line from where, as many of them as a message
// quotes: cut short, they end before a character that they would cut in two.
std::string quoted_part(std::string_view line, Position where, size_t length) {
  const std::string_view rest = line.substr(where.column - 1);
  size_t end = std::min(length, kFoundBytes);
  const size_t whole = end;
  while (end < rest.size() && end > 0 && (rest[end] & 0xc0) == 0x80) --end;
  return std::string(rest.substr(0, end > 0 ? end : whole));
}

// The word at where on line, up to the next white space or the line end, as
// a message quotes it; the character there where no word starts.
std::string word_or_character_at(std::string_view line, Position where) {
  // No more than a quote shows is looked at.
  const std::string_view rest = line.substr(where.column - 1, kFoundBytes + 1);
  const size_t length =
      std::find_if(rest.begin(), rest.end(), is_space) - rest.begin();
  std::string word = quoted_part(line, where, length);
  return word.empty() ? character_at(line, where) : word;
}

// The text found at a problem, as a diagnostic quotes it: where no word is
// found at a type or a line end, the character there.
std::string found_at(const Problem& p) {
  std::string found = quoted_part(p.line, p.where, p.found);
  const bool character = p.kind == ProblemKind::kUnknownType ||
                         p.kind == ProblemKind::kTextAtLineEnd;
  return found.empty() && character ? character_at(p.line, p.where) : found;
}

// Adds the note that a problem gets: where its transaction began, if that
// was on an earlier line; else the character that was taken for the line
// end in front of the transaction's type, if one was; else none.
void add_note(const Problem& p, Diagnostic* d, std::string* taken) {
  if (p.where.line > p.began.line) {
    d->note = Note{p.began, display_column(p.began_line, p.began.column - 1),
                   began_here(p.field), "", excerpt_at(p.began_line, p.began)};
  } else if (p.began.column > 1) {
    const Position at{p.began.line, p.began.column - 1};
    *taken = character_at(p.line, at);
    d->note = Note{at, display_column(p.line, at.column - 1),
                   taken_for_line_end(*taken), *taken, excerpt_at(p.line, at)};
  } else {
    return;
  }
  d->has_note = true;
}

// Adds to *d the likely cause of p and what to do, and moves it to the
// start of the word it lies in or of the file, where the cause says so.
// Returns, for kTextAtLineEnd, the index in the found text of the byte
// taken for the line end.
size_t add_hint(const Problem& p, Position warned, Diagnostic* d,
                std::string* found) {
  const bool left_line = p.where.line > p.began.line;
  const size_t from = left_line ? 0 : p.began.column - 1;
  Spot spot;
  spot.problem = p.kind;
  spot.field = p.field;
  spot.found = found->size();
  spot.left_line = left_line;
  spot.line = p.line.substr(from);
  spot.before = p.line.substr(0, from);
  spot.at = static_cast<size_t>(p.where.column - 1) - from;
  const char type = left_line || from >= p.line.size() ? 0 : p.line[from];
  spot.type = is_type(type) ? type : 0;
  spot.starts_file = p.where.line == 1 && p.began.column == 1;
  const Hint hint = hint_for(spot);
  d->cause = hint.cause;
  d->advice = hint.advice;
  d->suggestion = hint.suggestion;
  d->suggestion.begin += from;
  d->suggestion.end += from;
  d->whole_file = hint.whole_file;
  // A number that cannot be read straight behind another was warned of
  // there, as text behind that number.
  if (p.kind == ProblemKind::kNoNumber && !d->cause.empty() &&
      p.where.line == warned.line && p.where.column == warned.column) {
    d->cause = kAsWarned + d->cause;
  }
  if (hint.at == spot.at) return 0;
  d->where.column = static_cast<long>(from + hint.at) + 1;
  *found = word_or_character_at(p.line, d->where);
  return p.kind == ProblemKind::kTextAtLineEnd ? spot.at - hint.at : 0;
}

// Makes the first line of d, if it is too long for an editor's list,
// shorter step by step, what the excerpt shows again first: brief quotes
// in the message; the edit's words without quotes, as the underline and
// the fix-it line show it; the message without what it found; the hint
// alone, which the message was about; the cause alone.
void fit_first_line(ProblemKind kind, Said* said, Diagnostic* d) {
  const auto fits = [d] {
    return format_first_line(*d).size() <= kFirstLineBytes;
  };
  if (fits()) return;
  said->brief = true;
  d->message = message_of(kind, *said);
  if (fits()) return;
  d->quotes_edit = false;
  if (fits()) return;
  d->message = d->message.substr(0, d->message.find(", found "));
  if (fits() || d->cause.empty()) return;
  d->message.clear();
  if (fits()) return;
  d->advice.clear();
  d->suggestion.certain = false;
  d->suggestion.alternatives.clear();
}

// Sets d's excerpt around the start of its edit, if one is offered. An
// edit that the excerpt cannot show whole, with its fix-it line, is not
// offered: a person could not follow it.
void show_excerpt(std::string_view line, Diagnostic* d) {
  if (!d->suggestion.certain) return;
  const Position start{d->where.line,
                       static_cast<long>(d->suggestion.begin) + 1};
  d->excerpt = excerpt_at(line, start, kExcerptBefore + kExcerptAfter);
  if (!shows_edit_whole(*d)) d->suggestion.certain = false;
}

// Fills in what the words of d's edit of line quote: the bytes it replaces,
// and where they stand on the line more than once, the word around them,
// unless that is no clearer.
void name_edit(std::string_view line, Diagnostic* d) {
  const Suggestion& edit = d->suggestion;
  d->replaced = std::string(line.substr(edit.begin, edit.end - edit.begin));
  if (d->replaced.empty() ||
      line.find(d->replaced) == line.rfind(d->replaced)) {
    return;
  }
  size_t begin = edit.begin;
  size_t end = edit.end;
  while (begin > 0 && !is_space(static_cast<unsigned char>(line[begin - 1])))
    --begin;
  while (end < line.size() && !is_space(static_cast<unsigned char>(line[end])))
    ++end;
  const std::string_view word = line.substr(begin, end - begin);
  if (word.size() > d->replaced.size() && line.find(word) == line.rfind(word)) {
    d->replaced_within = std::string(word);
  } else {
    d->replaced.clear();  // the underline alone tells which
  }
}

}  // namespace

void Explainer::saw(const Problem& problem) {
  if (problem.kind == ProblemKind::kTextAfterNumber) warned_ = problem.where;
}

Diagnostic Explainer::explain(const Problem& p) const {
  Diagnostic d;
  d.warning = severity_of(p.kind) == Severity::kWarning;
  d.where = p.where;
  Said said;
  said.field = p.field;
  said.errnum = p.errnum;
  said.found = found_at(p);
  // A read error has no text to point at.
  if (p.kind != ProblemKind::kReadError) {
    // Warnings but the space in the middle of a line stand on their own.
    std::string taken;
    if (!d.warning || p.kind == ProblemKind::kEndMidLine) {
      add_note(p, &d, &taken);
    }
    // Whatever is read behind a character taken for a line end is read out
    // of place; the note shows where that began, or, for an error found on
    // a later line, the warning about that character.
    if (!taken.empty()) {
      d.cause = kSeeTheNote;
    } else if (!d.warning && p.began.column > 1) {
      d.cause = kBeganBehindTaken;
    } else {
      said.taken = add_hint(p, warned_, &d, &said.found);
    }
    if (taken.size() > 1 && (said.found[0] & 0xc0) == 0x80)
      said.rest_of = taken;
  }
  // A cause about the whole file stands in place of the message.
  d.found = said.found;
  // Where the hint points at the type, what follows it was found.
  if (p.kind == ProblemKind::kNoNumber && d.where.line == p.began.line &&
      d.where.column == p.began.column && said.found.size() > 1) {
    said.found.erase(0, 1);
  }
  if (!d.whole_file) d.message = message_of(p.kind, said);
  d.column = display_column(p.line, d.where.column - 1);
  // An edit that cannot be shown is dropped before the first line is fit,
  // and only one that is shown is named.
  if (p.kind != ProblemKind::kReadError) show_excerpt(p.line, &d);
  if (d.suggestion.certain) name_edit(p.line, &d);
  if (!d.whole_file) fit_first_line(p.kind, &said, &d);
  if (p.kind != ProblemKind::kReadError && !d.suggestion.certain)
    d.excerpt = excerpt_at(p.line, d.where);
  return d;
}

void Reporter::warn(const Problem& warning) {
  explainer_.saw(warning);
  ++found_;
  if (full_) return;
  const std::string text = format_diagnostic(explainer_.explain(warning));
  full_ = shown_ == kShownWarnings || bytes_ + text.size() > kWarningBytes;
  if (full_) return;
  bytes_ += text.size();
  ++shown_;
  report(text);
}

void Reporter::report_error(const Problem& error) const {
  if (error.kind == ProblemKind::kOutOfMemory) {
    report("widget-stock: out of memory\n");
    return;
  }
  std::string text;
  if (error.kind == ProblemKind::kCannotOpen) {
    text = format_file_error("cannot open the file", error.errnum);
  } else if (error.kind == ProblemKind::kCannotWrite) {
    text = std::string("widget-stock: cannot write standard output: ") +
           std::strerror(error.errnum) + "\n";
  } else {
    text = format_diagnostic(explainer_.explain(error));
  }
  if (found_ > shown_) text += format_hidden_warnings(shown_, found_ - shown_);
  report(text);
}

void Reporter::finish() const {
  if (found_ > shown_) report(format_hidden_warnings(shown_, found_ - shown_));
}

void report_close_failure(int errnum) {
  report(format_file_error("cannot close the file", errnum));
}
