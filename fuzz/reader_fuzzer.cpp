// Feeds arbitrary bytes through the reader and the filing, as the program's
// read loop does, and aborts unless what must always hold holds: the reading
// ends within one call per byte plus one, a fatal error ends it with status
// 1, only 'R' and 'P' records are filed ('P' twice), and every filed record
// is the one just echoed. The same bytes also go through scanfloat and
// fscanf's "%f" side by side, which must read the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "float_scan.h"
#include "fuzz_exit.h"
#include "transaction_list.h"
#include "transaction_reader.h"

namespace {

void check(bool holds, const char* what) {
  if (!holds) {
    std::cerr << "broken: " << what << std::endl;
    std::abort();
  }
}

// What the reader echoes for a record of its type.
std::string echoof(const Record& r) {
  std::ostringstream out;
  if (r.type == 'R') {
    out << "\nReceived: " << r.quantity << " widgets at $" << r.price
        << " each.";
  } else if (r.type == 'P') {
    out << "\nPromotion: " << r.discount
        << "% discount for next 2 buying customers";
  }
  return out.str();
}

bool same(const Record& a, const Record& b) {
  return a.type == b.type && a.quantity == b.quantity && a.price == b.price &&
         a.discount == b.discount;
}

bool unfilled(const Node* head) {
  return head->getnext() == nullptr && head->info.type == 'X';
}

// The first entry that filing behind tail added, or null if none: the tail
// itself when its list was unfilled (the head takes the first record), its
// successor otherwise.
const Node* added(const Node* tail, bool wasunfilled) {
  if (wasunfilled) return tail->info.type == 'X' ? nullptr : tail;
  return tail->getnext();
}

// Checks one filing of r, echoed as echo, against what the lists gained.
void checkfiling(const Record& r, const std::string& echo, const Node* received,
                 const Node* promoted) {
  const std::string separator =
      "\n--------------------------------------------------------";
  check(echo.compare(0, separator.size(), separator) == 0, "separator first");
  const std::string text = echo.substr(separator.size());
  if (r.type == 'R') {
    check(received != nullptr && received->getnext() == nullptr,
          "an R record adds one entry");
    check(same(received->info, r) && echoof(r) == text,
          "the filed R record is the echoed one");
  } else {
    check(received == nullptr, "only R records go to the receive list");
  }
  if (r.type == 'P') {
    check(promoted != nullptr && promoted->getnext() != nullptr &&
              promoted->getnext()->getnext() == nullptr,
          "a P record adds two entries");
    check(same(promoted->info, r) && same(promoted->getnext()->info, r) &&
              echoof(r) == text,
          "the filed P records are the echoed one");
  } else {
    check(promoted == nullptr, "only P records go to the promotion list");
  }
}

// A read-only stream over a copy of bytes.
FILE* openbytes(std::string* bytes) {
  return bytes->empty() ? std::fopen("/dev/null", "r")
                        : fmemopen(&(*bytes)[0], bytes->size(), "r");
}

// Reads floats from bytes with scanfloat and with fscanf, one of each in
// turn, until a conversion fails; both must give the same results and
// values, and leave the same bytes unread.
void checkscanfloat(const std::string& bytes) {
  std::string ourcopy = bytes;
  std::string theircopy = bytes;
  FILE* ours = openbytes(&ourcopy);
  FILE* theirs = openbytes(&theircopy);
  for (int result = 1; result == 1;) {
    float ourvalue = 0.0f;
    float theirvalue = 0.0f;
    result = scanfloat(ours, &ourvalue);
    check(result == std::fscanf(theirs, "%f", &theirvalue),
          "scanfloat returns what fscanf returns");
    check(std::memcmp(&ourvalue, &theirvalue, sizeof ourvalue) == 0,
          "scanfloat reads the value fscanf reads");
  }
  for (int c = 0; c != EOF;) {
    c = std::getc(ours);
    check(c == std::getc(theirs), "scanfloat leaves what fscanf leaves");
  }
  std::fclose(ours);
  std::fclose(theirs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  checkscanfloat(bytes);
  FILE* file = openbytes(&bytes);
  std::ostringstream echo;
  std::streambuf* saved = std::cout.rdbuf(echo.rdbuf());

  Record scratch;
  Node* receive = new Node;
  Node* promotion = new Node;
  ListTails tails(receive, promotion);
  std::size_t calls = 0;
  int status = 0;
  try {
    while (status != 1) {
      check(++calls <= size + 1, "one call per byte plus one");
      echo.str("");
      status = readinrecord(file, &scratch);
      Node* receivetail = tails.receive_tail();
      Node* promotiontail = tails.promotion_tail();
      const bool receiveunfilled = unfilled(receivetail);
      const bool promotionunfilled = unfilled(promotiontail);
      tails.file(&scratch);
      checkfiling(scratch, echo.str(), added(receivetail, receiveunfilled),
                  added(promotiontail, promotionunfilled));
    }
  } catch (const FuzzExit& exit) {
    check(exit.status == 1, "a fatal error ends with status 1");
  }

  std::cout.rdbuf(saved);
  releaselist(receive);
  releaselist(promotion);
  std::fclose(file);
  return 0;
}
