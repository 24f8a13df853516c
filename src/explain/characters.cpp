/*
 * Decodes UTF-8 and answers questions about characters from ICU's data. The functions that take
 * text rest mostly on decode, which returns 0 for a malformed byte; the scanning loops then step
 * over one byte, so that broken input cannot stall them. Functions that take a code point ask ICU
 * for its properties directly. Those that make ICU load data or build objects first call
 * release_icu_at_exit, so that the clean-up is registered before them.
 */
#include "characters.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uclean.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

std::size_t decode(std::string_view text, char32_t* c) {
  // Leaves *c untouched, so callers must not read it after passing empty text.
  if (text.empty()) return 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  // No UTF-8 sequence is longer than 4 bytes. The limit also keeps the size within int32_t,
  // however long the text is.
  const int32_t size =
      static_cast<int32_t>(std::min<std::size_t>(text.size(), 4));
  int32_t length = 0;
  UChar32 decoded = 0;
  // Moves length past the bytes it consumed and makes decoded negative for an ill-formed sequence.
  // It moves length in that case too, which is why the return below tests decoded.
  U8_NEXT(bytes, length, size, decoded);
  *c = decoded >= 0 ? static_cast<char32_t>(decoded) : bytes[0];
  return decoded >= 0 ? static_cast<std::size_t>(length) : 0;
}

bool is_utf8(std::string_view text) {
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    char32_t c = 0;
    // Stopping at 0 is also what keeps the loop from standing still. Empty text never enters the
    // loop and counts as well-formed.
    if ((length = decode(text.substr(i), &c)) == 0) return false;
  }
  return true;
}

std::size_t character_length(std::string_view text) {
  char32_t c = 0;
  const std::size_t length = decode(text, &c);
  return length > 0 ? length : (text.empty() ? 0 : 1);
}

// Goes back over continuation bytes (10xxxxxx) without decoding. Behind the two bytes C3 A9, i = 2
// first gives 1, a continuation byte, and then 0. An i of 0 would wrap around.
std::size_t character_start(std::string_view text, std::size_t i) {
  std::size_t start = i - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
    --start;
  return start;
}

// Runs through the whole text, as a later digit may always follow: "1a2b" gives 3.
std::size_t digits_end(std::string_view text) {
  std::size_t end = 0;
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
    char32_t c = 0;
    const std::size_t decoded = decode(text.substr(at), &c);
    length = std::max<std::size_t>(decoded, 1);
    if (decoded > 0 && u_isdigit(static_cast<UChar32>(c))) end = at + length;
  }
  return end;
}

std::size_t digits_begin(std::string_view text) {
  // Declared outside the loop because it is the result; the break skips the step, so it stays on
  // the digit found.
  std::size_t at = 0;
  for (std::size_t length = 0; at < text.size(); at += length) {
    char32_t c = 0;
    const std::size_t decoded = decode(text.substr(at), &c);
    length = std::max<std::size_t>(decoded, 1);
    if (decoded > 0 && u_isdigit(static_cast<UChar32>(c))) break;
  }
  return at;
}

std::string_view trim_blanks(std::string_view text) {
  // The space separator category takes in the no-break and other wide or narrow spaces, but
  // neither line feeds nor the line and paragraph separators. The tab is a control character, so
  // it is named separately.
  const auto space = [](std::string_view t, std::size_t at) {
    char32_t c = 0;
    return decode(t.substr(at), &c) > 0 &&
           (c == '\t' ||
            u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR);
  };
  while (!text.empty() && space(text, 0)) {
    text.remove_prefix(character_length(text));
  }
  // The test for empty text must come first, since character_start needs a position above 0.
  while (!text.empty() && space(text, character_start(text, text.size()))) {
    text.remove_suffix(text.size() - character_start(text, text.size()));
  }
  return text;
}

bool is_shown_as_code(char32_t c) {
  // The tab is a control character too and would otherwise be caught by the switch.
  if (c == '\t') return false;
  switch (u_charType(static_cast<UChar32>(c))) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_UNASSIGNED:
      return true;
    default:
      // Catches invisible characters of other categories, such as the variation selectors, which
      // count as non-spacing marks.
      return u_hasBinaryProperty(static_cast<UChar32>(c),
                                 UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

std::string name_of(char32_t c) {
  release_icu_at_exit();
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  char name[128];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = u_charName(
      static_cast<UChar32>(c), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
  // A character without a name, or a name too long for the buffer, leaves the code point alone.
  if (U_FAILURE(status) || length <= 0) return code;
  return std::string(code) + " " + std::string(name, length);
}

int columns_of(char32_t c) {
  const auto u = static_cast<UChar32>(c);
  const int8_t type = u_charType(u);
  if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK) return 0;
  const int width = u_getIntPropertyValue(u, UCHAR_EAST_ASIAN_WIDTH);
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

long display_column(std::string_view line, std::size_t index) {
  long column = 1;
  for (std::size_t i = 0; i < index && i < line.size();) {
    char32_t c = 0;
    const std::size_t length = decode(line.substr(i), &c);
    if (line[i] == '\t') {
      // Goes to the next column of the form 8n + 1: from column 1 to 9, and from column 4 by 8 - 3
      // = 5, also to 9.
      column += 8 - (column - 1) % 8;
    } else {
      column += length > 1 ? columns_of(c) : 1;
    }
    i += length > 1 ? length : 1;
  }
  return column;
}

bool letter_at(std::string_view text, std::size_t i, std::size_t* length) {
  char32_t c = 0;
  const std::size_t decoded = decode(text.substr(i), &c);
  *length = decoded > 0 ? decoded : 1;
  // Tests the Alphabetic property, which is wider than the letter categories and includes some
  // combining vowel signs.
  return decoded > 0 &&
         u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool is_upper(char32_t c) {
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE);
}

// Takes a single decomposition step. U+FF32 gives 'R' with *wide set, while U+00E9 splits into a
// letter and an accent and so comes back unchanged.
char32_t compatibility_of(char32_t c, bool* wide) {
  release_icu_at_exit();
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkd = icu::Normalizer2::getNFKDInstance(status);
  icu::UnicodeString parts;
  *wide = false;
  if (U_FAILURE(status) ||
      !nfkd->getRawDecomposition(static_cast<UChar32>(c), parts) ||
      parts.countChar32() != 1) {
    return c;
  }
  *wide = u_getIntPropertyValue(static_cast<UChar32>(c),
                                UCHAR_DECOMPOSITION_TYPE) == U_DT_WIDE;
  return static_cast<char32_t>(parts.char32At(0));
}

std::string skeleton_of(std::string_view text) {
  release_icu_at_exit();
  UErrorCode status = U_ZERO_ERROR;
  // A failure here needs no check of its own: ICU calls do nothing once status holds an error, and
  // the last line then returns an empty string.
  USpoofChecker* checker = uspoof_open(&status);
  char skeleton[64];
  const int32_t length = uspoof_getSkeletonUTF8(
      checker, 0, text.data(), static_cast<int32_t>(text.size()), skeleton,
      sizeof skeleton, &status);
  uspoof_close(checker);
  return U_SUCCESS(status) ? std::string(skeleton, length) : std::string();
}

// The static is initialised on the first call only, so u_cleanup is registered once however often
// this is called. Exit handlers and static destructors run in reverse order of registration.
void release_icu_at_exit() {
  // Registered before the objects that it must outlive are made, so it
  // runs after their destructors.
  static const bool registered = std::atexit(u_cleanup) == 0;
  (void)registered;
}
