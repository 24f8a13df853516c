// Follows a diagnostic's advice the way a person does: from what the
// program printed alone (the first line's words, the excerpt, the underline
// and the fix-it line) and the line of the file that the person has open.
// Nothing of the program's own rendering is used: characters are matched
// by how a terminal shows them.

#ifndef WIDGET_STOCK_TESTS_LITERAL_FOLLOWER_H_
#define WIDGET_STOCK_TESTS_LITERAL_FOLLOWER_H_

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

// An edit as a person makes it: bytes [begin, end) of the line give way to
// text.
struct FollowedEdit {
  size_t begin = 0;
  size_t end = 0;
  std::string text;
  bool whole_line = false;  // the line goes, its line end too
};

namespace literal_follower {

// Decodes the UTF-8 character that text[i..size) starts with into *u.
// Returns its length, or 0 where no whole character starts.
inline size_t Decode(const char* text, size_t size, UChar32* u) {
  int32_t length = 0;
  U8_NEXT(reinterpret_cast<const uint8_t*>(text), length,
          static_cast<int32_t>(std::min<size_t>(size, 4)), *u);
  return *u < 0 ? 0 : static_cast<size_t>(length);
}

// The columns that shown takes on a terminal: two for a wide character,
// none for a combining mark, one for any other.
inline size_t Columns(const std::string& shown) {
  size_t columns = 0;
  for (size_t i = 0, length = 0; i < shown.size(); i += length) {
    UChar32 u = 0;
    length = std::max<size_t>(Decode(&shown[i], shown.size() - i, &u), 1);
    const int width =
        u < 0 ? 0 : u_getIntPropertyValue(u, UCHAR_EAST_ASIAN_WIDTH);
    const int type = u < 0 ? 0 : u_charType(u);
    columns += type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK ? 0
               : width == U_EA_WIDE || width == U_EA_FULLWIDTH        ? 2
                                                                      : 1;
  }
  return columns;
}

// The ways a terminal may show the character at the start of text, and its
// length in bytes.
inline std::vector<std::string> Renderings(const std::string& text,
                                           size_t* bytes) {
  const unsigned char c = static_cast<unsigned char>(text[0]);
  char code[16];
  if (c >= 0x80) {
    UChar32 u = 0;
    const size_t length = Decode(text.data(), text.size(), &u);
    if (length > 1) {
      *bytes = length;
      std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(u));
      return {text.substr(0, *bytes), code};
    }
  }
  *bytes = 1;
  if (c == '\\') return {"\\\\"};
  if (c == '\r') return {"\\r"};
  if (c >= 0x20 && c < 0x7f) return {std::string(1, static_cast<char>(c))};
  std::snprintf(code, sizeof code, "\\x%02x", c);
  return {code};
}

// Matches shown, from its byte at, to line from its byte start on, the
// columns counted from column. Sets (*column_of)[i] to the column at which
// byte i of line is shown, and the byte behind the last shown to where the
// shown text ends. Returns false if shown is not that piece of line.
inline bool Match(const std::string& line, const std::string& shown,
                  size_t start, size_t at, long column,
                  std::vector<long>* column_of) {
  const long base = column;
  std::vector<long> columns(line.size() + 1, -1);
  size_t i = start;
  while (i < line.size() && at < shown.size()) {
    // "..." at the end of the excerpt: the line goes on.
    if (shown.compare(at, std::string::npos, "...") == 0 &&
        line.compare(i, 3, "...") != 0) {
      break;
    }
    columns[i] = column;
    if (line[i] == '\t') {
      // A tab shows as the spaces up to the next stop of 8, counted from
      // the excerpt's start; behind "...", where that start is not shown,
      // as those that the spaces behind it in the line do not take.
      size_t run = 0, behind = 0;
      while (at + run < shown.size() && shown[at + run] == ' ') ++run;
      while (i + 1 + behind < line.size() && line[i + 1 + behind] == ' ')
        ++behind;
      size_t spaces = 8 - static_cast<size_t>(column) % 8;
      if (base != 0)
        spaces = run > behind ? std::min<size_t>(run - behind, 8) : 0;
      if (spaces == 0 || run < spaces) return false;
      at += spaces;
      column += static_cast<long>(spaces);
      ++i;
      continue;
    }
    size_t bytes = 0;
    bool matched = false;
    for (const std::string& r : Renderings(line.substr(i), &bytes)) {
      if (shown.compare(at, r.size(), r) == 0) {
        for (size_t b = 1; b < bytes; ++b) columns[i + b] = column;
        at += r.size();
        column += static_cast<long>(Columns(r));
        i += bytes;
        matched = true;
        break;
      }
    }
    if (!matched) return false;
  }
  if (at < shown.size() && shown.compare(at, std::string::npos, "...") != 0)
    return false;
  columns[i] = column;
  *column_of = columns;
  return true;
}

// Finds where shown, an excerpt's text, stands in line: from the line's
// start, or behind "..." anywhere in it.
inline bool Locate(const std::string& line, const std::string& shown,
                   std::vector<long>* column_of) {
  if (Match(line, shown, 0, 0, 0, column_of)) return true;
  if (shown.compare(0, 3, "...") != 0) return false;
  for (size_t start = 1; start < line.size(); ++start) {
    if (Match(line, shown, start, 3, 3, column_of)) return true;
  }
  return false;
}

// Undoes a quote's escapes: \' \\ \t \xNN and <U+XXXX>.
inline std::string Unquote(const std::string& quoted) {
  std::string text;
  for (size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 1 < quoted.size()) {
      const char n = quoted[++i];
      if (n == 'x' && i + 2 < quoted.size()) {
        text +=
            static_cast<char>(std::stoi(quoted.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        text += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
      }
    } else if (quoted.compare(i, 3, "<U+") == 0 &&
               quoted.find('>', i) != std::string::npos) {
      const size_t close = quoted.find('>', i);
      const auto u = static_cast<UChar32>(
          std::stoul(quoted.substr(i + 3, close - i - 3), nullptr, 16));
      uint8_t buffer[U8_MAX_LENGTH];
      int32_t length = 0;
      UBool error = false;
      U8_APPEND(buffer, length, U8_MAX_LENGTH, u, error);
      if (!error) text.append(reinterpret_cast<char*>(buffer), length);
      i = close;
    } else {
      text += quoted[i];
    }
  }
  return text;
}

// The text of the first quote in words at or after from: between "'" and
// the next "'" that no backslash escapes. Sets *after behind it.
inline bool QuoteAt(const std::string& words, size_t from, std::string* text,
                    size_t* after) {
  if (from >= words.size() || words[from] != '\'') return false;
  for (size_t i = from + 1; i < words.size(); ++i) {
    if (words[i] == '\\') {
      ++i;
    } else if (words[i] == '\'') {
      *text = Unquote(words.substr(from + 1, i - from - 1));
      *after = i + 1;
      return true;
    }
  }
  return false;
}

}  // namespace literal_follower

// Follows printed, the text of one diagnostic (its first line, excerpt,
// caret line and fix-it line), on line, the file's line that its excerpt
// shows. Returns true, setting *edit, where the words offer an edit and the
// underline, the fix-it line and the words agree on it; sets *why and
// returns false where they offer one that cannot be followed, and returns
// false with *why empty where they offer none.
inline bool FollowPrinted(const std::string& printed, const std::string& line,
                          FollowedEdit* edit, std::string* why) {
  using namespace literal_follower;
  why->clear();
  std::vector<std::string> lines;
  std::istringstream in(printed);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  if (lines.empty()) return false;
  const std::string& first = lines[0];
  // The advice: the words behind the last "; " or ": " outside quotes that
  // start an edit.
  static const char* const kVerbs[] = {"write ",
                                       "remove this line",
                                       "remove '",
                                       "remove the underlined text",
                                       "replace ",
                                       "start '",
                                       "break the line there",
                                       "put each transaction on a line"};
  size_t verb_at = std::string::npos;
  bool quoted_text = false;
  for (size_t i = 0; i < first.size(); ++i) {
    if (first[i] == '\\' && quoted_text) {
      ++i;
    } else if (first[i] == '\'') {
      quoted_text = !quoted_text;
    } else if (!quoted_text && (first.compare(i, 2, "; ") == 0 ||
                                first.compare(i, 2, ": ") == 0)) {
      for (const char* verb : kVerbs) {
        if (first.compare(i + 2, std::strlen(verb), verb) == 0) verb_at = i + 2;
      }
    }
  }
  if (verb_at == std::string::npos) return false;
  const std::string words = first.substr(verb_at);
  if (lines.size() < 3) return (*why = "no excerpt", false);
  const std::string gutter = "      | ";
  const std::string shown = lines[1].substr(lines[1].find(" | ") + 3);
  if (lines[2].compare(0, gutter.size(), gutter) != 0)
    return (*why = "no caret line", false);
  const std::string caret_line = lines[2].substr(gutter.size());
  const bool has_fix_it =
      lines.size() > 3 && lines[3].compare(0, gutter.size(), gutter) == 0;
  std::string fix_it = has_fix_it ? lines[3].substr(gutter.size()) : "";
  std::vector<long> column_of;
  if (!Locate(line, shown, &column_of))
    return (*why = "the excerpt is not a piece of the line", false);
  const long caret = static_cast<long>(caret_line.find('^'));
  const long marked =
      static_cast<long>(caret_line.find_last_of("^~")) - caret + 1;
  // The fix-it line starts at the caret's column.
  if (has_fix_it) {
    if (fix_it.size() <= static_cast<size_t>(caret) ||
        fix_it.find_first_not_of(' ') < static_cast<size_t>(caret))
      return (*why = "the fix-it line does not start at the caret", false);
    fix_it = fix_it.substr(static_cast<size_t>(caret));
    for (size_t at; (at = fix_it.find("\xe2\x8f\x8e")) != std::string::npos;)
      fix_it.replace(at, 3, "\n");
    fix_it = Unquote(fix_it);
  }
  // The bytes under the caret and the '~'.
  size_t begin = std::string::npos, end = std::string::npos;
  for (size_t i = 0; i < column_of.size(); ++i) {
    if (column_of[i] < 0) continue;
    if (begin == std::string::npos && column_of[i] == caret &&
        (i == 0 || column_of[i - 1] != caret))
      begin = i;
    if (begin != std::string::npos && end == std::string::npos &&
        column_of[i] >= caret + marked)
      end = i;
  }
  if (begin == std::string::npos || end == std::string::npos)
    return (*why = "the underline is not on whole characters", false);
  // A mark that takes no column belongs to the character it is drawn on.
  for (size_t bytes = 0; end < line.size() && end > begin; end += bytes) {
    UChar32 u = 0;
    bytes = Decode(&line[end], line.size() - end, &u);
    if (bytes == 0 || Columns(line.substr(end, bytes)) != 0) break;
  }
  const bool insertion =
      words.compare(0, 7, "start '") == 0 || words == "break the line there";
  if (insertion) end = begin;
  const std::string underlined = line.substr(begin, end - begin);
  // The words must say what the underline and the fix-it line show.
  std::string quoted, within;
  size_t after = 0;
  if (words == "remove this line") {
    if (has_fix_it) return (*why = "a removal with a fix-it line", false);
    if (begin != 0 || end != line.size())
      return (*why = "the underline is not the whole line", false);
    edit->whole_line = true;
  } else if (words.compare(0, 7, "remove ") == 0) {
    if (has_fix_it) return (*why = "a removal with a fix-it line", false);
    if (QuoteAt(words, 7, &quoted, &after)) {
      if (quoted != underlined)
        return (*why = "it says to remove other text than the underlined",
                false);
      if (words.compare(after, 4, " in ") == 0 &&
          (!QuoteAt(words, after + 4, &within, &after) ||
           within.find(quoted) == std::string::npos))
        return (*why = "the word it names does not hold the text", false);
    }
  } else if (words.compare(0, 6, "write ") == 0) {
    const size_t in_place = words.find(" in place of '");
    // A line break behind the text: "and start 'S 5' on a line of its own",
    // or "and break the line there" where what follows is too long to name.
    const size_t and_start = std::min(words.find(" and start '"),
                                      words.find(" and break the line there"));
    const std::string text = words.substr(6, std::min(in_place, and_start) - 6);
    const std::string expected =
        and_start != std::string::npos ? text + "\n" : text;
    if (fix_it != expected)
      return (*why = "the words and the fix-it line differ", false);
    if (in_place != std::string::npos &&
        (!QuoteAt(words, in_place + 13, &quoted, &after) ||
         quoted != underlined))
      return (*why = "it names other text than the underlined", false);
  } else if (words.compare(0, 8, "replace ") == 0 || insertion) {
    if (fix_it != "\n") return (*why = "a line break without its mark", false);
    if (words.compare(0, 9, "replace '") == 0 &&
        (!QuoteAt(words, 8, &quoted, &after) || quoted != underlined))
      return (*why = "it names other text than the underlined", false);
    if (words.compare(0, 17, "replace the space") == 0 &&
        underlined.find_first_not_of(' ') != std::string::npos)
      return (*why = "the underlined text is not spaces", false);
  } else if (!has_fix_it) {
    return (*why = "no fix-it line", false);
  }
  edit->begin = begin;
  edit->end = end;
  edit->text = fix_it;
  return true;
}

#endif  // WIDGET_STOCK_TESTS_LITERAL_FOLLOWER_H_
