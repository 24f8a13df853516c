// Writes a well-formed transaction file of N transactions to standard
// output: half 'R', a fifth 'S', the rest 'P', with plausible numbers, in a
// fixed pseudo-random order, then the terminator line.
// Usage: generate N

#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: generate N\n");
    return 2;
  }
  const long count = std::atol(argv[1]);
  std::mt19937 random(20261215);
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> quantity(1, 1000);
  std::uniform_int_distribution<int> cents(1, 99999);
  std::uniform_int_distribution<int> discount(5, 50);
  for (long i = 0; i < count; ++i) {
    const int k = kind(random);
    if (k < 5) {
      const int price = cents(random);
      std::printf("R %d %d.%02d\n", quantity(random), price / 100, price % 100);
    } else if (k < 7) {
      std::printf("S %d\n", quantity(random));
    } else {
      std::printf("P %d\n", discount(random));
    }
  }
  std::printf(" \n");
  return 0;
}
