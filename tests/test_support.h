// Helpers shared by the unit tests: capturing what the code under test
// prints, reading from in-memory files, comparing records, and running the
// reading steps over a text.

#ifndef WIDGET_STOCK_TESTS_TEST_SUPPORT_H_
#define WIDGET_STOCK_TESTS_TEST_SUPPORT_H_

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "explain.h"
#include "transaction_list.h"
#include "transaction_reader.h"
#include "transaction_run.h"

// What ThrowError() throws: the error that ends a run in a test.
struct RunEnded {
  Problem error;
};

// An error handler that ends the run by throwing, so that a test goes on
// and sees the error.
[[noreturn]] inline void ThrowError(const Problem& error) {
  throw RunEnded{error};
}

// Sends a stream into a string for the lifetime of the object.
class StreamCapture {
 public:
  explicit StreamCapture(std::ostream& stream)
      : stream_(stream), saved_(stream.rdbuf(buffer_.rdbuf())) {}
  ~StreamCapture() { stream_.rdbuf(saved_); }
  StreamCapture(const StreamCapture&) = delete;
  StreamCapture& operator=(const StreamCapture&) = delete;
  std::string str() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::ostream& stream_;
  std::streambuf* const saved_;
};

struct StdoutCapture : StreamCapture {
  StdoutCapture() : StreamCapture(std::cout) {}
};
struct StderrCapture : StreamCapture {
  StderrCapture() : StreamCapture(std::cerr) {}
};

// Sends std::cout into memory for the lifetime of the object, keeping the
// text of each flush apart: the pieces in which a reading process would
// receive the output.
class FlushCapture : public std::streambuf {
 public:
  FlushCapture() : saved_(std::cout.rdbuf(this)) {}
  ~FlushCapture() override { std::cout.rdbuf(saved_); }
  FlushCapture(const FlushCapture&) = delete;
  FlushCapture& operator=(const FlushCapture&) = delete;

  // The text of every flush, in order.
  const std::vector<std::string>& flushes() const { return flushes_; }
  // What has been written since the last flush.
  const std::string& pending() const { return pending_; }

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      pending_ += traits_type::to_char_type(c);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    pending_.append(s, n);
    return n;
  }
  int sync() override {
    flushes_.push_back(pending_);
    pending_.clear();
    return 0;
  }

 private:
  std::streambuf* const saved_;
  std::vector<std::string> flushes_;
  std::string pending_;
};

// text, times times over.
inline std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// A read-only FILE* over text whose read at byte fault_at fails with
// errnum: once if errnum is EINTR or EAGAIN, when the next read goes on,
// else for good. Its close fails with ENOSPC if close_fails. Closing it
// releases it.
inline FILE* FaultyFile(const std::string& text, size_t fault_at, int errnum,
                        bool close_fails = false) {
  struct State {
    std::string text;
    size_t fault_at;
    int errnum;
    bool close_fails;
    size_t at = 0;
    bool faulted = false;
  };
  cookie_io_functions_t io = {};
  io.read = [](void* cookie, char* bytes, size_t size) -> ssize_t {
    State* state = static_cast<State*>(cookie);
    const bool once = state->errnum == EINTR || state->errnum == EAGAIN;
    if (state->at == state->fault_at && !(once && state->faulted)) {
      state->faulted = true;
      errno = state->errnum;
      return -1;
    }
    size_t end = state->text.size();
    if (state->at < state->fault_at) end = std::min(end, state->fault_at);
    const size_t n = std::min(size, end - state->at);
    state->text.copy(bytes, n, state->at);
    state->at += n;
    return static_cast<ssize_t>(n);
  };
  io.close = [](void* cookie) {
    State* state = static_cast<State*>(cookie);
    const bool fails = state->close_fails;
    delete state;
    if (!fails) return 0;
    errno = ENOSPC;
    return -1;
  };
  return fopencookie(new State{text, fault_at, errnum, close_fails}, "r", io);
}

// A FILE* whose reads give text and then fail with EIO: a file on a
// failing disk.
inline FILE* FailingFile(const std::string& text, bool close_fails) {
  return FaultyFile(text, text.size(), EIO, close_fails);
}

// A read-only FILE* over a copy of text, as fopen(..., "r") would give.
class MemoryFile {
 public:
  explicit MemoryFile(std::string text) : text_(std::move(text)) {
    file_ = text_.empty() ? std::fopen("/dev/null", "r")
                          : fmemopen(&text_[0], text_.size(), "r");
  }
  ~MemoryFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  FILE* get() const { return file_; }

 private:
  std::string text_;
  FILE* file_;
};

inline Record MakeRecord(char type, int quantity, float price, int discount) {
  Record r;
  r.type = type;
  r.quantity = quantity;
  r.price = price;
  r.discount = discount;
  return r;
}

inline bool operator==(const Record& a, const Record& b) {
  return a.type == b.type && a.quantity == b.quantity && a.price == b.price &&
         a.discount == b.discount;
}

inline std::ostream& operator<<(std::ostream& out, const Record& r) {
  return out << "{'" << r.type << "', " << r.quantity << ", " << r.price << ", "
             << r.discount << "}";
}

// A fresh receive list and promotion list, released when the case is done.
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

// The printed form of a node's link: what the program prints for it.
inline std::string LinkText(const Node* node) {
  std::ostringstream out;
  out << static_cast<const void*>(node->getnext());
  return out.str();
}

// Reads text to the end, the terminator or the first error, and hands each
// problem to seen in the order found: the warnings, then the error if
// there is one.
inline void ForEachFact(const std::string& text,
                        const std::function<void(const Problem&)>& seen) {
  MemoryFile file(text);
  TransactionReader reader(file.get(), seen);
  Record r;
  const Problem* error = nullptr;
  int status = 0;
  while ((status = reader.read_transaction(&r, &error)) == 0) {
  }
  if (status < 0) seen(*error);
}

// Reads text as ForEachFact() does, and returns the records read; sets
// *problems to how many problems were found.
inline std::vector<Record> RecordsOf(const std::string& text, int* problems) {
  *problems = 0;
  MemoryFile file(text);
  TransactionReader reader(file.get(),
                           [problems](const Problem&) { ++*problems; });
  std::vector<Record> records;
  Record r;
  const Problem* error = nullptr;
  int status = 0;
  while ((status = reader.read_transaction(&r, &error)) == 0)
    records.push_back(r);
  *problems += status < 0;
  return records;
}

// Whether edit, put in place in line between a good line before ("S 7")
// and one after ("P 9"), leaves a file that reads with no problem, as the
// transaction before, at least count transactions, and the one after.
inline bool HoldsBetweenGoodLines(const std::string& line,
                                  const Suggestion& edit, long count) {
  if (edit.begin > edit.end || edit.end > line.size()) return false;
  const std::string fixed = edit.whole_line
                                ? ""
                                : line.substr(0, edit.begin) + edit.text +
                                      line.substr(edit.end) + "\n";
  int problems = 0;
  const std::vector<Record> records =
      RecordsOf("S 7\n" + fixed + "P 9\n \n", &problems);
  // A record keeps the fields that its type does not read.
  return problems == 0 && static_cast<long>(records.size()) >= count + 2 &&
         records.front().type == 'S' && records.front().quantity == 7 &&
         records.back().type == 'P' && records.back().discount == 9;
}

// Reads text as ForEachFact() does and hands each problem's diagnostic to
// seen, as the run explains it.
inline void ForEachProblem(const std::string& text,
                           const std::function<void(const Diagnostic&)>& seen) {
  Explainer explainer;
  ForEachFact(text, [&](const Problem& p) {
    explainer.saw(p);
    seen(explainer.explain(p));
  });
}

// The first line of the first diagnostic for file.
inline std::string FirstLineOf(const std::string& file) {
  std::string first;
  ForEachProblem(file, [&first](const Diagnostic& d) {
    if (first.empty()) first = format_first_line(d);
  });
  return first;
}

#endif  // WIDGET_STOCK_TESTS_TEST_SUPPORT_H_
