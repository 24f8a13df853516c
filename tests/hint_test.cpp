#include "hint.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "hint_cases.h"
#include "literal_follower.h"
#include "test_support.h"

namespace {

// The first line of each diagnostic for text, without the file name, in
// the order found.
std::vector<std::string> FirstLines(const std::string& text) {
  std::vector<std::string> lines;
  ForEachProblem(text, [&lines](const Diagnostic& d) {
    const std::string all = format_diagnostic(d);
    lines.push_back(all.substr(16, all.find('\n') - 16));
  });
  return lines;
}

// Checks each case: its line, behind which a line ends the transactions,
// gives the case's first line first.
template <size_t count>
void ExpectFirstLines(const HintCase (&cases)[count]) {
  for (const HintCase& c : cases) {
    const std::vector<std::string> lines = FirstLines(c.line + "\n \n");
    ASSERT_FALSE(lines.empty()) << c.line;
    EXPECT_EQ(c.first, lines[0]) << c.line;
  }
}

TEST(HintTest, NamesTheCauseAndWhatToWrite) { ExpectFirstLines(kLineCases); }

TEST(HintTest, NamesAFileOfTheWrongKind) { ExpectFirstLines(kFileCases); }

// An error that follows from an earlier warning says so, and names no
// cause of its own: behind a quantity that was warned of, and in a
// transaction read from behind a character taken for the line end.
TEST(HintTest, AnErrorThatFollowsAWarningPointsToIt) {
  EXPECT_EQ(
      "1:4: error: expected a unit price (a number) after the quantity, found "
      "',500'; as warned above, a thousands separator: remove ','",
      FirstLines("R 1,500 1.50\n \n")[1]);
  EXPECT_EQ(
      "3:1: error: expected a quantity (a whole number) after 'R', found the "
      "end of the file; the transaction began behind a character taken for "
      "the line end, as warned above",
      FirstLines("R 20 3.10EUR\n \n")[1]);
}

// A random line made of the pieces that mistakes are made of.
std::string RandomLine(std::mt19937* random) {
  static const char* const kTypes[] = {
      "R",      "S",       "P",    "r",
      "s",      "Receive", "Sale", "- R",
      "12 R",   "\tR",     "  S",  "\"R\"",
      "type=R", "X",       "",     "\xef\xbc\xb2",
      "PK",     "Total",   "#"};
  static const char* const kGaps[] = {" ",
                                      " ",
                                      " ",
                                      "",
                                      ",",
                                      ";",
                                      "|",
                                      "\t",
                                      ", ",
                                      "\xc2\xa0",
                                      "\xe2\x80\xaf",
                                      "\xe2\x80\x89",
                                      "  ",
                                      "\xe2\x80\x8b"};
  static const char* const kWords[] = {"150",
                                       "1.50",
                                       "1,50",
                                       "1,500",
                                       "1.500",
                                       "1",
                                       "500",
                                       "000",
                                       "1,50,000",
                                       "1.234,56",
                                       "1,234.56",
                                       "2.5",
                                       "-20",
                                       "\xe2\x80\x93"
                                       "20",
                                       "\xe2\x88\x92"
                                       "5",
                                       "$1.50",
                                       "\xe2\x82\xac"
                                       "1,50",
                                       "1.50USD",
                                       "USD",
                                       "EUR",
                                       "30%",
                                       "%",
                                       "pcs",
                                       "10pcs",
                                       "(1.50)",
                                       "l50",
                                       "1.5O",
                                       "ten",
                                       "Five",
                                       "1e3",
                                       "1E",
                                       "2E+",
                                       "5.",
                                       "5.00",
                                       "1..50",
                                       "1.50.",
                                       "\"150\"",
                                       "\xe2\x80\x9c"
                                       "150\xe2\x80\x9d",
                                       "\xef\xbc\x91\xef\xbc\x95",
                                       "\xe0\xa5\xa9\xe0\xa5\xa6",
                                       "\xd9\xa3",
                                       "inf",
                                       "nan",
                                       "0x1A",
                                       "99999999999",
                                       "+5",
                                       "--5",
                                       "S",
                                       "R",
                                       "#",
                                       "each",
                                       "1'500",
                                       "\x80"};
  const auto pick = [random](const auto& list) {
    return std::string(list[(*random)() % (sizeof list / sizeof list[0])]);
  };
  std::string line = pick(kTypes);
  for (unsigned words = (*random)() % 5; words > 0; --words) {
    line += pick(kGaps) + pick(kWords);
  }
  return line;
}

// Whatever a line holds, a text that a hint says to write reads back: the
// edit applied to the line, the line gives no diagnostic.
TEST(HintTest, EveryTextToWriteReadsBack) {
  std::mt19937 random(25);
  int written = 0;
  for (int i = 0; i < 50000; ++i) {
    const std::string line = RandomLine(&random);
    ForEachProblem(line + "\n \n", [&](const Diagnostic& d) {
      const Suggestion& edit = d.suggestion;
      if (d.where.line != 1 || !edit.certain) return;
      ASSERT_GE(40u, edit.text.size()) << edit.text;
      const std::string fixed = edit.whole_line
                                    ? ""
                                    : line.substr(0, edit.begin) + edit.text +
                                          line.substr(edit.end) + "\n";
      ++written;
      ForEachProblem(fixed + " \n", [&](const Diagnostic& again) {
        ADD_FAILURE() << "'" << line << "': write " << edit.text << "\n'"
                      << fixed << "': " << format_diagnostic(again);
      });
    });
  }
  EXPECT_LT(2500, written);  // the lines do give texts to write
}

// A number as written, and the value its writer meant: "" where it is
// open.
struct Written {
  const char* text;
  const char* meant;
};

// A transaction as its writer meant it: its type and its numbers' values,
// "" for one that is open.
struct Meant {
  char type;
  std::string number;
  std::string price;
};

// A line of one to three transactions as people mistype them: each its type
// and its numbers, with mistakes drawn from a grammar of them; *meant gets
// what each stands for.
std::string RandomMistakes(std::mt19937* random, std::vector<Meant>* meant) {
  const auto pick = [random](const auto& list) {
    return std::string(list[(*random)() % (sizeof list / sizeof list[0])]);
  };
  const auto one_in = [random](unsigned n) { return (*random)() % n == 0; };
  // Types, by the type they stand for: as typed, in lower case, as a word
  // of any script, full width, behind a marker, and look-alike letters
  // (Cyrillic ER and Greek RHO for 'P', Cyrillic DZE for 'S').
  static const char* const kR[] = {"R",
                                   "r",
                                   "Receive",
                                   "R\xc3\xa9"
                                   "ception",
                                   "\xef\xbc\xb2",
                                   "- R",
                                   "1. R",
                                   "\"R\"",
                                   "type=R"};
  static const char* const kS[] = {"S",       "s",        "Sale",
                                   "Verkauf", "\xd0\x85", "S:"};
  static const char* const kP[] = {"P",        "p",        "Promo",
                                   "\xd0\xa0", "\xce\xa1", "P)"};
  // Numbers: whole ones and prices, with marks, letters and separators
  // between digits, digits of other scripts, signs, units and words; each
  // with the value its writer meant, or none where that is open.
  static const Written kWhole[] = {
      {"150", "150"},
      {"5", "5"},
      {"1,500", "1500"},
      {"1.500", "1500"},
      {"1'500", "1500"},
      {"1\xe2\x80\x99"
       "500",
       "1500"},
      {"1 500", "1500"},
      {"1\xc2\xa0"
       "500",
       "1500"},
      {"1O0", "100"},
      {"1o0", "100"},
      {"1l0", "110"},
      {"1I0", "110"},
      {"|00", "100"},
      {"1|0", ""},  // 110, or 1 and 0
      {"5.-", "5"},
      {"5.0", "5"},
      {"\xd9\xa3\xd9\xa0", "30"},
      {"\xd9\xa1\xd9\xac\xd9\xa5\xd9\xa0\xd9\xa0", "1500"},  // with U+066C
      {"\xef\xbc\x93\xef\xbc\x90", "30"},
      {"\xe0\xa5\xa7\xe0\xa5\xab", "15"},
      {"\xe2\x80\x93"
       "5",
       "-5"},
      {"1e3", "1000"},
      {"ten", "10"},
      {"twenty five", "25"},
      {"2\xe4\xb8\x87", "20000"},  // 万
      {"1.5K", "1500"},
      {"30%", "30"},
      {"10 pcs", "10"},
      {"10 \xd1\x88\xd1\x82", "10"},
      {"2 St\xc3\xbc"
       "ck",
       "2"},
      {"2 dozen", ""},  // 2 or 24
      {"1\xe2\x82\xac"
       "5",
       ""},
      {"\"5\"", "5"},
      {"(5)", "-5"}};
  static const Written kPrice[] = {
      {"1.50", "1.50"},
      {"1,50", "1.50"},
      {"1\xe2\x82\xac"
       "50",
       "1.50"},
      {"1$50", "1.50"},
      {"1'50", ""},  // 1.50 or 150
      {"1\xe2\x80\x99"
       "50",
       ""},
      {"1h50", ""},
      {"50\xc2\xa2", "0.50"},
      {"50c", ""},  // cents, or a unit
      {"5.-", "5"},
      {"5,--", "5"},
      {"$1.50", "1.50"},
      {"1.50 EUR", "1.50"},
      {"US$1,50", "1.50"},
      {"\xe2\x82\xac"
       "1,50",
       "1.50"},
      {"1,234.56", "1234.56"},
      {"1.234,56", "1234.56"},
      {"1,500", ""},  // 1.5 or 1500
      {"(1.50)", "-1.50"},
      {"1..50", "1.50"},
      {"1.5O", "1.50"},
      {"l.50", "1.50"},
      {"\xd9\xa1\xd9\xab\xd9\xa5", "1.5"},
      {"\xef\xbc\x91\xef\xbc\x8e\xef\xbc\x95", "1.5"},
      {"1 1/2", "1.5"},
      {"1\xc2\xbd", "1.5"},  // ½
      {"\xc2\xbd", "0.5"},
      {"3/4", "0.75"},
      {"2.5", "2.5"},
      {"0.99", "0.99"}};
  static const char* const kGaps[] = {
      " ", " ", " ",        "  ",           "\t",          ",",
      ";", "|", "\xc2\xa0", "\xe2\x80\x89", "\xe2\x80\x8b"};
  // Between two transactions: blanks, separators, line and paragraph
  // separators, NEL, invisible characters, or nothing.
  static const char* const kJoins[] = {" ",
                                       "",
                                       "; ",
                                       ", ",
                                       " | ",
                                       "\xe2\x80\xa8",
                                       "\xe2\x80\xa9",
                                       "\xc2\x85",
                                       "\xe2\x80\x8b",
                                       "\t"};
  static const char* const kNotes[] = {
      " // re\xc3\xa7u", " # \xe5\x8f\x97\xe9\xa0\x98", " (Lieferung)",
      " thanks",         " \xd1\x88\xd1\x82",           " each",
      " merci beaucoup"};
  const auto pick_written = [random](const auto& list) {
    return list[(*random)() % (sizeof list / sizeof list[0])];
  };
  const auto transaction = [&]() {
    const unsigned type = (*random)() % 3;
    std::string t = type == 0 ? pick(kR) : type == 1 ? pick(kS) : pick(kP);
    const Written number =
        one_in(2) ? Written{"150", "150"} : pick_written(kWhole);
    t += pick(kGaps) + number.text;
    Meant m{"RSP"[type], number.meant, ""};
    if (type == 0) {
      const Written price =
          one_in(2) ? Written{"1.50", "1.50"} : pick_written(kPrice);
      t += pick(kGaps) + price.text;
      m.price = price.meant;
    }
    if (one_in(6)) t += pick(kNotes);
    meant->push_back(m);
    return t;
  };
  meant->clear();
  std::string line = transaction();
  while (meant->size() < 3 && one_in(3)) {
    std::string join = pick(kJoins);
    const std::string next = transaction();
    // Digits glued to a line number with nothing seen between ("1501. R")
    // are open to any reader: a space parts them.
    if (std::isdigit(static_cast<unsigned char>(next[0])) &&
        (join.empty() || join == "\xe2\x80\x8b")) {
      join = " ";
    }
    line += join + next;
  }
  return line;
}

// Whether the records read from a line hold what its writer meant: the
// same types, and each number whose value is not open that value.
bool AsMeant(const std::vector<Record>& read, const std::vector<Meant>& meant,
             std::string* why) {
  if (read.size() != meant.size()) {
    return (*why = std::to_string(read.size()) + " transactions", false);
  }
  for (size_t i = 0; i < read.size(); ++i) {
    const Record& r = read[i];
    const Meant& m = meant[i];
    const long number = r.type == 'P' ? r.discount : r.quantity;
    if (r.type != m.type)
      return (*why = "type " + std::string(1, r.type), false);
    if (!m.number.empty() && std::stol(m.number) != number) {
      return (*why = "number " + std::to_string(number), false);
    }
    if (!m.price.empty() &&
        std::fabs(std::stof(m.price) - r.price) > 1e-4f * std::fabs(r.price)) {
      return (*why = "price " + std::to_string(r.price), false);
    }
  }
  return true;
}

// Every edit that a diagnostic offers holds on the file: put in place in a
// line of mistakes between two good lines, the file reads with no problem,
// as the transaction before, those that stood on the line, no fewer, and
// the transaction after; and each number on the line reads as the value
// its writer meant, where that is not open. Every first line fits an
// editor's list, and one that names two readings says "write" nowhere.
TEST(HintTest, EveryEditHoldsOnTheFile) {
  std::mt19937 random(37);
  int offered = 0, asked = 0;
  for (int i = 0; i < 30000; ++i) {
    std::vector<Meant> meant;
    const std::string line = RandomMistakes(&random, &meant);
    const long count = static_cast<long>(meant.size());
    ForEachProblem("S 7\n" + line + "\nP 9\n \n", [&](const Diagnostic& d) {
      const std::string first = format_first_line(d);
      ASSERT_GE(kFirstLineBytes, first.size()) << line;
      if (first.back() == '?') {
        ++asked;
        EXPECT_EQ(std::string::npos, first.find(": write ")) << first;
      }
      const Suggestion& edit = d.suggestion;
      if (d.where.line != 2 || !edit.certain) return;
      ++offered;
      EXPECT_TRUE(HoldsBetweenGoodLines(line, edit, count))
          << "'" << line << "' edited as offered: " << format_diagnostic(d);
      // No certain edit changes a value that its writer meant.
      const std::string fixed = edit.whole_line
                                    ? ""
                                    : line.substr(0, edit.begin) + edit.text +
                                          line.substr(edit.end) + "\n";
      int problems = 0;
      const std::vector<Record> read = RecordsOf(fixed + " \n", &problems);
      std::string why_not;
      EXPECT_TRUE(problems > 0 || AsMeant(read, meant, &why_not))
          << "'" << line << "' edited as offered reads with " << why_not << ": "
          << format_diagnostic(d);
      // A person who follows what is printed makes that very edit.
      FollowedEdit followed;
      std::string why;
      const std::string printed = format_diagnostic(d);
      EXPECT_TRUE(FollowPrinted(printed, line, &followed, &why)) << why << ":\n"
                                                                 << printed;
      EXPECT_EQ(edit.begin, followed.begin) << printed;
      EXPECT_EQ(edit.end, followed.end) << printed;
      EXPECT_EQ(edit.text, followed.text) << printed;
      EXPECT_EQ(edit.whole_line, followed.whole_line) << printed;
    });
  }
  // The lines do give edits, and ask.
  EXPECT_LT(5000, offered);
  EXPECT_LT(100, asked);
}

// An amount as each of ICU's locales formats it, in the place of a price,
// a quantity or a discount: the first diagnostic's edit, where it offers
// one, reads as the very value that the locale's own parser reads; a
// question names it among its readings; and most lines get the one or the
// other.
TEST(HintTest, AmountsAsTheLocalesFormatThemAreNeverMisread) {
  int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  std::set<std::string> lines;
  int answered = 0;
  for (int32_t i = 0; i < count; ++i) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> currency(
        icu::NumberFormat::createCurrencyInstance(locales[i], status));
    const std::unique_ptr<icu::NumberFormat> plain(
        icu::NumberFormat::createInstance(locales[i], status));
    const std::unique_ptr<icu::NumberFormat> percent(
        icu::NumberFormat::createPercentInstance(locales[i], status));
    ASSERT_FALSE(U_FAILURE(status)) << locales[i].getName();
    const struct {
      const char* type;
      icu::NumberFormat* format;
      double value;
    } amounts[] = {{"R 150 ", currency.get(), 1234.5},
                   {"R 150 ", currency.get(), 2.5},
                   {"R 150 ", plain.get(), 1234.5},
                   {"S ", plain.get(), 15000},
                   {"P ", percent.get(), 0.15}};
    for (const auto& amount : amounts) {
      icu::UnicodeString shown;
      amount.format->format(amount.value, shown);
      std::string text;
      shown.toUTF8String(text);
      const std::string line = amount.type + text;
      if (!lines.insert(line).second) continue;
      // The value as the locale reads its own text: a currency without
      // cents rounds.
      icu::Formattable back;
      amount.format->parse(shown, back, status);
      double meant = back.getDouble(status);
      ASSERT_FALSE(U_FAILURE(status)) << line;
      if (amount.format == percent.get()) meant *= 100;
      bool first = true;
      ForEachProblem(line + "\n \n", [&](const Diagnostic& d) {
        if (!first || d.where.line != 1) return;
        first = false;
        const Suggestion& edit = d.suggestion;
        if (edit.certain) {
          int problems = 0;
          const std::vector<Record> read =
              RecordsOf(line.substr(0, edit.begin) + edit.text +
                            line.substr(edit.end) + "\n \n",
                        &problems);
          ASSERT_EQ(0, problems) << line << ": " << format_first_line(d);
          ASSERT_EQ(1u, read.size()) << line;
          const Record& r = read[0];
          const double value = r.type == 'R'   ? r.price
                               : r.type == 'S' ? r.quantity
                                               : r.discount;
          EXPECT_NEAR(meant, value, 1e-3)
              << line << ": " << format_first_line(d);
          ++answered;
        } else if (!edit.alternatives.empty()) {
          bool named = false;
          // A number, or a line whose last number is the amount's.
          for (const std::string& alternative : edit.alternatives) {
            const std::string number =
                alternative.substr(alternative.rfind(' ') + 1);
            char* end = nullptr;
            const double value = std::strtod(number.c_str(), &end);
            named = named || (*end == '\0' && std::fabs(value - meant) < 1e-3);
          }
          EXPECT_TRUE(named) << line << ": " << format_first_line(d);
          ++answered;
        }
      });
    }
  }
  // Nine in ten are answered: the text to write, or a question.
  EXPECT_LT(lines.size() * 9, static_cast<size_t>(answered) * 10)
      << answered << " of " << lines.size();
}

// Whatever a line holds, the first line of each of its diagnostics, which
// editors list, takes at most kFirstLineBytes.
TEST(HintTest, EveryFirstLineFitsAnEditorsList) {
  std::mt19937 random(31);
  for (int i = 0; i < 50000; ++i) {
    const std::string line = RandomLine(&random);
    ForEachProblem(line + "\n \n", [&](const Diagnostic& d) {
      ASSERT_GE(kFirstLineBytes, format_first_line(d).size()) << line;
    });
  }
}

// The hint looks at the whole line, not at the window that is shown.
TEST(HintTest, LooksAtTheWholeLine) {
  const std::string price = "1.5" + std::string(60, '0');
  EXPECT_EQ("1:" + std::to_string(8 + price.size()) +
                ": warning: expected the end of the line after the unit "
                "price, found 'EUR'; 'E' is taken for the line end; a currency "
                "sign or code: remove 'EUR'",
            FirstLines("R 150 " + price + " EUR\n \n")[0]);
  const std::string long_line = "R 150 1.50 " + std::string(2000, 'x');
  EXPECT_EQ(
      "1:12: warning: expected the end of the line after the unit "
      "price, found 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'; 'x' "
      "is taken for the line end",
      FirstLines(long_line + "\n \n")[0]);
}

}  // namespace

namespace {

// Lines whose advice a person once followed into a new mistake: followed
// from what is printed alone, each edit now gives the line meant, which
// reads with no problem.
TEST(HintTest, AdviceFollowedFromThePrintedTextFixesTheLine) {
  const struct {
    std::string line;
    std::string fixed;
  } cases[] = {
      {"R 150 1,50DA", "R 150 1.50\n"},
      {"S 1;S 2", "S 1\nS 2\n"},
      {"R 10 1. 50", "R 10 1.50\n"},
      {"R 150 US$1,50", "R 150 1.50\n"},
      {"R 1 2S 3\r", "R 1 2\nS 3\r\n"},
      // "write R 1 7 and break the line there": what follows is too long
      // to name.
      {"R1 # 7 R" + std::string(40, ' ') + "5 7",
       "R 1 7\nR" + std::string(40, ' ') + "5 7\n"},
      // A comment line goes, with its line end: the transactions go on.
      {"; deliveries for March", ""},
  };
  for (const auto& c : cases) {
    int followed = 0;
    ForEachProblem(c.line + "\n \n", [&](const Diagnostic& d) {
      FollowedEdit edit;
      std::string why;
      const std::string printed = format_diagnostic(d);
      if (!FollowPrinted(printed, c.line, &edit, &why)) {
        EXPECT_EQ("", why) << printed;
        return;
      }
      ++followed;
      const std::string fixed = edit.whole_line
                                    ? ""
                                    : c.line.substr(0, edit.begin) + edit.text +
                                          c.line.substr(edit.end) + "\n";
      EXPECT_EQ(c.fixed, fixed) << printed;
      int problems = 0;
      RecordsOf("S 7\n" + fixed + "P 9\n \n", &problems);
      EXPECT_EQ(0, problems) << fixed;
    });
    EXPECT_LT(0, followed) << c.line;
  }
}

}  // namespace
