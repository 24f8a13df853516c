#include "transaction_run.h"

#include <iostream>
#include <string>

#include "console_format.h"

void read_transactions(TransactionReader* reader, Record* scratch,
                       Node* receive, Node* promotion) {
  ListTails tails(receive, promotion);
  int status = 0;
  while (status != 1) {
    status = readinrecord(reader, scratch);
    tails.file(scratch);
  }
}

namespace {

// Append a node's first line to *text: its type and its link (as the
// stream prints a pointer: 0x and hexadecimal, or 0).
void format_type_and_link(const Node* node, std::string* text) {
  *text += "\n ";
  *text += node->info.type;
  *text += ' ';
  append_link(text, node->getnext());
}

// Append a node's lines to *text: its type and link, then its values.
void format_receive(const Node* node, std::string* text) {
  format_type_and_link(node, text);
  *text += "\n ";
  append_int(text, node->info.quantity);
  *text += "\n ";
  append_float(text, node->info.price);
}

void format_promotion(const Node* node, std::string* text) {
  format_type_and_link(node, text);
  *text += "\n ";
  append_int(text, node->info.discount);
}

// Prints every node from head on, an end of line and a flush between two
// nodes. Each node is formatted into text and inserted in one piece.
void print_list(const Node* head, void (*format)(const Node*, std::string*)) {
  std::string text;
  for (const Node* node = head; node != nullptr; node = node->getnext()) {
    text.clear();
    format(node, &text);
    std::cout << text;
    if (node->getnext() != nullptr) std::cout << std::endl;
  }
}

}  // namespace

void print_lists(const Node* receive, const Node* promotion) {
  std::cout << "\n Test receive list  runner\n";
  print_list(receive, format_receive);
  std::cout << "\n Test promotion list runner\n";
  print_list(promotion, format_promotion);
}
