// The transaction record, the singly linked list node that carries one,
// and the filing of records into the receive and promotion lists.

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

// A list runs from a head node to a null link, and is unfilled while its
// head has no successor and type 'X'. Nodes belong to their list; whoever
// owns the head releases it all with release_list(). Setters return 0.
class Node {
 public:
  Node() = default;
  explicit Node(Record* r);

  Record getinfo() const { return info; }
  int setinfo(Record* r) {
    info = *r;
    return 0;
  }
  Node* getnext() const { return next; }
  // Does not release the former successor.
  int setnext(Node* p) {
    next = p;
    return 0;
  }

  Record info;
  Node* next = nullptr;
};

// insaftr (insert after): links a new node holding a copy of *r directly
// behind p; a null p prints an error and links nothing. Returns 0.
int insaftr(Node* p, Record* r);

// delaftr (delete after): deletes the node behind p, if p and it are not
// null; r takes no part. Returns 0.
int delaftr(Node* p, Record r);

bool unfilled(const Node* head);
// Returns the last node of the chain from p on. REQUIRES: p is not null.
Node* last_node(Node* p);

// Files a copy of *r by its type: 'R' behind the last node of the receive
// list, 'P' twice behind the last node of the promotion list, any other
// type nowhere; an unfilled list takes the first into its head. Passing
// each list's last node makes it take constant time. Returns 0.
int assignlist(Node* receive, Node* promotion, Record* r);

// Deletes head, if not null, and every node behind it.
void release_list(Node* head);

#endif  // WIDGET_STOCK_TRANSACTION_LIST_H_
