/*
 * Checks that the three formatters write a float, a 32-bit integer and a pointer just as an output
 * stream prints them by default. A value goes through StreamText and through Formatted, and the
 * two strings must match. Fixed tables hold the edge cases; the last test sweeps some two hundred
 * thousand prices and about as many floats made from random bits.
 */
#include "console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>

namespace {

// What the stream prints for value by default.
template <typename T>
std::string StreamText(T value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// What a format function writes, as a string.
template <typename T>
std::string Formatted(char* (*format)(char*, T), T value) {
  // The buffer is not cleared: format returns the end of what it wrote, and the string takes the
  // range up to there, so no closing null is needed.
  char text[kMaxFormatted];
  return std::string(text, format(text, value));
}

std::string Float(float value) { return Formatted(format_float, value); }

TEST(FormatFloatTest, PrintsWhatTheStreamPrints) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1.5f, "1.5"},
      {2.0f, "2"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {-0.5f, "-0.5"},
      {1000000.0f, "1e+06"},
      {999999.0f, "999999"},
      {999999.5f, "1e+06"},
      {0.0001f, "0.0001"},
      {0.00001f, "1e-05"},
      {3.14159265f, "3.14159"},
      {123456789.0f, "1.23457e+08"},
      {849.90f, "849.9"},
      {123456.5f, "123456"},  // a tie rounds to the even digit
      {123457.5f, "123458"},
      {99999.95f, "100000"},  // rounding carries into a new digit
      {999999.4f, "999999"},
      {-0.00012345f, "-0.00012345"},
      {0.000999999f, "0.000999999"},
      {std::numeric_limits<float>::max(), "3.40282e+38"},
      {std::numeric_limits<float>::denorm_min(), "1.4013e-45"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, Float(c.value)) << c.text;
    EXPECT_EQ(StreamText(c.value), Float(c.value)) << c.text;
  }
}

TEST(FormatTest, IntegersAsTheStreamPrintsThem) {
  // The smallest value is a subtraction because 2147483648 itself does not fit in 32 bits.
  const std::int32_t cases[] = {0, 7, -7, 150, 2147483647, -2147483647 - 1};
  for (std::int32_t value : cases) {
    EXPECT_EQ(StreamText(value), Formatted(format_int, value)) << value;
  }
}

TEST(FormatTest, LinksAsTheStreamPrintsPointers) {
  int object = 0;
  const void* cases[] = {
      nullptr,
      &object,
      reinterpret_cast<const void*>(std::uintptr_t{1}),
      reinterpret_cast<const void*>(std::uintptr_t{0xabcdef}),
      reinterpret_cast<const void*>(~std::uintptr_t{0}),
  };
  for (const void* link : cases) {
    EXPECT_EQ(StreamText(link), Formatted(format_link, link)) << link;
  }
  EXPECT_EQ("0", Formatted(format_link, static_cast<const void*>(nullptr)));
}

// Prices as people write them, and finite floats of every magnitude.
TEST(FormatFloatTest, AgreesWithTheStreamOnManyValues) {
  for (int cents = -100000; cents <= 100000; ++cents) {
    const float value = static_cast<float>(cents) / 100.0f;
    ASSERT_EQ(StreamText(value), Float(value)) << cents;
  }
  std::mt19937 random(7);
  for (int i = 0; i < 200000; ++i) {
    // Raw bits reach subnormal and huge values alike; the fixed seed repeats the same ones in each
    // run.
    const std::uint32_t bits = random();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    ASSERT_EQ(StreamText(value), Float(value)) << std::hexfloat << value;
  }
}

}  // namespace
