#include "characters.h"

#include <unictype.h>
#include <uniname.h>
#include <unistr.h>
#include <uniwidth.h>

#include <cstdio>

std::size_t decode(std::string_view text, char32_t* c) {
  if (text.empty()) return 0;
  ucs4_t decoded = 0;
  const int length = u8_mbtoucr(
      &decoded, reinterpret_cast<const uint8_t*>(text.data()), text.size());
  *c = length > 0 ? decoded : static_cast<unsigned char>(text[0]);
  return length > 0 ? static_cast<std::size_t>(length) : 0;
}

bool is_utf8(std::string_view text) {
  return u8_check(reinterpret_cast<const uint8_t*>(text.data()), text.size()) ==
         nullptr;
}

std::size_t character_length(std::string_view text) {
  char32_t c = 0;
  const std::size_t length = decode(text, &c);
  return length > 0 ? length : (text.empty() ? 0 : 1);
}

bool is_shown_as_code(char32_t c) {
  if (c == '\t') return false;
  return uc_is_general_category(c, UC_CONTROL) ||
         uc_is_general_category(c, UC_FORMAT) ||
         uc_is_general_category(c, UC_LINE_SEPARATOR) ||
         uc_is_general_category(c, UC_PARAGRAPH_SEPARATOR) ||
         uc_is_general_category(c, UC_UNASSIGNED) ||
         uc_is_property_default_ignorable_code_point(c);
}

std::string name_of(char32_t c) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  char name[UNINAME_MAX];
  if (unicode_character_name(c, name) == nullptr) return code;
  return std::string(code) + " " + name;
}

long display_column(std::string_view line, std::size_t index) {
  long column = 1;
  for (std::size_t i = 0; i < index && i < line.size();) {
    char32_t c = 0;
    const std::size_t length = decode(line.substr(i), &c);
    if (line[i] == '\t') {
      column += 8 - (column - 1) % 8;
    } else if (length > 1 && uc_width(c, "UTF-8") == 2) {
      column += 2;
    } else if (length <= 1 ||
               !(uc_is_general_category(c, UC_NON_SPACING_MARK) ||
                 uc_is_general_category(c, UC_ENCLOSING_MARK))) {
      column += 1;
    }
    i += length > 1 ? length : 1;
  }
  return column;
}

int columns_of(char32_t c) {
  const int width = uc_width(c, "UTF-8");
  return width < 0 ? 1 : width;
}

bool letter_at(std::string_view text, std::size_t i, std::size_t* length) {
  char32_t c = 0;
  const std::size_t decoded = decode(text.substr(i), &c);
  *length = decoded > 0 ? decoded : 1;
  return decoded > 0 && uc_is_alpha(c);
}
