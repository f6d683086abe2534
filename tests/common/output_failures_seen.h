#ifndef TESTS_COMMON_OUTPUT_FAILURES_SEEN_H
#define TESTS_COMMON_OUTPUT_FAILURES_SEEN_H

// Collects the output failures named while it lives (see
// stdplus/output_failures.h), instead of their going to standard error;
// the default reporter is back at its end.

#include <string>
#include <vector>

#include "stdplus/output_failures.h"

namespace test_support {

class output_failures_seen {
 public:
  output_failures_seen() : m_count_before(stdplus::output_failure_count()) {
    stdplus::set_output_failure_reporter([this](const std::string& message) { m_named.push_back(message); });
  }
  ~output_failures_seen() { stdplus::set_output_failure_reporter({}); }
  output_failures_seen(const output_failures_seen&) = delete;
  output_failures_seen& operator=(const output_failures_seen&) = delete;

  // The messages named, in order.
  const std::vector<std::string>& named() const { return m_named; }
  // The failures counted meanwhile, repeats that were not named included.
  unsigned long counted() const { return stdplus::output_failure_count() - m_count_before; }

 private:
  unsigned long m_count_before;
  std::vector<std::string> m_named;
};

}  // namespace test_support

#endif
