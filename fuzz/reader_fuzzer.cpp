// Feeds arbitrary bytes through the reading steps and the filing, as the
// program's read loop does, and aborts unless what must always hold holds:
// the reading ends within one transaction per byte plus one, only 'R' and
// 'P' records are filed ('P' twice), every filed record is the one just
// read, and every problem points at a real place in the bytes: it shows a
// bounded window of its line around the caret, its note points at an
// earlier place, and the text that a problem says it found stands where it
// points, no character that a terminal hides or obeys is shown raw, its
// first line fits an editor's list, and an edit that a hint offers, put in
// place in its line between two good lines, leaves a file that the reader
// reads with no problem and no transaction fewer; followed from the printed
// text alone, it is the very edit that was checked.
// The same bytes also go through LineSource::scan_float and fscanf's "%f"
// side by side, which must read the same.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "../tests/literal_follower.h"
#include "../tests/test_support.h"
#include "characters.h"
#include "diagnostic.h"
#include "explain.h"
#include "number_text.h"
#include "transaction_count.h"
#include "transaction_list.h"
#include "transaction_reader.h"

namespace {

void check(bool holds, const char* what) {
  if (!holds) {
    std::cerr << "broken: " << what << std::endl;
    std::abort();
  }
}

// The first entry that filing behind tail added, or null if none.
const Node* added(const Node* tail, bool was_unfilled) {
  if (was_unfilled) return tail->info.type == 'X' ? nullptr : tail;
  return tail->getnext();
}

void check_filing(const Record& r, const Node* received, const Node* promoted) {
  if (r.type == 'R') {
    check(received != nullptr && received->getnext() == nullptr &&
              received->info == r,
          "an R record adds itself once");
  } else {
    check(received == nullptr, "only R records go to the receive list");
  }
  if (r.type == 'P') {
    check(promoted != nullptr && promoted->getnext() != nullptr &&
              promoted->getnext()->getnext() == nullptr &&
              promoted->info == r && promoted->getnext()->info == r,
          "a P record adds itself twice");
  } else {
    check(promoted == nullptr, "only P records go to the promotion list");
  }
}

// The lines of bytes as positions count them: split at each line feed, the
// carriage return of a CR LF dropped.
std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines(1);
  for (char c : bytes) {
    if (c == '\n') {
      if (!lines.back().empty() && lines.back().back() == '\r') {
        lines.back().pop_back();
      }
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// Checks that an excerpt shown at where is a window of where's line, of
// bounded size, with the caret in it and "..." exactly where it is cut.
void check_excerpt(Position where, const Excerpt& e,
                   const std::vector<std::string>& lines) {
  const std::string& line = lines[where.line - 1];
  const size_t first = e.first_column - 1;
  check(first <= line.size() && line.compare(first, e.text.size(), e.text) == 0,
        "an excerpt is a piece of its line");
  // The window, and the rest of a character that its end would cut; an
  // edit's reaches further behind its start.
  check(e.text.size() <= 2 * kExcerptBefore + kExcerptAfter + 3,
        "an excerpt is no longer than its window");
  check(where.column >= e.first_column &&
            static_cast<size_t>(where.column - e.first_column) <=
                e.text.size() + 1,
        "the caret stands in the excerpt or just behind it");
  check(e.cut_before == (first > 0) &&
            e.cut_after == (first + e.text.size() < line.size()),
        "an excerpt is marked cut exactly where it is");
}

// Whether text holds, raw, a character outside ASCII that a terminal would
// hide, draw as nothing or obey.
bool holds_hidden(const std::string& text) {
  for (size_t i = 0; i < text.size(); i += character_length(text.substr(i))) {
    char32_t c = 0;
    if (decode(text.substr(i), &c) > 1 && is_shown_as_code(c)) return true;
  }
  return false;
}

void check_place(Position where, const std::vector<std::string>& lines) {
  check(where.line >= 1 && where.line <= static_cast<long>(lines.size()) &&
            where.column >= 1,
        "a problem is on a line of the file");
  check(static_cast<size_t>(where.column) <= lines[where.line - 1].size() + 2,
        "a problem's column is on its line or just behind it");
}

void check_diagnostic(const Diagnostic& d,
                      const std::vector<std::string>& lines) {
  check_place(d.where, lines);
  if (!d.excerpt.text.empty() || d.excerpt.cut_before)
    check_excerpt(d.where, d.excerpt, lines);
  if (d.has_note) {
    check_place(d.note.where, lines);
    check_excerpt(d.note.where, d.note.excerpt, lines);
    check(d.note.where.line < d.where.line ||
              (d.note.where.line == d.where.line &&
               d.note.where.column < d.where.column),
          "a note points at a place before its problem");
  }
  if (!d.found.empty() && d.found != "\n") {
    const std::string& line = lines[d.where.line - 1];
    const size_t at = d.where.column - 1;
    check(at < line.size() && line.compare(at, d.found.size(), d.found) == 0,
          "the text found stands where the problem points");
  }
  const std::string text = format_diagnostic(d);
  check(text.size() < 2000, "a diagnostic's text is bounded");
  check(!holds_hidden(text),
        "no character that a terminal hides or obeys is shown raw");
  check(format_first_line(d).size() <= kFirstLineBytes,
        "a first line fits an editor's list");
  const std::string& line = lines[d.where.line - 1];
  check(!d.suggestion.certain ||
            HoldsBetweenGoodLines(line, d.suggestion, transactions_on(line)),
        "an edit offered holds on the file");
  // A removal takes away no digit of a field, so no number's value: zeros
  // behind a point ("5.00") leave it as it was. The part in front of the
  // type ("1. S 2") is no field.
  const Suggestion& edit = d.suggestion;
  const bool in_front = edit.begin <= line.find_first_not_of(" \t");
  const std::string removed =
      edit.certain && edit.text.empty() && !edit.whole_line && !in_front &&
              edit.end <= line.size()
          ? line.substr(edit.begin, edit.end - edit.begin)
          : "";
  const bool zeros = removed.size() > 1 &&
                     (removed[0] == '.' || removed[0] == ',') &&
                     removed.find_first_not_of('0', 1) == std::string::npos;
  check(zeros || removed.find_first_of("0123456789") == std::string::npos,
        "a removal takes away no digit");
  // A person who follows the printed advice makes the edit that was checked.
  FollowedEdit followed;
  std::string why;
  const bool follows = FollowPrinted(text, line, &followed, &why);
  check(why.empty(), "printed advice can be followed");
  check(follows == d.suggestion.certain,
        "printed advice is there where an edit is offered");
  check(!follows || (followed.begin == d.suggestion.begin &&
                     followed.end == d.suggestion.end &&
                     followed.text == d.suggestion.text &&
                     followed.whole_line == d.suggestion.whole_line),
        "followed from the printed text, advice makes the edit offered");
}

// A read-only stream over a copy of bytes.
FILE* open_bytes(std::string* bytes) {
  return bytes->empty() ? std::fopen("/dev/null", "r")
                        : fmemopen(&(*bytes)[0], bytes->size(), "r");
}

// Reads floats with LineSource::scan_float and with fscanf, one of each in
// turn, until a conversion fails; both must give the same results and
// values, and after each good one the same next character. Carriage returns
// are left out, as the source folds CR LF and fscanf does not.
void check_scan_float(std::string bytes) {
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\r'), bytes.end());
  std::string their_copy = bytes;
  FILE* ours = open_bytes(&bytes);
  FILE* theirs = open_bytes(&their_copy);
  LineSource source(ours);
  for (int result = 1; result == 1;) {
    float our_value = 0.0f;
    float their_value = 0.0f;
    result = source.scan_float(&our_value);
    check(result == std::fscanf(theirs, "%f", &their_value),
          "scan_float returns what fscanf returns");
    check(std::memcmp(&our_value, &their_value, sizeof our_value) == 0,
          "scan_float reads the value fscanf reads");
    if (result == 1) {
      const int next = std::getc(theirs);
      check(source.peek() == next, "scan_float stops where fscanf stops");
      std::ungetc(next, theirs);
    }
  }
  std::fclose(ours);
  std::fclose(theirs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  check_scan_float(bytes);
  const std::vector<std::string> lines = lines_of(bytes);
  FILE* file = open_bytes(&bytes);
  Explainer explainer;
  TransactionReader reader(file, [&](const Problem& warning) {
    check(warning.kind >= ProblemKind::kTextAfterNumber,
          "a warning is a warning");
    explainer.saw(warning);
    check_diagnostic(explainer.explain(warning), lines);
  });

  Record scratch;
  Node* receive = new Node;
  Node* promotion = new Node;
  Node* receive_last = receive;
  Node* promotion_last = promotion;
  for (std::size_t calls = 1;; ++calls) {
    check(calls <= size + 1, "one transaction per byte plus one");
    const Problem* error = nullptr;
    const int status = reader.read_transaction(&scratch, &error);
    if (status < 0) {
      check(error->kind < ProblemKind::kTextAfterNumber,
            "an error is no warning");
      const Diagnostic d = explainer.explain(*error);
      check(!d.warning, "an error is said to be one");
      check_diagnostic(d, lines);
      break;
    }
    const bool receive_unfilled = unfilled(receive_last);
    const bool promotion_unfilled = unfilled(promotion_last);
    assignlist(receive_last, promotion_last, &scratch);
    check_filing(scratch, added(receive_last, receive_unfilled),
                 added(promotion_last, promotion_unfilled));
    receive_last = last_node(receive_last);
    promotion_last = last_node(promotion_last);
    if (status == 1) break;
  }

  release_list(receive);
  release_list(promotion);
  std::fclose(file);
  return 0;
}
