// Turns what the reading finds wrong into diagnostics and reports them on
// standard error: each warning as it is found, as many as the run's limits
// allow, and the error that ends the run.

#ifndef WIDGET_STOCK_EXPLAIN_H_
#define WIDGET_STOCK_EXPLAIN_H_

#include <cstddef>

#include "diagnostic.h"
#include "problem.h"

// Explains the problems of one reading, each as it is found.
class Explainer {
 public:
  // Takes note of a problem found, whether it is explained or not: a
  // number that cannot be read where text behind a quantity was warned of
  // says so.
  void saw(const Problem& problem);
  // Returns the diagnostic of problem: its words, its likely cause and the
  // text to write where that is certain, its excerpt and its note.
  // REQUIRES: problem is found in the file: not kNone, kCannotOpen,
  // kCannotWrite or kOutOfMemory.
  Diagnostic explain(const Problem& problem) const;

 private:
  Position warned_{0, 0};  // where text behind a quantity was last warned of
};

// The problems of one run, reported on standard error.
class Reporter {
 public:
  // Reports warning, unless kShownWarnings have been shown or its text
  // would take theirs beyond kWarningBytes; from then on none. Counts it
  // either way.
  void warn(const Problem& warning);
  // Reports error, and behind it how many warnings were not shown. Running
  // out of memory is reported as that, allocating nothing.
  void report_error(const Problem& error) const;
  // Reports how many warnings were not shown, if any were not.
  void finish() const;

 private:
  Explainer explainer_;
  long found_ = 0;
  long shown_ = 0;
  std::size_t bytes_ = 0;  // the text of the warnings shown
  bool full_ = false;      // no more are shown
};

// Reports that the file could not be closed; errnum says why.
void report_close_failure(int errnum);

#endif  // WIDGET_STOCK_EXPLAIN_H_
