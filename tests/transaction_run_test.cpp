#include "transaction_run.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// A run's lists, released when the case is done.
struct Lists {
  Lists() = default;
  Lists(const Lists&) = delete;
  Lists& operator=(const Lists&) = delete;
  ~Lists() {
    release_list(receive);
    release_list(promotion);
  }
  Node* receive = new Node;
  Node* promotion = new Node;
};

std::string ReceiveForm(const Node* n, const std::string& quantity,
                        const std::string& price) {
  return "\n " + std::string(1, n->info.type) + " " + LinkText(n) + "\n " +
         quantity + "\n " + price;
}

std::string PromotionForm(const Node* n, const std::string& discount) {
  return "\n " + std::string(1, n->info.type) + " " + LinkText(n) + "\n " +
         discount;
}

const char kReceiveTitle[] = "\n Test receive list  runner\n";
const char kPromotionTitle[] = "\n Test promotion list runner\n";

TEST(PrintlistsTest, UnfilledListsPrintTheirPlaceholderHeads) {
  Lists lists;
  StdoutCapture out;
  print_lists(lists.receive, lists.promotion);
  EXPECT_EQ(std::string(kReceiveTitle) + "\n X 0\n 0\n 0" + kPromotionTitle +
                "\n X 0\n 0",
            out.str());
}

TEST(PrintlistsTest, EveryNodeWithItsLinkAndALineEndBetweenNodes) {
  Lists lists;
  Record r = MakeRecord('R', 150, 1.5f, 0);
  assignlist(lists.receive, lists.promotion, &r);
  r = MakeRecord('R', 20, 2.0f, 0);
  assignlist(lists.receive, lists.promotion, &r);
  r = MakeRecord('P', 20, 2.0f, 30);
  assignlist(lists.receive, lists.promotion, &r);

  StdoutCapture out;
  print_lists(lists.receive, lists.promotion);
  const Node* r1 = lists.receive;
  const Node* r2 = r1->getnext();
  const Node* p1 = lists.promotion;
  const Node* p2 = p1->getnext();
  EXPECT_EQ(std::string(kReceiveTitle) + ReceiveForm(r1, "150", "1.5") + "\n" +
                ReceiveForm(r2, "20", "2") + kPromotionTitle +
                PromotionForm(p1, "30") + "\n" + PromotionForm(p2, "30"),
            out.str());
  EXPECT_EQ("0", LinkText(r2));
  EXPECT_EQ("0x", LinkText(r1).substr(0, 2));
}

template <typename T>
std::string StreamText(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A reading process must get every node in a write of its own, however long
// the lists: the flushes fall exactly at the line ends between nodes, and
// the last node of each list goes out with whatever follows it.
TEST(PrintlistsTest, FlushesAfterEveryNodeButTheLastOfEachList) {
  Lists lists;
  ListTails tails(lists.receive, lists.promotion);
  for (int i = 1; i <= 3000; ++i) {
    Record r = i % 3 == 0 ? MakeRecord('P', 0, 0.0f, i % 100)
                          : MakeRecord('R', i, 0.25f * i, 0);
    tails.file(&r);
  }

  std::vector<std::string> expected;
  std::string piece = kReceiveTitle;
  for (const Node* n = lists.receive; n != nullptr; n = n->getnext()) {
    piece +=
        ReceiveForm(n, StreamText(n->info.quantity), StreamText(n->info.price));
    if (n->getnext() != nullptr) {
      expected.push_back(piece + "\n");
      piece.clear();
    }
  }
  piece += kPromotionTitle;
  for (const Node* n = lists.promotion; n != nullptr; n = n->getnext()) {
    piece += PromotionForm(n, StreamText(n->info.discount));
    if (n->getnext() != nullptr) {
      expected.push_back(piece + "\n");
      piece.clear();
    }
  }

  FlushCapture out;
  print_lists(lists.receive, lists.promotion);
  ASSERT_EQ(expected.size(), out.flushes().size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(expected[i], out.flushes()[i]) << "flush " << i;
  }
  EXPECT_EQ(piece, out.pending());
}

// Once a write fails, nothing more is written and the stream is marked bad,
// so that the run ends with a failure status.
TEST(PrintlistsTest, StopsAtAFailedWriteAndMarksTheStreamBad) {
  Lists lists;
  ListTails tails(lists.receive, lists.promotion);
  for (int i = 1; i <= 5; ++i) {
    Record r = MakeRecord('R', i, 1.0f, 0);
    tails.file(&r);
  }
  FlushCapture out(/*failingflush=*/2);
  print_lists(lists.receive, lists.promotion);
  EXPECT_TRUE(std::cout.bad());
  ASSERT_EQ(2u, out.flushes().size());
  const Node* third = lists.receive->getnext()->getnext();
  EXPECT_EQ(ReceiveForm(third, "3", "1") + "\n", out.pending());
}

TEST(ReadtransactionsTest, FilesEveryTransactionInFileOrder) {
  MemoryFile file("R 150 1.50\nP 30\nS 100\nR 20 2\nP 5\nR 7 0.25\n \n");
  TransactionReader reader(file.get());
  Record scratch;
  Lists lists;
  {
    StdoutCapture out;
    read_transactions(&reader, &scratch, lists.receive, lists.promotion);
  }
  std::vector<Record> receive;
  for (Node* n = lists.receive; n != nullptr; n = n->getnext()) {
    receive.push_back(n->getinfo());
  }
  std::vector<int> discounts;
  for (Node* n = lists.promotion; n != nullptr; n = n->getnext()) {
    discounts.push_back(n->info.discount);
  }
  EXPECT_EQ((std::vector<Record>{MakeRecord('R', 150, 1.5f, 0),
                                 MakeRecord('R', 20, 2.0f, 30),
                                 MakeRecord('R', 7, 0.25f, 5)}),
            receive);
  EXPECT_EQ((std::vector<int>{30, 30, 5, 5}), discounts);
}

}  // namespace
