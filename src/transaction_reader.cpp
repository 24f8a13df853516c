#include "transaction_reader.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include "console_format.h"
#include "float_scan.h"
#include "process_exit.h"

namespace {

const char kSeparator[] =
    "\n--------------------------------------------------------";

[[noreturn]] void failread() {
  std::cout << std::endl << "File read FAILURE!" << std::endl;
  exitprogram(1);
}

[[noreturn]] void failvalue() {
  std::cout << "\n ERROR!!! Transaction value unreadable Exiting... ";
  exitprogram(1);
}

[[noreturn]] void failtype() {
  std::cout << "\n ERROR!!! Transaction type unidentified Exiting... ";
  exitprogram(1);
}

// Returns the next byte of file, or EOF at its end. A read error is fatal:
// it must not pass for the end of the file.
int nextbyte(FILE* file) {
  int c = std::getc(file);
  if (c == EOF && std::ferror(file)) failread();
  return c;
}

// Returns the next character, folding a carriage return that is directly
// followed by a line feed into that line feed; EOF at the end of the file.
int readchar(FILE* file) {
  int c = nextbyte(file);
  if (c == '\r') {
    int following = nextbyte(file);
    if (following == '\n') return '\n';
    if (following != EOF) std::ungetc(following, file);
  }
  return c;
}

bool isdecimal(int c) { return c >= '0' && c <= '9'; }

// Reads an integer as "%d" does: white space skipped (line ends included),
// an optional sign, then decimal digits up to the first other character,
// which stays unread. No digits, or a value outside 32 bits, is fatal.
std::int32_t readint(FILE* file) {
  int c = nextbyte(file);
  while (c == ' ' || (c >= '\t' && c <= '\r')) c = nextbyte(file);
  bool negative = c == '-';
  if (c == '-' || c == '+') c = nextbyte(file);
  if (!isdecimal(c)) failvalue();
  const std::int64_t limit = negative ? -std::int64_t{INT32_MIN} : INT32_MAX;
  std::int64_t magnitude = 0;
  for (; isdecimal(c); c = nextbyte(file)) {
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > limit) failvalue();
  }
  if (c != EOF) std::ungetc(c, file);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Reads a price as fscanf's "%f" would, so that every spelling the C
// library takes is taken. A failed conversion, or a value that is not a
// finite float ("nan", "inf", "1e39"), is fatal.
float readprice(FILE* file) {
  float price = 0.0f;
  const int converted = scanfloat(file, &price);
  if (std::ferror(file)) failread();
  if (converted != 1 || !std::isfinite(price)) failvalue();
  return price;
}

std::string price_text(float price) {
  std::string text;
  append_float(&text, price);
  return text;
}

}  // namespace

int readinrecord(FILE* file, Record* r) {
  std::cout << kSeparator;
  int c = readchar(file);
  if (c == EOF) {
    // An empty file keeps the default type and fails below; after a
    // transaction the end of the file ends the reading like the terminator.
    if (r->type == 'X') failtype();
    r->type = ' ';
    return 1;
  }
  r->type = static_cast<char>(c);
  switch (r->type) {
    case ' ':
      return 1;
    case 'R':
      r->quantity = readint(file);
      r->price = readprice(file);
      std::cout << "\nReceived: " << r->quantity << " widgets at $"
                << price_text(r->price) << " each.";
      break;
    case 'S':
      r->quantity = readint(file);
      std::cout << std::endl << r->type << " " << r->quantity;
      break;
    case 'P':
      r->discount = readint(file);
      std::cout << "\nPromotion: " << r->discount
                << "% discount for next 2 buying customers";
      break;
    default:
      failtype();
  }
  readchar(file);
  return 0;
}
