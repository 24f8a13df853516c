#include "transaction_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

const std::string kSep = "\n" + std::string(56, '-');

std::string Received(const std::string& quantity, const std::string& price) {
  return "\nReceived: " + quantity + " widgets at $" + price + " each.";
}
std::string Promotion(const std::string& discount) {
  return "\nPromotion: " + discount + "% discount for next 2 buying customers";
}

struct Reading {
  std::string echo;
  int calls = 0;
  int result = 0;
  Record record;
};

// Calls readinrecord with one scratch record until it returns 1, at most
// once per byte plus once, and keeps what it printed.
Reading ReadAll(const std::string& text) {
  MemoryFile file(text);
  Reading reading;
  StdoutCapture out;
  while (reading.result != 1 &&
         reading.calls <= static_cast<int>(text.size())) {
    reading.result = readinrecord(file.get(), &reading.record);
    ++reading.calls;
  }
  reading.echo = out.str();
  return reading;
}

struct EchoCase {
  const char* name;
  std::string input;
  std::string echo;
};

const std::string kExample = "R 150 1.50\nP 30\nS 100\nR 20 2\n \n";
const std::string kExampleEcho = kSep + Received("150", "1.5") + kSep +
                                 Promotion("30") + kSep + "\nS 100" + kSep +
                                 Received("20", "2") + kSep;

const EchoCase kEchoCases[] = {
    {"terminator only", " ", kSep},
    {"nothing behind the terminator is read", " R 1 2\nX\n", kSep},
    {"received", "R 150 1.50\n ", kSep + Received("150", "1.5") + kSep},
    {"S", "S 100\n ", kSep + "\nS 100" + kSep},
    {"promotion", "P 30\n ", kSep + Promotion("30") + kSep},
    {"the example", kExample, kExampleEcho},
    {"CR LF line ends", "R 150 1.50\r\nP 30\r\nS 100\r\nR 20 2\r\n \r\n",
     kExampleEcho},
    {"numbers on the lines below", "R\n150\n\n  1.50\n ",
     kSep + Received("150", "1.5") + kSep},
    {"numbers on the lines below, CR LF", "R\r\n150\r\n1.50\r\n ",
     kSep + Received("150", "1.5") + kSep},
    {"tabs in front of numbers", "R\t150\t 1.5\nS\t\v\f7\n ",
     kSep + Received("150", "1.5") + kSep + "\nS 7" + kSep},
    {"type against its number", "R150 1.5\nP30\n ",
     kSep + Received("150", "1.5") + kSep + Promotion("30") + kSep},
    {"two trailing spaces end the reading", "S 1  \nR 2 3\n",
     kSep + "\nS 1" + kSep},
    {"end of file ends the reading", "P 5\n", kSep + Promotion("5") + kSep},
    {"end of file right behind a number", "R 5 2",
     kSep + Received("5", "2") + kSep},
    {"a lone carriage return is thrown away like a line end", "S 1\rS 2\r\n ",
     kSep + "\nS 1" + kSep + "\nS 2" + kSep},
    {"negative numbers and zero", "R -5 -0.5\nS 0\nP -10\nS -0\n ",
     kSep + Received("-5", "-0.5") + kSep + "\nS 0" + kSep + Promotion("-10") +
         kSep + "\nS 0" + kSep},
    {"signs", "S +7\nR +1 +2.5\n ",
     kSep + "\nS 7" + kSep + Received("1", "2.5") + kSep},
    {"32-bit limits", "S 2147483647\nS -2147483648\nP 0002147483647\n ",
     kSep + "\nS 2147483647" + kSep + "\nS -2147483648" + kSep +
         Promotion("2147483647") + kSep},
    {"price formats",
     "R 1 2\nR 1 1000000\nR 1 0.00001\nR 1 3.14159265\nR 1 1e2\nR 1 .5\n"
     "R 1 5.\nR 1 0x1p3\nR 1 1E-3\nR 1 123456789\nR 1 3.4028234e38\n ",
     kSep + Received("1", "2") + kSep + Received("1", "1e+06") + kSep +
         Received("1", "1e-05") + kSep + Received("1", "3.14159") + kSep +
         Received("1", "100") + kSep + Received("1", "0.5") + kSep +
         Received("1", "5") + kSep + Received("1", "8") + kSep +
         Received("1", "0.001") + kSep + Received("1", "1.23457e+08") + kSep +
         Received("1", "3.40282e+38") + kSep},
    {"a number is followed by any one character", "S 1xS 2;P 3\n ",
     kSep + "\nS 1" + kSep + "\nS 2" + kSep + Promotion("3") + kSep},
};

TEST(ReadinrecordTest, EchoesEveryTransactionUpToTheEnd) {
  for (const EchoCase& c : kEchoCases) {
    Reading reading = ReadAll(c.input);
    EXPECT_EQ(c.echo, reading.echo) << c.name;
    EXPECT_EQ(1, reading.result) << c.name;
  }
}

TEST(ReadinrecordTest, FillsOnlyTheMembersOfItsType) {
  MemoryFile file("R 150 1.5\nP 30\nS 7\n ");
  Record r;
  StdoutCapture out;
  EXPECT_EQ(0, readinrecord(file.get(), &r));
  EXPECT_EQ(MakeRecord('R', 150, 1.5f, 0), r);
  EXPECT_EQ(0, readinrecord(file.get(), &r));
  EXPECT_EQ(MakeRecord('P', 150, 1.5f, 30), r);
  EXPECT_EQ(0, readinrecord(file.get(), &r));
  EXPECT_EQ(MakeRecord('S', 7, 1.5f, 30), r);
  EXPECT_EQ(1, readinrecord(file.get(), &r));
  EXPECT_EQ(MakeRecord(' ', 7, 1.5f, 30), r);
}

TEST(ReadinrecordTest, EndOfFileAfterATransactionActsAsTheTerminator) {
  Reading reading = ReadAll("S 5\n");
  EXPECT_EQ(2, reading.calls);
  EXPECT_EQ(MakeRecord(' ', 5, 0.0f, 0), reading.record);
}

struct FatalCase {
  const char* name;
  std::string input;
  const char* message;
};

const char kType[] = "Transaction type unidentified Exiting";
const char kValue[] = "Transaction value unreadable Exiting";

const FatalCase kFatalCases[] = {
    {"empty file", "", kType},
    {"empty line", "S 1\n\nS 2\n ", kType},
    {"one trailing space", "S 1 \nS 2\n ", kType},
    {"lower-case type", "r 1 2\n ", kType},
    {"type X", "X\n ", kType},
    {"line end behind a hexadecimal quantity", "S 0x10\n ", kType},
    {"letters for a quantity", "S abc\n ", kValue},
    {"letters for a price", "R 1 abc\n ", kValue},
    {"stale discount not filed", "R 1 2\nPR 5 1\n ", kValue},
    {"lone sign", "S -\n ", kValue},
    {"sign and space", "S + 5\n ", kValue},
    {"end of file for a quantity", "S", kValue},
    {"end of file for a price", "R 5 ", kValue},
    {"quantity above 32 bits", "S 2147483648\n ", kValue},
    {"quantity below 32 bits", "S -2147483649\n ", kValue},
    {"discount of a million digits", "P " + std::string(1000000, '9'), kValue},
    {"price nan", "R 1 nan\n ", kValue},
    {"price inf", "R 1 -inf\n ", kValue},
    {"price beyond a float", "R 1 1e39\n ", kValue},
};

// Runs the reading with its output on the error stream, where a death test
// can match it.
void ReadAllToStderr(const std::string& text) {
  std::cout.rdbuf(std::cerr.rdbuf());
  MemoryFile file(text);
  Record r;
  for (size_t calls = 0; calls <= text.size(); ++calls) {
    if (readinrecord(file.get(), &r) == 1) break;
  }
}

TEST(ReadinrecordDeathTest, EndsTheRunWithStatusOne) {
  for (const FatalCase& c : kFatalCases) {
    EXPECT_EXIT(ReadAllToStderr(c.input), ::testing::ExitedWithCode(1),
                c.message)
        << c.name;
  }
}

TEST(ReadinrecordDeathTest, ReadErrorIsNotTheEndOfTheFile) {
  auto read_directory = [] {
    std::cout.rdbuf(std::cerr.rdbuf());
    FILE* directory = std::fopen(".", "r");
    Record r;
    readinrecord(directory, &r);
  };
  EXPECT_EXIT(read_directory(), ::testing::ExitedWithCode(1),
              "File read FAILURE!");
}

}  // namespace
