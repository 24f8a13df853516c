#include "transaction_run.h"

#include <iostream>
#include <string>

#include "console_format.h"
#include "transaction_reader.h"

void readtransactions(FILE* file, Record* scratch, Node* receive,
                      Node* promotion) {
  // assignlist files behind the last node of the chain it is given. Handing
  // it each list's last node, and moving that tail forward after each call,
  // keeps filing constant time per record instead of a walk from the head.
  Node* receivetail = receive;
  Node* promotiontail = promotion;
  int status = 0;
  while (status != 1) {
    status = readinrecord(file, scratch);
    assignlist(receivetail, promotiontail, scratch);
    receivetail = lastnode(receivetail);
    promotiontail = lastnode(promotiontail);
  }
}

namespace {

// Append a node's first line to *text: its type and its link (as the
// stream prints a pointer: 0x and hexadecimal, or 0).
void formattypeandlink(const Node* node, std::string* text) {
  *text += "\n ";
  *text += node->info.type;
  *text += ' ';
  appendlink(text, node->getnext());
}

// Append a node's lines to *text: its type and link, then its values.
void formatreceive(const Node* node, std::string* text) {
  formattypeandlink(node, text);
  *text += "\n ";
  appendint(text, node->info.quantity);
  *text += "\n ";
  appendfloat(text, node->info.price);
}

void formatpromotion(const Node* node, std::string* text) {
  formattypeandlink(node, text);
  *text += "\n ";
  appendint(text, node->info.discount);
}

// Prints every node from head on, an end of line and a flush between two
// nodes. Each node is formatted into text and inserted in one piece.
void printlist(const Node* head, void (*format)(const Node*, std::string*)) {
  std::string text;
  for (const Node* node = head; node != nullptr; node = node->getnext()) {
    text.clear();
    format(node, &text);
    std::cout << text;
    if (node->getnext() != nullptr) std::cout << std::endl;
  }
}

}  // namespace

void printlists(const Node* receive, const Node* promotion) {
  std::cout << "\n Test receive list  runner\n";
  printlist(receive, formatreceive);
  std::cout << "\n Test promotion list runner\n";
  printlist(promotion, formatpromotion);
}
