#include "transaction_run.h"

#include <cerrno>
#include <cstring>

#include "console.h"
#include "console_format.h"

FILE* open_transactions(FILE* (*open)(const char* name, const char* mode)) {
  FILE* file = open("transaction.txt", "r");
  if (file == nullptr) {
    Problem error;
    error.kind = ProblemKind::kCannotOpen;
    error.errnum = errno;
    handle_error(error);
  }
  return file;
}

void read_transactions(TransactionReader* reader, Record* scratch,
                       Node* receive, Node* promotion) {
  // Each record is filed behind the last node of its list, and the tails
  // then move on to the new last nodes: no filing walks a list.
  Node* receive_tail = last_node(receive);
  Node* promotion_tail = last_node(promotion);
  int status = 0;
  while (status != 1) {
    status = readinrecord(reader, scratch);
    assignlist(receive_tail, promotion_tail, scratch);
    receive_tail = last_node(receive_tail);
    promotion_tail = last_node(promotion_tail);
  }
}

namespace {

// Room for the longest node text: a few fixed characters and three
// formatted values.
constexpr size_t kNodeText = 16 + 3 * kMaxFormatted;

// Each writes a part of a node's text at out and returns its end.
// A node's first line: its type and its link.
char* format_type_and_link(const Node* node, char* out) {
  out = format_text(out, "\n ");
  *out++ = node->info.type;
  *out++ = ' ';
  return format_link(out, node->getnext());
}

char* start_line(char* out) { return format_text(out, "\n "); }

char* format_receive(const Node* node, char* out) {
  out = format_type_and_link(node, out);
  out = format_int(start_line(out), node->info.quantity);
  return format_float(start_line(out), node->info.price);
}

char* format_promotion(const Node* node, char* out) {
  out = format_type_and_link(node, out);
  return format_int(start_line(out), node->info.discount);
}

// Prints every node from head on, an end of line and a flush between two
// nodes.
void print_list(const Node* head, char* (*format)(const Node*, char*)) {
  char text[kNodeText];
  for (const Node* node = head; node != nullptr; node = node->getnext()) {
    write_out(std::string_view(text, format(node, text) - text));
    if (node->getnext() != nullptr) end_line();
  }
}

}  // namespace

void print_lists(const Node* receive, const Node* promotion) {
  write_out("\n Test receive list  runner\n");
  print_list(receive, format_receive);
  write_out("\n Test promotion list runner\n");
  print_list(promotion, format_promotion);
}

int close_transactions(FILE* file) {
  if (std::fclose(file) == 0) return 0;
  const int errnum = errno;
  end_line();
  write_out("File close FAILURE! ");
  end_line();
  return errnum;
}
