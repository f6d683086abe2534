#ifndef TESTS_COMMON_COMMAND_OUTPUT_H
#define TESTS_COMMON_COMMAND_OUTPUT_H

// What a shell command writes to standard output (the PDF tools the print
// tests read their files with); empty when it cannot be run.

#include <cstdio>
#include <memory>
#include <string>

namespace test_support {

inline std::string command_output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string text;
  if (!pipe) return text;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
  return text;
}

}  // namespace test_support

#endif
