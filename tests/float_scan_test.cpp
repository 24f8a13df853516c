/*
 * Holds scan_float to the behaviour of the C library's fscanf with "%f", which serves as the
 * reference. Each text is put in two separate in-memory files, one read by each function, and both
 * outcomes are reduced to a Scan that can be compared field by field. A small table also pins
 * expected results by hand, while the later tests rely on the comparison alone, over exhaustive
 * short strings and then random longer ones.
 */
#include "float_scan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// What one conversion did: its result, the value's bits and what is left
// to read.
struct Scan {
  int result;
  std::uint32_t bits;
  std::string rest;
};

// Both runs start from this value, so when nothing is converted the bits agree only if scan_float,
// like fscanf, leaves its output alone.
constexpr float kUntouched = -12345.5f;

std::string Rest(FILE* file) {
  // The character is kept as an int until it is compared, so that a 0xFF byte is not mistaken for
  // EOF.
  std::string rest;
  for (int c; (c = std::getc(file)) != EOF;) rest += static_cast<char>(c);
  return rest;
}

Scan Describe(int result, float value, FILE* file) {
  Scan scan{result, 0, Rest(file)};
  std::memcpy(&scan.bits, &value, sizeof value);
  return scan;
}

Scan WithScanfloat(const std::string& text) {
  MemoryFile file(text);
  CharSource source(file.get());
  float value = kUntouched;
  const int result = scan_float(&source, &value);
  // The rest is read through the same source as the number, not from the file, so that it starts
  // where scan_float left that source.
  std::string rest;
  for (int c; (c = source.get()) != EOF;) rest += static_cast<char>(c);
  Scan scan{result, 0, rest};
  std::memcpy(&scan.bits, &value, sizeof value);
  return scan;
}

Scan WithFscanf(const std::string& text) {
  MemoryFile file(text);
  float value = kUntouched;
  const int result = std::fscanf(file.get(), "%f", &value);
  return Describe(result, value, file.get());
}

// Fails the test, naming the input, unless scan_float and fscanf agree.
void ExpectSameAsFscanf(const std::string& text) {
  // A failed ASSERT returns from this helper only; a calling loop goes on to its next text.
  const Scan ours = WithScanfloat(text);
  const Scan theirs = WithFscanf(text);
  ASSERT_EQ(theirs.result, ours.result) << '"' << text << '"';
  // Comparing bits tells -0 from 0 and lets equal NaNs match, neither of which == on floats would
  // do.
  ASSERT_EQ(theirs.bits, ours.bits) << '"' << text << '"';
  ASSERT_EQ(theirs.rest, ours.rest) << '"' << text << '"';
}

TEST(ScanfloatTest, ReadsWhatFscanfReads) {
  static const struct {
    const char* text;
    int result;
    float value;  // unchecked unless result is 1
    const char* rest;
  } cases[] = {
      {"1.50\n", 1, 1.5f, "\n"},
      {" \t\n 12.25 R", 1, 12.25f, " R"},
      {"-3", 1, -3.0f, ""},
      {"+.5x", 1, 0.5f, "x"},
      {"7.", 1, 7.0f, ""},
      {"1.2.3", 1, 1.2f, ".3"},
      {"2e3 ", 1, 2000.0f, " "},
      {"2E-1", 1, 0.2f, ""},
      {"1e", 1, 1.0f, ""},     // the 'e' is taken, then ignored
      {"1e+x", 1, 1.0f, "x"},  // and so is its sign
      {"0x1.8p1", 1, 3.0f, ""},
      {"0X1Fp-1z", 1, 15.5f, "z"},
      {"0x.", 1, 0.0f, ""},
      {"0x", 0, 0, ""},
      {"0xg", 0, 0, "g"},
      {"inf", 1, INFINITY, ""},
      {"-Infinity!", 1, -INFINITY, "!"},
      {"infx", 1, INFINITY, "x"},
      {"infinx", 0, 0, ""},  // the breaking character is consumed
      {"nax", 0, 0, ""},
      {".", 0, 0, ""},
      {"-", 0, 0, ""},
      {"- 1", 0, 0, " 1"},
      {"abc", 0, 0, "abc"},
      {"", EOF, 0, ""},
      {" \n\t", EOF, 0, ""},
  };
  for (const auto& c : cases) {
    const Scan scan = WithScanfloat(c.text);
    EXPECT_EQ(c.result, scan.result) << '"' << c.text << '"';
    EXPECT_EQ(c.rest, scan.rest) << '"' << c.text << '"';
    if (c.result == 1) {
      float value;
      std::memcpy(&value, &scan.bits, sizeof value);
      EXPECT_EQ(c.value, value) << '"' << c.text << '"';
    }
    // This also covers the rows whose value the table leaves unchecked.
    ExpectSameAsFscanf(c.text);
  }
}

TEST(ScanfloatTest, NanKeepsItsSign) {
  for (const char* text : {"nan", "-NaN", "+nAn("}) ExpectSameAsFscanf(text);
  float value = 0.0f;
  MemoryFile file("-nan");
  CharSource source(file.get());
  ASSERT_EQ(1, scan_float(&source, &value));
  EXPECT_TRUE(std::isnan(value));
  EXPECT_TRUE(std::signbit(value));
}

// Every string of up to four characters drawn from those that matter to
// the spelling of a float.
TEST(ScanfloatTest, AgreesWithFscanfOnEveryShortString) {
  // With 16 characters this makes 16 + 256 + 4096 + 65536 = 69904 texts.
  const std::string alphabet = "019af.eEXxp+-ni ";
  std::string text;
  for (size_t length = 1; length <= 4; ++length) {
    text.assign(length, '\0');
    std::vector<size_t> digits(length, 0);
    for (;;) {
      for (size_t i = 0; i < length; ++i) text[i] = alphabet[digits[i]];
      ExpectSameAsFscanf(text);
      // Counts up with the first position fastest: at length 2, indexes {15, 0} become {0, 1}.
      // After {15, 15} each position wraps to 0, i reaches length and the loop ends.
      size_t i = 0;
      while (i < length && ++digits[i] == alphabet.size()) digits[i++] = 0;
      if (i == length) break;
    }
  }
}

// Longer strings built from pieces of spellings, and decimal numbers with
// many digits, where rounding to float is the hard part.
TEST(ScanfloatTest, AgreesWithFscanfOnLongerStrings) {
  const char* const pieces[] = {
      "0",  "1", "7",  "00",  "123456789", ".",   "e",  "E", "+",  "-",
      "0x", "p", "fF", "inf", "inity",     "nan", "in", " ", "\n", "x"};
  // The fixed seed makes the generator give the same sequence on each run, so a failure can be
  // repeated.
  std::mt19937 random(20261216);
  std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
  std::uniform_int_distribution<int> count(1, 8);
  for (int i = 0; i < 50000; ++i) {
    std::string text;
    for (int n = count(random); n > 0; --n) text += pieces[piece(random)];
    ExpectSameAsFscanf(text);
  }
  std::uniform_int_distribution<int> digit('0', '9');
  std::uniform_int_distribution<int> length(1, 60);
  std::uniform_int_distribution<int> exponent(-60, 60);
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n)
      text += static_cast<char>(digit(random));
    // The length is at least 1, so the modulo never divides by zero. The point lands in front of
    // some digit, never last: "7" becomes ".7".
    text.insert(random() % text.size(), ".");
    // Exponents up to 60 either way pass float's range, about 3.4e38 at the top, so overflow and
    // underflow are compared too.
    if (i % 2 == 0) text += "e" + std::to_string(exponent(random));
    ExpectSameAsFscanf(text);
  }
}

}  // namespace
