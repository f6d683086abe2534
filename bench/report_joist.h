#ifndef BENCH_REPORT_JOIST_H
#define BENCH_REPORT_JOIST_H

// The joist of the report benchmarks: the longest joist (longest_joist.h,
// six passes) regenerated with the built-in templates and analysed, its
// pass log written under a temporary data home.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "config/config.h"
#include "joist/brindlast.h"
#include "longest_joist.h"

inline std::unique_ptr<brindlast::brindlast> analysed_longest_joist() {
  std::string home = (std::filesystem::temp_directory_path() / "bench_report_XXXXXX").string();
  if (!::mkdtemp(home.data())) throw std::runtime_error("cannot create " + home);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  brindlast::config::instance().set_template_files("");
  auto joist = longest_joist();
  joist->regenerate("");
  joist->analyze();
  std::filesystem::remove_all(home);
  return joist;
}

#endif
