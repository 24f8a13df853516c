// Writes each line of the hint tests, behind which a line ends the
// transactions, as a file of its own in the folder that its argument names:
// seeds for the fuzz target.

#include <fstream>
#include <iostream>
#include <string>

#include "../tests/hint_cases.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: seed_lines FOLDER\n";
    return 2;
  }
  int written = 0;
  const auto write = [&](const HintCase& c) {
    std::ofstream file(std::string(argv[1]) + "/hint-" +
                       std::to_string(++written));
    file << c.line << "\n \n";
    return static_cast<bool>(file);
  };
  for (const HintCase& c : kLineCases) {
    if (!write(c)) return 1;
  }
  for (const HintCase& c : kFileCases) {
    if (!write(c)) return 1;
  }
  return 0;
}
