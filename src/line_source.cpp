#include "line_source.h"

#include <sys/types.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "console.h"

namespace {

// Whether c may stand in a spelling that "%f" reads: digits, signs, the
// point, and the letters of hexadecimal numbers, exponents, "nan", "inf"
// and "infinity"; never white space. 'R' is not among them, so the bytes
// that one price of the transaction file is read from end before the type
// of the next 'R' transaction, and no byte is looked at twice.
bool may_spell_float(char c) {
  switch (c | 0x20) {  // lower case for letters; no other byte becomes one
    case 'a':
    case 'b':
    case 'c':
    case 'd':
    case 'e':
    case 'f':
    case 'i':
    case 'n':
    case 'p':
    case 't':
    case 'x':
    case 'y':
      return true;
  }
  return is_digit(c) || c == '+' || c == '-' || c == '.';
}

}  // namespace

LineSource::~LineSource() { std::free(line_); }

int LineSource::scan_float(float* value) {
  skip_space();
  const std::string_view text = rest();
  // from_chars reads a plain decimal spelling ("-12.50", "3e-2") as "%f"
  // does. The C library reads the rest: a '+' or an exponent without digits
  // (which from_chars leaves unread), hexadecimal (from_chars reads its
  // "0"), "inf" and "nan", and values that are not normal floats: zero,
  // subnormal and out of range.
  float plain = 0.0f;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), plain);
  if (error == std::errc() && std::isnormal(plain) &&
      (end == text.data() + text.size() || (*end | 0x20) != 'e')) {
    *value = plain;
    skip(static_cast<size_t>(end - text.data()));
    return 1;
  }
  // "%f" reads nothing past the bytes that may spell a float, so a copy of
  // just those gives it all it can read.
  size_t length = 0;
  while (length < text.size() && may_spell_float(text[length])) ++length;
  float_text_.assign(text.data(), length);
  int used = 0;
  errno = 0;
  const int converted = std::sscanf(float_text_.c_str(), "%f%n", value, &used);
  if (converted != 1 && errno == ENOMEM) fail_for_memory();
  if (converted == 1) skip(static_cast<size_t>(used));
  return converted == EOF && peek() != EOF ? 0 : converted;
}

void LineSource::read_line() {
  ++line_number_;
  at_ = 0;
  size_ = 0;
  ends_in_line_feed_ = false;
  if (failed()) return;
  const ssize_t read = getline(&line_, &capacity_, file_);
  size_ = read > 0 ? static_cast<size_t>(read) : 0;
  ends_in_line_feed_ = size_ > 0 && line_[size_ - 1] == '\n';
  if (ends_in_line_feed_) {
    --size_;
    if (size_ > 0 && line_[size_ - 1] == '\r') --size_;
  } else if (std::ferror(file_)) {
    // errno is the failed read's; EIO in case a library left it unset.
    read_errnum_ = errno != 0 ? errno : EIO;
  } else if (!std::feof(file_)) {
    fail_for_memory();  // getline() could not grow the line
  }
}
