#include "joist/exception_position_faults.h"

namespace brindlast {
namespace {

std::string one_a_line(const std::string& validation_lines) {
  // Each line after "\n  ": the lines without the validation's indent.
  std::string lines = validation_lines.substr(3);
  for (std::size_t at = lines.find("\n  "); at != std::string::npos; at = lines.find("\n  ", at + 1))
    lines.erase(at + 1, 2);
  return lines;
}

}  // namespace

exception_position_faults::exception_position_faults(const std::string& validation_lines)
    : std::runtime_error(one_a_line(validation_lines)) {}

}  // namespace brindlast
