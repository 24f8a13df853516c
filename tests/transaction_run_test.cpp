#include "transaction_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "explain.h"
#include "test_support.h"

namespace {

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

TEST(PrintListsTest, UnfilledListsPrintTheirPlaceholderHeads) {
  Lists lists;
  StdoutCapture out;
  print_lists(lists.receive, lists.promotion);
  EXPECT_EQ(std::string(kReceiveTitle) + "\n X 0\n 0\n 0" + kPromotionTitle +
                "\n X 0\n 0",
            out.str());
}

// Every node prints with its link, and a reading process gets each node but
// the last of a list in a flush of its own: the flushes fall exactly at the
// line ends between nodes.
TEST(PrintListsTest, EveryNodeWithItsLinkAndAFlushBetweenNodes) {
  Lists lists;
  Record r = MakeRecord('R', 150, 1.5f, 0);
  assignlist(lists.receive, lists.promotion, &r);
  r = MakeRecord('R', 20, 2.0f, 0);
  assignlist(lists.receive, lists.promotion, &r);
  r = MakeRecord('P', 20, 2.0f, 30);
  assignlist(lists.receive, lists.promotion, &r);

  FlushCapture out;
  print_lists(lists.receive, lists.promotion);
  const Node* r1 = lists.receive;
  const Node* r2 = r1->getnext();
  const Node* p1 = lists.promotion;
  const Node* p2 = p1->getnext();
  EXPECT_EQ(
      (std::vector<std::string>{
          std::string(kReceiveTitle) + ReceiveForm(r1, "150", "1.5") + "\n",
          ReceiveForm(r2, "20", "2") + kPromotionTitle +
              PromotionForm(p1, "30") + "\n"}),
      out.flushes());
  EXPECT_EQ(PromotionForm(p2, "30"), out.pending());
  EXPECT_EQ("0", LinkText(r2));
  EXPECT_EQ("0x", LinkText(r1).substr(0, 2));
}

TEST(ReadTransactionsTest, FilesEveryTransactionInFileOrder) {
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

TEST(CloseTransactionsTest, AFailedCloseIsPrintedAndReportedAndTheRunGoesOn) {
  const struct {
    bool close_fails;
    const char* out;
    const char* err;
  } cases[] = {
      {false, "", ""},
      {true, "\nFile close FAILURE! \n",
       "widget-stock: transaction.txt: error: cannot close the file: No space "
       "left on device\n"},
  };
  for (const auto& c : cases) {
    FILE* file = FailingFile("", c.close_fails);
    ASSERT_NE(nullptr, file);
    StdoutCapture out;
    StderrCapture err;
    const int errnum = close_transactions(file);
    if (errnum != 0) report_close_failure(errnum);
    EXPECT_EQ(c.out, out.str()) << c.close_fails;
    EXPECT_EQ(c.err, err.str()) << c.close_fails;
  }
}

}  // namespace

namespace {

// An open that fails for want of memory.
FILE* OpenWithoutMemory(const char*, const char*) {
  errno = ENOMEM;
  return nullptr;
}

// The reporter that main installs ends the run; without one, the open
// only returns null.
TEST(OpenTransactionsDeathTest, MemoryRunningOutIsOutOfMemory) {
  EXPECT_EQ(nullptr, open_transactions(OpenWithoutMemory));
  EXPECT_EXIT(
      {
        install_error_handler([](const Problem& e) { Reporter().fail(e); });
        open_transactions(OpenWithoutMemory);
      },
      testing::ExitedWithCode(1), "^widget-stock: out of memory\n$");
}

}  // namespace
