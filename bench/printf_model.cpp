// The yardstick for the program's speed: a plain C-style program that reads
// transaction.txt with fscanf and prints the same bytes as widget-stock with
// printf, calling fflush at every end of line, as a straightforward
// implementation would. Well-formed files only; no error handling.
// Usage: printf_model   (in the folder that holds transaction.txt)

#include <cstdio>
#include <cstdlib>

namespace {

struct Entry {
  char type;
  int quantity;
  float price;
  int discount;
  Entry* next;
};

// Appends a copy of *r behind *tail and makes it the new tail. The first
// entry goes into the head itself.
void append(Entry** tail, bool* filled, const Entry& r) {
  if (!*filled) {
    **tail = r;
    (*tail)->next = nullptr;
    *filled = true;
    return;
  }
  Entry* entry = static_cast<Entry*>(std::malloc(sizeof(Entry)));
  *entry = r;
  entry->next = nullptr;
  (*tail)->next = entry;
  *tail = entry;
}

void endline() {
  std::putchar('\n');
  std::fflush(stdout);
}

void printlink(const Entry* next) {
  if (next == nullptr) {
    std::printf("0");
  } else {
    std::printf("%p", static_cast<const void*>(next));
  }
}

}  // namespace

int main() {
  FILE* file = std::fopen("transaction.txt", "r");
  if (file == nullptr) return 1;
  Entry receive = {'X', 0, 0.0f, 0, nullptr};
  Entry promotion = receive;
  Entry* receivetail = &receive;
  Entry* promotiontail = &promotion;
  bool receivefilled = false;
  bool promotionfilled = false;
  Entry r = receive;
  char end;
  for (;;) {
    std::printf("\n--------------------------------------------------------");
    if (std::fscanf(file, "%c", &r.type) != 1 || r.type == ' ') break;
    if (r.type == 'R') {
      std::fscanf(file, "%d%f", &r.quantity, &r.price);
      std::printf("\nReceived: %d widgets at $%g each.", r.quantity,
                  static_cast<double>(r.price));
      append(&receivetail, &receivefilled, r);
    } else if (r.type == 'S') {
      std::fscanf(file, "%d", &r.quantity);
      endline();
      std::printf("%c %d", r.type, r.quantity);
    } else if (r.type == 'P') {
      std::fscanf(file, "%d", &r.discount);
      std::printf("\nPromotion: %d%% discount for next 2 buying customers",
                  r.discount);
      append(&promotiontail, &promotionfilled, r);
      append(&promotiontail, &promotionfilled, r);
    }
    std::fscanf(file, "%c", &end);
  }
  std::printf("\n Test receive list  runner\n");
  for (const Entry* e = &receive; e != nullptr; e = e->next) {
    std::printf("\n %c ", e->type);
    printlink(e->next);
    std::printf("\n %d\n %g", e->quantity, static_cast<double>(e->price));
    if (e->next != nullptr) endline();
  }
  std::printf("\n Test promotion list runner\n");
  for (const Entry* e = &promotion; e != nullptr; e = e->next) {
    std::printf("\n %c ", e->type);
    printlink(e->next);
    std::printf("\n %d", e->discount);
    if (e->next != nullptr) endline();
  }
  std::fclose(file);
  endline();
  int number = 0;
  if (std::scanf("%d", &number) != 1) number = 0;
  return 0;
}
