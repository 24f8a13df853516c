#include "transaction_run.h"

#include <iostream>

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

// A link prints as the stream prints a pointer: 0x and hexadecimal, or 0.
const void* link(const Node* node) { return node->getnext(); }

void printreceive(const Node* node) {
  std::cout << "\n " << node->info.type << " " << link(node) << "\n "
            << node->info.quantity << "\n " << general(node->info.price);
}

void printpromotion(const Node* node) {
  std::cout << "\n " << node->info.type << " " << link(node) << "\n "
            << node->info.discount;
}

// Prints every node from head on, an end of line between two nodes.
void printlist(const Node* head, void (*print)(const Node*)) {
  const Node* node = head;
  for (; node->getnext() != nullptr; node = node->getnext()) {
    print(node);
    std::cout << std::endl;
  }
  print(node);
}

}  // namespace

void printlists(const Node* receive, const Node* promotion) {
  std::cout << "\n Test receive list  runner\n";
  printlist(receive, printreceive);
  std::cout << "\n Test promotion list runner\n";
  printlist(promotion, printpromotion);
}
