// How the transaction file spells its numbers, read as "%d" and "%f" do.

#ifndef WIDGET_STOCK_NUMBER_TEXT_H_
#define WIDGET_STOCK_NUMBER_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

// The "C" locale's classes, EOF in none: white space is what "%d" and "%f"
// skip, line ends included; a blank is a space or a tab.
inline bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool is_blank(int c) { return c == ' ' || c == '\t'; }
constexpr char kBlanks[] = " \t";  // the blanks, for find_first_of()
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }

inline bool is_type(int c) { return c == 'R' || c == 'S' || c == 'P'; }

// Returns where text's digits begin: 1 behind a sign, else 0.
inline std::size_t sign_of(std::string_view text) {
  return !text.empty() && (text[0] == '-' || text[0] == '+');
}

// Reads a whole number as "%d" does at the start of text, white space not
// skipped. Returns how many bytes it spans, 0 if none. Sets *value if it
// fits in 32 bits, else sets *out_of_range.
std::size_t scan_whole(std::string_view text, std::int32_t* value,
                       bool* out_of_range);

// Reads a price as "%f" does at the start of text, white space not skipped:
// the longest spelling of a float, "inf" and "nan" included. Returns how
// many bytes it used, setting *value, or 0 with errno ENOMEM if the C
// library found no memory for it.
std::size_t scan_price(std::string_view text, float* value);

#endif  // WIDGET_STOCK_NUMBER_TEXT_H_
