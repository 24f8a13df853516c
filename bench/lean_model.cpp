// A second yardstick for the program's own work: the well-formed path alone,
// as lean as it goes. It reads transaction.txt a line at a time with
// getline, converts numbers with from_chars and to_chars, creates each list
// entry with new, and writes into one buffer with one write() per end of
// line, so that its output and flush points are the program's. No error
// handling, no diagnostics, nothing released.
// Usage: lean_model   (in the folder that holds transaction.txt)

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string_view>

namespace {

struct Entry {
  char type = 'X';
  std::int32_t quantity = 0;
  float price = 0.0f;
  std::int32_t discount = 0;
  Entry* next = nullptr;
};

char buffer[8192];
size_t used = 0;

void write_buffer() {
  for (size_t done = 0; done < used;) {
    const ssize_t n = write(STDOUT_FILENO, buffer + done, used - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
  used = 0;
}

void put(std::string_view text) {
  while (used + text.size() > sizeof buffer) {
    const size_t room = sizeof buffer - used;
    std::memcpy(buffer + used, text.data(), room);
    used = sizeof buffer;
    write_buffer();
    text.remove_prefix(room);
  }
  std::memcpy(buffer + used, text.data(), text.size());
  used += text.size();
}

void end_line() {
  put("\n");
  write_buffer();
}

// Each appends to text at out and returns the end of what it wrote.
char* text(char* out, std::string_view words) {
  return out + words.copy(out, words.size());
}
char* number(char* out, std::int32_t value) {
  return std::to_chars(out, out + 16, value).ptr;
}
char* price(char* out, float value) {
  return std::to_chars(out, out + 32, value, std::chars_format::general, 6).ptr;
}
char* link(char* out, const Entry* next) {
  if (next == nullptr) return text(out, "0");
  const auto address = reinterpret_cast<std::uintptr_t>(next);
  return std::to_chars(text(out, "0x"), out + 32, address, 16).ptr;
}
char* type_and_link(char* out, const Entry& e) {
  *out++ = '\n';
  *out++ = ' ';
  *out++ = e.type;
  *out++ = ' ';
  return link(out, e.next);
}

// Appends a copy of r behind *tail; the first entry goes into the head.
void append(Entry** tail, const Entry& r) {
  if ((*tail)->type == 'X') {
    **tail = r;
    return;
  }
  Entry* entry = new Entry(r);
  (*tail)->next = entry;
  *tail = entry;
}

// Reads the integer at the start of text, behind one space, into *value and
// returns what follows it.
const char* read_int(const char* text, const char* end, std::int32_t* value) {
  while (*text == ' ') ++text;
  return std::from_chars(text, end, *value).ptr;
}

}  // namespace

int main() {
  FILE* file = std::fopen("transaction.txt", "r");
  if (file == nullptr) return 1;
  Entry receive, promotion, r;
  r.next = nullptr;
  Entry* receive_tail = &receive;
  Entry* promotion_tail = &promotion;
  char* line = nullptr;
  size_t capacity = 0;
  char out[128];
  for (;;) {
    put("\n--------------------------------------------------------");
    const ssize_t size = getline(&line, &capacity, file);
    if (size <= 0 || line[0] == ' ') break;
    const char* end = line + size;
    r.type = line[0];
    char* at = out;
    if (r.type == 'R') {
      const char* next = read_int(line + 1, end, &r.quantity);
      while (*next == ' ') ++next;
      std::from_chars(next, end, r.price);
      at = number(text(at, "\nReceived: "), r.quantity);
      at = text(price(text(at, " widgets at $"), r.price), " each.");
      append(&receive_tail, r);
    } else if (r.type == 'S') {
      read_int(line + 1, end, &r.quantity);
      end_line();
      at = number(text(at, "S "), r.quantity);
    } else if (r.type == 'P') {
      read_int(line + 1, end, &r.discount);
      at = number(text(at, "\nPromotion: "), r.discount);
      at = text(at, "% discount for next 2 buying customers");
      append(&promotion_tail, r);
      append(&promotion_tail, r);
    }
    put({out, static_cast<size_t>(at - out)});
  }
  put("\n Test receive list  runner\n");
  for (const Entry* e = &receive; e != nullptr; e = e->next) {
    char* at = number(text(type_and_link(out, *e), "\n "), e->quantity);
    at = price(text(at, "\n "), e->price);
    put({out, static_cast<size_t>(at - out)});
    if (e->next != nullptr) end_line();
  }
  put("\n Test promotion list runner\n");
  for (const Entry* e = &promotion; e != nullptr; e = e->next) {
    char* at = number(text(type_and_link(out, *e), "\n "), e->discount);
    put({out, static_cast<size_t>(at - out)});
    if (e->next != nullptr) end_line();
  }
  std::fclose(file);
  end_line();
  int number = 0;
  std::cin >> number;
  return 0;
}
