#include "line_shape.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "number_text.h"

bool starts_with(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

bool has_wide_text(std::string_view text) {
  for (const size_t nuls : {1, 3}) {
    const std::string_view zeros("\0\0\0", nuls);
    for (size_t i = 0, unit = nuls + 1; i + 2 * unit <= text.size(); ++i) {
      if (std::isprint(static_cast<unsigned char>(text[i])) &&
          std::isprint(static_cast<unsigned char>(text[i + unit])) &&
          text.substr(i + 1, nuls) == zeros &&
          text.substr(i + unit + 1, nuls) == zeros) {
        return true;
      }
    }
  }
  return false;
}

bool starts_with_word(std::string_view line, std::string_view list) {
  std::string word(
      line.substr(0, line.find_first_of(std::string(kBlanks) + ",;")));
  for (char& c : word)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return !word.empty() && word.find('|') == word.npos &&
         ("|" + std::string(list)).find("|" + word + "|") != std::string::npos;
}

bool is_markup(std::string_view line) {
  const size_t first = line.find_first_not_of(kBlanks);
  if (first == line.npos) return false;
  const char next = first + 1 < line.size() ? line[first + 1] : ' ';
  return line[first] == '{' ||
         (line[first] == '[' &&
          std::string_view("{[\" ").find(next) != line.npos) ||
         (line[first] == '<' &&
          (std::isalpha(static_cast<unsigned char>(next)) || next == '?' ||
           next == '!'));
}

bool is_header(std::string_view line) {
  line.remove_prefix(std::min(line.find_first_not_of("\"'"), line.size()));
  return line.size() > 1 && std::isalpha(static_cast<unsigned char>(line[0])) &&
         std::isalpha(static_cast<unsigned char>(line[1])) &&
         line.find_first_of("0123456789") == line.npos;
}

bool is_heading(std::string_view line) {
  if (is_header(line)) return true;
  // A date: numbers of 1 to 4 digits, joined by one of '-', '/' or '.',
  // and no digit behind it: "2026-03-01", "1.3.2026 deliveries".
  const size_t end = std::min(line.find_first_of(kBlanks), line.size());
  const std::string_view date = line.substr(0, end);
  const size_t mark = date.find_first_of("-/.");
  if (mark == date.npos || line.find_first_of("0123456789", end) != line.npos) {
    return false;
  }
  size_t parts = 0;
  for (size_t at = 0; at <= date.size(); ++parts) {
    const size_t next = std::min(date.find(date[mark], at), date.size());
    const std::string_view part = date.substr(at, next - at);
    if (part.empty() || part.size() > 4 ||
        part.find_first_not_of("0123456789") != part.npos) {
      return false;
    }
    at = next + 1;
  }
  return parts == 3;
}
