#ifndef BENCH_REPORT_JOIST_H
#define BENCH_REPORT_JOIST_H

// The joist of the report benchmarks: the longest joist (longest_joist.h,
// six passes) regenerated with the built-in templates and analysed, its
// pass log written under a temporary data home.

#include <cstdlib>
#include <memory>

#include "config/config.h"
#include "joist/brindlast.h"
#include "longest_joist.h"
#include "tests/common/temp_folder.h"

inline std::unique_ptr<brindlast::brindlast> analysed_longest_joist() {
  const test_support::temp_folder home("bench_report");
  ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  brindlast::config::instance().set_template_files("");
  auto joist = longest_joist();
  joist->regenerate("");
  joist->analyze();
  return joist;
}

#endif
