#include "char_source.h"

#include <cerrno>

namespace {

// Whether c may stand in a spelling that "%f" reads: digits, signs, the
// point, and the letters of hexadecimal numbers, exponents, "nan", "inf"
// and "infinity"; never white space. 'R' is not among them, so the bytes
// that one price of the transaction file is read from end before the type
// of the next 'R' transaction, and no byte is looked at twice.
bool may_spell_float(int c) {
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

int CharSource::scan_float(float* value) {
  skip_space();
  // "%f" reads nothing past the bytes that may spell a float, so a copy of
  // just those, read ahead on this line, gives it all it can read.
  size_t end = at_;
  while (may_spell_float(byte_at(end))) ++end;
  float_text_.assign(line_.data() + at_, end - at_);
  int used = 0;
  const int converted = std::sscanf(float_text_.c_str(), "%f%n", value, &used);
  if (converted == 1) at_ += static_cast<size_t>(used);
  return converted == EOF && peek() != EOF ? 0 : converted;
}

std::string CharSource::line_bytes(size_t first, size_t count) {
  size_t end = first;
  for (int c; end - first < count && (c = byte_at(end)) != EOF && c != '\n';) {
    ++end;
  }
  if (end > first && line_[end - 1] == '\r' && byte_at(end) == '\n') --end;
  return std::string(line_.data() + first, end - first);
}

int CharSource::read_failed_or_ended() {
  // errno is the failed read's; EIO in case a library left it unset.
  if (!failed() && std::ferror(file_)) read_errnum_ = errno != 0 ? errno : EIO;
  return EOF;
}

void CharSource::start_line() {
  size_ = 0;
  at_ = 0;
  ++line_number_;
}
