// What a line looks like as a whole, for the causes that the file or the
// line shows: the start of a file of another kind, a header row, a first
// word from a list.

#ifndef WIDGET_STOCK_LINE_SHAPE_H_
#define WIDGET_STOCK_LINE_SHAPE_H_

#include <string_view>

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

#endif  // WIDGET_STOCK_LINE_SHAPE_H_
