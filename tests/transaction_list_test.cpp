/*
 * Checks the two linked lists that transactions are filed into, and the node operations beneath
 * them. A table of filing cases is run twice, once handing over the heads and once the last nodes,
 * and both runs must give the same lists. The lists are compared as vectors of records, head
 * included, so an unfilled head shows up as an entry of its own. The remaining tests pin down
 * single nodes, insertion, removal and the search for the end.
 */
#include "transaction_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

namespace {

// Starts at the head itself, not behind it, so a list with nothing filed gives one entry rather
// than none.
std::vector<Record> Entries(const Node* head) {
  std::vector<Record> entries;
  for (const Node* n = head; n != nullptr; n = n->getnext()) {
    entries.push_back(n->getinfo());
  }
  return entries;
}

const Record kUnfilled;
const Record kR1 = MakeRecord('R', 150, 1.5f, 0);
const Record kR2 = MakeRecord('R', 20, 2.0f, 0);
const Record kP1 = MakeRecord('P', 20, 2.0f, 30);
const Record kP2 = MakeRecord('P', 5, 0.25f, 10);
const Record kS = MakeRecord('S', 100, 2.0f, 30);
const Record kEnd = MakeRecord(' ', 100, 2.0f, 30);

struct FilingCase {
  const char* name;
  std::vector<Record> filed;
  std::vector<Record> receive;
  std::vector<Record> promotion;
};

// An R takes one entry and a P two. The first entry goes into the head while that is unfilled, so
// one P gives the head and one node, and two give the head and three nodes.
const FilingCase kFilingCases[] = {
    {"nothing filed leaves both heads unfilled", {}, {kUnfilled}, {kUnfilled}},
    {"first R goes into the head", {kR1}, {kR1}, {kUnfilled}},
    {"second R goes behind it", {kR1, kR2}, {kR1, kR2}, {kUnfilled}},
    {"first P fills the head and one node", {kP1}, {kUnfilled}, {kP1, kP1}},
    {"second P gives four entries",
     {kP1, kP2},
     {kUnfilled},
     {kP1, kP1, kP2, kP2}},
    {"S and terminator change nothing", {kS, kEnd}, {kUnfilled}, {kUnfilled}},
    {"S between records changes nothing",
     {kR1, kS, kP1, kS, kR2},
     {kR1, kR2},
     {kP1, kP1}},
    {"unknown type files nothing",
     {MakeRecord('Q', 1, 1, 1)},
     {kUnfilled},
     {kUnfilled}},
};

TEST(AssignlistTest, FromTheHeads) {
  for (const FilingCase& c : kFilingCases) {
    Lists lists;
    for (Record r : c.filed) {
      EXPECT_EQ(0, assignlist(lists.receive, lists.promotion, &r));
    }
    EXPECT_EQ(c.receive, Entries(lists.receive)) << c.name;
    EXPECT_EQ(c.promotion, Entries(lists.promotion)) << c.name;
  }
}

// Filing behind each list's last node, as the read loop does to take
// constant time, must give the lists that filing from the heads gives.
TEST(AssignlistTest, FromTheLastNodes) {
  for (const FilingCase& c : kFilingCases) {
    Lists lists;
    for (Record r : c.filed) {
      // The ends are looked up again for every record, because a filing can add nodes and so move
      // the end.
      assignlist(last_node(lists.receive), last_node(lists.promotion), &r);
    }
    EXPECT_EQ(c.receive, Entries(lists.receive)) << c.name;
    EXPECT_EQ(c.promotion, Entries(lists.promotion)) << c.name;
  }
}

TEST(AssignlistTest, FirstRecordStaysInTheHeadWithANullLink) {
  Lists lists;
  Record r = kR1;
  assignlist(lists.receive, lists.promotion, &r);
  EXPECT_EQ(nullptr, lists.receive->getnext());
  r = kR2;
  assignlist(lists.receive, lists.promotion, &r);
  EXPECT_NE(nullptr, lists.receive->getnext());
}

TEST(NodeTest, ConstructedFromRecordCopiesAllFourMembers) {
  Record r = MakeRecord('P', -7, 3.25f, 12);
  Node node(&r);
  EXPECT_EQ(r, node.info);
  EXPECT_EQ(r, node.getinfo());
  EXPECT_EQ(nullptr, node.getnext());
}

TEST(NodeTest, DefaultIsAnUnfilledRecordWithoutSuccessor) {
  Node node;
  EXPECT_EQ(MakeRecord('X', 0, 0.0f, 0), node.getinfo());
  EXPECT_EQ(nullptr, node.getnext());
}

TEST(InsaftrTest, InsertsBehindInReverseOrderOfInsertion) {
  Node* head = new Node;
  Record first = kR1;
  Record second = kR2;
  EXPECT_EQ(0, insaftr(head, &first));
  EXPECT_EQ(0, insaftr(head, &second));
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((std::vector<Record>{kUnfilled, kR2, kR1}), Entries(head));
  release_list(head);
}

TEST(InsaftrTest, NullNodePrintsErrorAndLinksNothing) {
  Record r = kR1;
  StdoutCapture out;
  EXPECT_EQ(0, insaftr(nullptr, &r));
  EXPECT_EQ("\n\n   ERROR!  P is null!!\n\n\n  ", out.str());
}

class DelaftrTest : public ::testing::Test {
 protected:
  // Appending at the end each time keeps the order of the array: unfilled head, kR1, kR2, kS.
  DelaftrTest() {
    Record records[] = {kR1, kR2, kS};
    for (Record& r : records) insaftr(last_node(head_), &r);
  }
  ~DelaftrTest() override { release_list(head_); }
  Node* head_ = new Node;
};

TEST_F(DelaftrTest, InTheMiddleJoinsTheChainPastTheRemovedNode) {
  Node* first = head_->getnext();
  // Taken before the removal, while the chain still leads through the node that is to go.
  Node* third = first->getnext()->getnext();
  // kP1 equals no record in this list, yet kR2 goes: the node passed in decides what is removed,
  // not the record.
  EXPECT_EQ(0, delaftr(first, kP1));
  EXPECT_EQ(third, first->getnext());
  EXPECT_EQ((std::vector<Record>{kUnfilled, kR1, kS}), Entries(head_));
}

TEST_F(DelaftrTest, WithoutSuccessorOrNodeChangesNothing) {
  EXPECT_EQ(0, delaftr(last_node(head_), kP1));
  EXPECT_EQ(0, delaftr(nullptr, kP1));
  EXPECT_EQ((std::vector<Record>{kUnfilled, kR1, kR2, kS}), Entries(head_));
}

TEST(LastNodeTest, FindsTheEndFromAnyNode) {
  Node* head = new Node;
  EXPECT_EQ(head, last_node(head));
  Record r = kR1;
  insaftr(head, &r);
  // Filing the same record twice still makes two nodes, so the chain is three long.
  insaftr(head, &r);
  Node* last = head->getnext()->getnext();
  EXPECT_EQ(last, last_node(head));
  EXPECT_EQ(last, last_node(head->getnext()));
  EXPECT_EQ(last, last_node(last));
  release_list(head);
}

}  // namespace
