#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

TEST(ScanWholeTest, ReadsAsPercentDDoes) {
  const struct {
    const char* text;
    size_t used;
    std::int32_t value;  // -1 where it is out of range, or nothing is read
  } cases[] = {
      {"150", 3, 150},
      {"-20 5", 3, -20},
      {"+5", 2, 5},
      {"12abc", 2, 12},
      {"007", 3, 7},
      {"-2147483648", 11, -2147483647 - 1},
      {"2147483648", 10, -1},
      {"-99999999999x", 12, -1},
      {"--5", 0, -1},
      {"+", 0, -1},
      {"", 0, -1},
      {" 5", 0, -1},
      {"\xef\xbc\x95", 0, -1},  // a full-width 5 is no digit
  };
  for (const auto& c : cases) {
    std::int32_t value = -1;
    bool out_of_range = false;
    EXPECT_EQ(c.used, scan_whole(c.text, &value, &out_of_range)) << c.text;
    EXPECT_EQ(c.value, value) << c.text;
    EXPECT_EQ(c.used > 0 && c.value == -1, out_of_range) << c.text;
  }
}

// scan_price reads what fscanf's "%f" reads from a file, and stops where it
// stops, on the spellings where the two ways it takes part.
TEST(ScanPriceTest, ReadsAsFscanfDoes) {
  for (const char* text :
       {"1.50",  "2",    "-12.5x", "3e-2",      "1E",  "1E 2",    "2E+",
        "2e+5x", "+1.5", "+inf",   "-INFINITY", "nan", "-nan(1)", "0x1A",
        "0x1p3", "1e39", "-1e39",  "0",         "0.0", "1e-45",   "1e-50",
        ".5",    "5.",   "1..50",  "1,50",      "+",   "-",       ".",
        "e5",    "x",    "R 5"}) {
    std::string copy = text;
    FILE* file = fmemopen(&copy[0], copy.size(), "r");
    float theirs = -1.0f;
    const int converted = std::fscanf(file, "%f", &theirs);
    const long used = converted == 1 ? std::ftell(file) : 0;
    std::fclose(file);
    float ours = -1.0f;
    EXPECT_EQ(static_cast<size_t>(used), scan_price(text, &ours)) << text;
    EXPECT_EQ(0, std::memcmp(&ours, &theirs, sizeof ours)) << text;
  }
}

}  // namespace
