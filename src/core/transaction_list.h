// The data model of a transaction run: the transaction record, the singly
// linked list node that carries one, and the list operations that file
// records into the receive list and the promotion list.

#ifndef WIDGET_STOCK_TRANSACTION_LIST_H_
#define WIDGET_STOCK_TRANSACTION_LIST_H_

#include <cstdint>

// One transaction. type is 'R' stock received (quantity, price), 'S' a
// quantity that is only echoed, 'P' a promotion (discount), ' ' the end of
// the transactions, or 'X' for a record that was never filled.
class Record {
 public:
  char type = 'X';
  std::int32_t quantity = 0;
  float price = 0.0f;
  std::int32_t discount = 0;
};

// One element of a singly linked list: a record held by value and a link to
// the successor (null at the end of the list). A list is a chain that starts
// at a head node; it is unfilled while its head has no successor and the
// head's info.type is 'X'. Every node belongs to the list it is linked into;
// whoever owns the head releases the whole list with release_list().
class Node {
 public:
  Node() = default;
  // Holds a copy of all four members of *r. REQUIRES: r is not null.
  explicit Node(Record* r);

  // Returns a copy of info.
  Record getinfo() const { return info; }
  // Copies all four members of *r into info. Returns 0.
  // REQUIRES: r is not null.
  int setinfo(Record* r) {
    info = *r;
    return 0;
  }
  // Returns the successor, or null at the end of the list.
  Node* getnext() const { return next; }
  // Makes p the successor. Does not release the former one. Returns 0.
  int setnext(Node* p) {
    next = p;
    return 0;
  }

  Record info;
  Node* next = nullptr;
};

// insaftr (insert after): links a new node holding a copy of *r directly
// behind p, in front of p's former successor; the new node belongs to p's
// list. A null p prints an error, links nothing and creates nothing.
// Returns 0. REQUIRES: r is not null.
int insaftr(Node* p, Record* r);

// delaftr (delete after): unlinks the node directly behind p and deletes it.
// r takes no part. A null p, or a p without a successor, is left as it is.
// Returns 0.
int delaftr(Node* p, Record r);

// Returns true if the list that starts at head is unfilled: head has no
// successor and its info.type is 'X'. REQUIRES: head is not null.
bool unfilled(const Node* head);

// Returns the last node of the chain that p belongs to, p itself if it has
// no successor. REQUIRES: p is not null.
Node* last_node(Node* p);

// Files *r by its type: an 'R' record behind the last node of the receive
// list, a 'P' record twice behind the last node of the promotion list, and
// any other type nowhere. The first record filed into an unfilled list is
// copied into its head. receive and promotion may be any node of their
// lists; passing each list's last node makes filing take constant time.
// The record is copied, so the caller may overwrite *r at once. Returns 0.
// REQUIRES: receive, promotion and r are not null.
int assignlist(Node* receive, Node* promotion, Record* r);

// Deletes head and every node behind it, node by node. A null head is
// nothing to release.
void release_list(Node* head);

#endif  // WIDGET_STOCK_TRANSACTION_LIST_H_
