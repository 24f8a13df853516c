// What the program knows of characters, from ICU's Unicode data: UTF-8
// decoding, which characters a terminal would draw as nothing or obey
// rather than show, their names, widths, case and compatibility forms.

#ifndef WIDGET_STOCK_CHARACTERS_H_
#define WIDGET_STOCK_CHARACTERS_H_

#include <cstddef>
#include <string>
#include <string_view>

// Decodes the character that text starts with into *c. Returns its length:
// 1 for an ASCII byte, 2 to 4 for a well-formed UTF-8 sequence; 0 for empty
// text and where no character starts (a lone or cut-short byte, an overlong
// form, a surrogate, beyond U+10FFFF), with *c then the first byte's value.
std::size_t decode(std::string_view text, char32_t* c);

// Whether text is well-formed UTF-8 throughout.
bool is_utf8(std::string_view text);

// Returns the length of the character that text starts with: a whole UTF-8
// sequence where one starts, else one byte; 0 for empty text.
std::size_t character_length(std::string_view text);

// Returns where the character in front of byte i of text starts: its
// whole UTF-8 sequence, or the byte in front. REQUIRES: 0 < i <= size.
std::size_t character_start(std::string_view text, std::size_t i);

// Returns where the last digit of any script in text ends: "150pcs" 3,
// "१५%" 6; 0 where text holds none.
std::size_t digits_end(std::string_view text);

// Returns where the first digit of any script in text starts: "US$1" 3;
// text.size() where text holds none.
std::size_t digits_begin(std::string_view text);

// Returns text less the blanks at its ends: tabs and spaces of any kind,
// " K" and "\u00a0K" are "K", but not a line end or separator.
std::string_view trim_blanks(std::string_view text);

// Whether a message shows c as <U+XXXX> rather than as itself, because a
// terminal would hide it, draw it as nothing or take it for a command:
// every control but the tab, every format character, line and paragraph
// separator, and every default-ignorable code point.
bool is_shown_as_code(char32_t c);

// Returns "U+XXXX" and, where Unicode names c, its name:
// "U+202F NARROW NO-BREAK SPACE".
std::string name_of(char32_t c);

// Whether the character at text[i] is a letter, by the Unicode data; sets
// *length to its length, 1 for a byte where no character starts.
// REQUIRES: i < text.size().
bool letter_at(std::string_view text, std::size_t i, std::size_t* length);

// Returns the column at which byte index of line is shown, counted from 1
// as the GNU standards and gcc count it: a tab runs to the next stop of 8,
// a wide or full-width character takes 2, a combining mark none, anything
// else 1. Vim reads it with %v, Emacs as a screen column.
long display_column(std::string_view line, std::size_t index);

// Returns how many columns a terminal gives c: 2 for a wide character, 0
// for a combining mark, else 1.
int columns_of(char32_t c);

// Whether c is an upper-case letter of any script.
bool is_upper(char32_t c);

// Returns the one character that c is a compatibility or canonical form of
// ('R' for the full-width 'Ｒ'), and sets *wide if c is its wide form;
// c itself where it decomposes to none or to more than one.
char32_t compatibility_of(char32_t c, bool* wide);

// Returns the text that text looks like, by ICU's table of confusable
// characters: "S" for Cyrillic DZE 'Ѕ', "P" for Greek RHO 'Ρ'. Empty where
// ICU cannot say, or the skeleton is longer than 63 bytes.
std::string skeleton_of(std::string_view text);

// Has ICU release its caches when the process exits, after every object
// made after this call is gone. Call before making an ICU object that
// lives on, or using ICU data that it caches.
void release_icu_at_exit();

#endif  // WIDGET_STOCK_CHARACTERS_H_
