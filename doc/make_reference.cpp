// Makes the manual page from its template and the table of messages in
// doc/messages.txt: the line ".\" MESSAGE REFERENCE" of the template becomes,
// for each block of the table, its explanation, the file that shows it and
// the message that the program gives, in roff; where the message offers an
// edit, its excerpt, underline and fix-it line follow it, as the program
// prints them.
// Usage: make_reference TABLE TEMPLATE PAGE

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "characters.h"
#include "diagnostic.h"
#include "explain.h"
#include "transaction_reader.h"

namespace {

// text in roff: a backslash and a minus escaped, each character outside
// ASCII as <U+XXXX>, and each input line no longer than about 79 bytes
// where fill is on.
std::string roff(const std::string& text, bool fill) {
  std::string out;
  size_t line_start = 0;
  for (size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const size_t length = decode(std::string_view(text).substr(i), &c);
    std::string word;
    if (length > 1) {
      // Written so that every output device has the glyphs.
      char code[16];
      std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(c));
      word = code;
    } else if (text[i] == '\\') {
      word = "\\e";
    } else if (text[i] == '-') {
      word = "\\-";
    } else {
      word = std::string(1, text[i]);
    }
    i += length > 1 ? length : 1;
    // A space ends the line where the next word would take it past 79.
    if (fill && word == " " &&
        out.size() - line_start + 1 +
                roff(text.substr(i, text.find(' ', i) - i), false).size() >
            79) {
      out += '\n';
      line_start = out.size();
      continue;
    }
    if (out.size() == line_start && (word == "." || word == "'")) out += "\\&";
    out += word;
  }
  return out;
}

// The lines of a file as the table writes it, its terminator line left
// out: "R 1 2\n \n" is "R 1 2".
std::vector<std::string> shown_lines(std::string file) {
  for (const std::string end : {"\\n \\n", "\\n"}) {
    if (file.size() >= end.size() &&
        file.compare(file.size() - end.size(), end.size(), end) == 0) {
      file.resize(file.size() - end.size());
      break;
    }
  }
  std::vector<std::string> lines;
  for (size_t start = 0;;) {
    const size_t end = file.find("\\n", start);
    lines.push_back(file.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

// The bytes of a file as the table writes it, in C escapes.
std::string unescaped(const std::string& file) {
  std::string bytes;
  for (size_t i = 0; i < file.size(); ++i) {
    if (file[i] != '\\' || i + 1 == file.size()) {
      bytes += file[i];
      continue;
    }
    const char c = file[++i];
    if (c == 'x') {
      bytes += static_cast<char>(std::stoi(file.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      bytes += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
  }
  return bytes;
}

// The lines that follow message where the program's diagnostic with that
// first line offers an edit: its excerpt, underline and fix-it line.
std::string edit_lines(const std::string& file, const std::string& message) {
  std::string bytes = unescaped(file);
  if (bytes.empty()) return "";
  FILE* in = fmemopen(&bytes[0], bytes.size(), "r");
  if (in == nullptr) return "";
  std::string shown;
  Explainer explainer;
  const auto look = [&](const Problem& p) {
    explainer.saw(p);
    const Diagnostic d = explainer.explain(p);
    const std::string text = format_diagnostic(d);
    if (d.suggestion.certain && text.compare(0, message.size(), message) == 0 &&
        text[message.size()] == '\n') {
      const size_t end =
          d.has_note ? text.find("\ntransaction.txt:") + 1 : text.size();
      shown = text.substr(message.size() + 1, end - message.size() - 1);
    }
  };
  {
    TransactionReader reader(in, look);
    Record r;
    const Problem* error = nullptr;
    int status = 0;
    while ((status = reader.read_transaction(&r, &error)) == 0) {
    }
    if (status < 0) look(*error);
  }
  std::fclose(in);
  return shown;
}

std::string reference(std::istream& table) {
  std::ostringstream out;
  out << ".nh\n";
  std::string explanation, file, message;
  while (std::getline(table, explanation)) {
    if (explanation.empty() || explanation[0] == '#') continue;
    std::getline(table, file);
    std::getline(table, message);
    out << ".PP\n" << roff(explanation, true) << "\n.RS\n.nf\n";
    if (file.empty()) out << "(an empty file)\n";
    for (const std::string& line :
         file.empty() ? std::vector<std::string>() : shown_lines(file)) {
      out << roff(line, false) << "\n";
    }
    out << ".fi\n" << roff(message, true) << "\n";
    const std::string edit = edit_lines(file, message);
    if (!edit.empty()) out << ".nf\n" << roff(edit, false) << ".fi\n";
    out << ".RE\n";
  }
  out << ".hy\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_reference TABLE TEMPLATE PAGE\n";
    return 2;
  }
  std::ifstream table(argv[1]);
  std::ifstream page_template(argv[2]);
  if (!table || !page_template) {
    std::cerr << "make_reference: cannot read " << argv[1] << " or " << argv[2]
              << "\n";
    return 1;
  }
  std::ofstream page(argv[3]);
  for (std::string line; std::getline(page_template, line);) {
    page << (line == ".\\\" MESSAGE REFERENCE" ? reference(table)
                                               : line + "\n");
  }
  return page.flush() ? 0 : 1;
}
