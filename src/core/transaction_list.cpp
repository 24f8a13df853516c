#include "transaction_list.h"

#include <iostream>

Node::Node(Record* r) : info(*r) {}

int insaftr(Node* p, Record* r) {
  if (p == nullptr) {
    std::cout << "\n\n   ERROR!  P is null!!\n\n\n  ";
    return 0;
  }
  Node* node = new Node;
  node->setinfo(r);
  node->setnext(p->getnext());
  p->setnext(node);
  return 0;
}

int delaftr(Node* p, Record /*r*/) {
  if (p == nullptr || p->getnext() == nullptr) return 0;
  Node* doomed = p->getnext();
  p->setnext(doomed->getnext());
  delete doomed;
  return 0;
}

bool unfilled(const Node* head) {
  return head->getnext() == nullptr && head->info.type == 'X';
}

Node* last_node(Node* p) {
  while (p->getnext() != nullptr) p = p->getnext();
  return p;
}

namespace {

// Files *r into the last node of p's list if the list is unfilled, else
// into a new node behind it. Returns that last node.
Node* file_behind_last(Node* p, Record* r) {
  Node* last = last_node(p);
  if (unfilled(last)) {
    last->setinfo(r);
  } else {
    insaftr(last, r);
  }
  return last;
}

}  // namespace

int assignlist(Node* receive, Node* promotion, Record* r) {
  if (r->type == 'R') {
    file_behind_last(receive, r);
  } else if (r->type == 'P') {
    insaftr(file_behind_last(promotion, r), r);  // each promotion stands twice
  }
  return 0;
}

void release_list(Node* head) {
  while (head != nullptr) {
    Node* next = head->getnext();
    delete head;
    head = next;
  }
}
