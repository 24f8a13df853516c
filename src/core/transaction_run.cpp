/*
 * Drives a run from opening the transaction file to closing it, and writes what the run shows on
 * the way. read_transactions() steps through readinrecord(), which has the reader echo each
 * transaction, and files the scratch record until the terminator; print_lists() then walks the
 * finished lists. An error in opening or reading goes to on_error, which must not return, whereas
 * a failed close is printed and handed back as an errno.
 */
#include "transaction_run.h"

#include <cerrno>
#include <cstdlib>

#include "console.h"

namespace {

// Being noreturn lets open_transactions() end without a return statement.
[[noreturn]] void end_run(ErrorHandler& on_error, const Problem& error) {
  on_error(error);
  std::abort();  // on_error broke its contract by returning
}

void echo(const Record& r) {
  // The 64 covers the fixed text: 30 characters around the two numbers of an R, 50 around the one
  // of a P.
  char text[64 + 2 * kMaxFormatted];
  char* end = text;
  if (r.type == 'R') {
    end = format_int(format_text(end, "\nReceived: "), r.quantity);
    end = format_float(format_text(end, " widgets at $"), r.price);
    end = format_text(end, " each.");
  } else if (r.type == 'S') {
    end_line();
    end = format_int(format_text(end, "S "), r.quantity);
  } else {
    end = format_int(format_text(end, "\nPromotion: "), r.discount);
    end = format_text(end, "% discount for next 2 buying customers");
  }
  write_out(std::string_view(text, static_cast<size_t>(end - text)));
}

char* start_line(char* out) { return format_text(out, "\n "); }

// A node's text: its type and link, then its quantity and price on a
// receive list, its discount on a promotion list, each on a line.
char* format_node(const Node* node, bool receive, char* out) {
  out = start_line(out);
  *out++ = node->info.type;
  *out++ = ' ';
  out = format_link(out, node->getnext());
  if (!receive) return format_int(start_line(out), node->info.discount);
  out = format_int(start_line(out), node->info.quantity);
  return format_float(start_line(out), node->info.price);
}

// Prints every node from head on, an end of line between two nodes.
void print_list(const Node* head, bool receive) {
  // The three formatted values are the link, quantity and price of a receive node; its type,
  // blanks and line feeds take 8 of the 16 other bytes.
  char text[16 + 3 * kMaxFormatted];
  for (const Node* node = head; node != nullptr; node = node->getnext()) {
    write_out(std::string_view(text, format_node(node, receive, text) - text));
    if (node->getnext() != nullptr) end_line();
  }
}

// Prints text, each line feed in it as an end of line.
void print_lines(std::string_view text) {
  // For "\nA\n" this writes an empty piece, ends the line, writes A, ends the line again, and
  // leaves an empty rest for the last write.
  for (size_t end; (end = text.find('\n')) != text.npos;) {
    write_out(text.substr(0, end));
    end_line();
    text.remove_prefix(end + 1);
  }
  write_out(text);
}

}  // namespace

FILE* open_transactions(ErrorHandler& on_error,
                        FILE* (*open)(const char* name, const char* mode)) {
  FILE* file = open("transaction.txt", "r");
  if (file != nullptr) return file;
  Problem error;
  // Copied before on_error runs, whose own calls may change errno.
  error.errnum = errno;
  error.kind =
      errno == ENOMEM ? ProblemKind::kOutOfMemory : ProblemKind::kCannotOpen;
  end_run(on_error, error);
}

int readinrecord(TransactionReader* reader, Record* r, ErrorHandler& on_error) {
  write_out("\n--------------------------------------------------------");
  const Problem* error = nullptr;
  const int status = reader->read_transaction(r, &error, echo);
  if (status < 0) end_run(on_error, *error);
  return status;
}

void read_transactions(TransactionReader* reader, Record* scratch,
                       Node* receive, Node* promotion, ErrorHandler& on_error) {
  // Filing behind each list's last node, kept here, walks no list.
  Node* receive_tail = last_node(receive);
  Node* promotion_tail = last_node(promotion);
  while (readinrecord(reader, scratch, on_error) != 1) {
    assignlist(receive_tail, promotion_tail, scratch);
    receive_tail = last_node(receive_tail);
    promotion_tail = last_node(promotion_tail);
  }
}

void print_lists(const Node* receive, const Node* promotion) {
  write_out("\n Test receive list  runner\n");
  print_list(receive, true);
  write_out("\n Test promotion list runner\n");
  print_list(promotion, false);
}

int close_transactions(FILE* file) {
  if (std::fclose(file) == 0) return 0;
  // Saved first, since the printing below may change errno.
  const int errnum = errno;
  print_lines("\nFile close FAILURE! \n");
  return errnum;
}

// The range test covers the kinds declared from kNoNumber to kPriceTooLarge, so their order in the
// enum matters. A kind that no branch matches prints nothing.
void print_failure(ProblemKind kind) {
  if (kind == ProblemKind::kCannotOpen) {
    print_lines("\nFile Open FAILURE!\n");
  } else if (kind == ProblemKind::kReadError) {
    print_lines("\nFile read FAILURE!\n");
  } else if (kind == ProblemKind::kEmptyFile ||
             kind == ProblemKind::kUnknownType) {
    print_lines("\n ERROR!!! Transaction type unidentified Exiting... ");
  } else if (kind >= ProblemKind::kNoNumber &&
             kind <= ProblemKind::kPriceTooLarge) {
    print_lines("\n ERROR!!! Transaction value unreadable Exiting... ");
  }
}
