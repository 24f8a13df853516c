#include "transaction_run.h"

#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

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

// The text of a run of nodes, each node's piece ending where its flush
// falls.
struct Block {
  std::string text;
  std::vector<size_t> ends;  // where each piece ends in text
};

// How much text one block holds before it is written out.
constexpr size_t kBlockBytes = 8192;

// Formats nodes from node on into *block, which it empties first, until it
// holds kBlockBytes or the list ends. A node that has a next one gets its
// line end in its piece. Returns the node after the block, null at the end.
const Node* formatblock(const Node* node,
                        void (*format)(const Node*, std::string*),
                        Block* block) {
  block->text.clear();
  block->ends.clear();
  for (; node != nullptr && block->text.size() < kBlockBytes;
       node = node->getnext()) {
    format(node, &block->text);
    if (node->getnext() != nullptr) block->text += '\n';
    block->ends.push_back(block->text.size());
  }
  return node;
}

// Writes the block's pieces to std::cout, with a flush after each one that
// ends in a line end: the bytes and flushes that inserting each node's text
// and a std::endl would give, straight into the stream's buffer instead of
// through three insertions a node. Stops, and marks the stream bad as an
// insertion would, once a write fails; writes nothing if it is bad already.
void writeblock(const Block& block, bool listgoeson) {
  if (!std::cout) return;
  std::streambuf* const out = std::cout.rdbuf();
  size_t begin = 0;
  for (size_t i = 0; i < block.ends.size(); ++i) {
    const auto size = static_cast<std::streamsize>(block.ends[i] - begin);
    bool written = out->sputn(block.text.data() + begin, size) == size;
    begin = block.ends[i];
    if (written && (i + 1 < block.ends.size() || listgoeson)) {
      written = out->pubsync() == 0;
    }
    if (!written) {
      std::cout.setstate(std::ios::badbit);
      return;
    }
  }
}

// Prints every node from head on, an end of line and a flush between two
// nodes.
//
// Nodes are formatted a block at a time, and the block is then written
// piece by piece: every node still goes out in a write of its own, but the
// writes follow each other with almost no work in between. A process that
// reads the output through a pipe then mostly finds the next node already
// waiting, instead of being put to sleep and woken again for every node,
// and that waking costs far more than the formatting.
void printlist(const Node* head, void (*format)(const Node*, std::string*)) {
  Block block;
  for (const Node* node = head; node != nullptr;) {
    node = formatblock(node, format, &block);
    writeblock(block, node != nullptr);
  }
}

}  // namespace

void printlists(const Node* receive, const Node* promotion) {
  std::cout << "\n Test receive list  runner\n";
  printlist(receive, formatreceive);
  std::cout << "\n Test promotion list runner\n";
  printlist(promotion, formatpromotion);
}
