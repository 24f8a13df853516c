// What a line looks like as a whole, and the causes that the file or the
// line shows by it: the start of a file of another kind, a header row, a
// comment, a first word from a list. Each cause is a row of a table: what
// it fits, its words, and whether its fix is to remove the line.

#ifndef WIDGET_STOCK_LINE_SHAPE_H_
#define WIDGET_STOCK_LINE_SHAPE_H_

#include <string>
#include <string_view>

#include "catalog.h"

// Whether text starts with start.
bool starts_with(std::string_view text, std::string_view start);

// Whether text holds two ASCII characters in a row as UTF-16 or UTF-32
// stores them: each beside one or three NULs ("R\0 \0").
bool has_wide_text(std::string_view text);

// Whether the first word of line, in lower case, is one of list's, each of
// which ends in '|': "end|stop|".
bool starts_with_word(std::string_view line, std::string_view list);

// Whether a file that starts with line is JSON, XML or HTML.
bool is_markup(std::string_view line);

// Whether a first line names its columns: words, and no digit.
bool is_header(std::string_view line);

// Whether line is a heading or a date on a line of its own: words and no
// digit, as is_header() says, or a date ("2026-03-01", "1/3/2026"), and no
// digit behind it.
bool is_heading(std::string_view line);

// A cause of a problem that the file or the line shows as a whole: its
// words, whether it is about the whole file, and whether its fix is to
// remove the line.
struct LineCause {
  std::string cause;
  std::string advice;
  bool whole_file = false;
  bool removes_line = false;
};

// Finds the cause of spot's problem that the file or the line shows as a
// whole: a file of another kind, a header row, a comment, a heading, an
// empty line, ... Returns whether one does, into *found.
bool line_cause(const Spot& spot, LineCause* found);

#endif  // WIDGET_STOCK_LINE_SHAPE_H_
