/*
 * Builds the text of a failed system call and raises it; check_win32_call in the header reads the
 * code through last_system_error and hands this text to its thrower.
 */
#include "stdplus/windows/check_win32_call.h"

#include <cerrno>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace stdplus::windows {

// errno serves as the last system error.
int last_system_error() { return errno; }

std::string win32_call_failure_text(int error, const char* call_text, const char* source_file,
                                    long source_line, const std::string& extra_text) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << source_file << '(' << source_line << "):Error " << error << ".\"" << call_text << '"';
  // Extra text replaces the closing period: "f.cpp(16):Error 2."call"->Delete file".
  if (extra_text.empty())
    text << '.';
  else
    text << "->" << extra_text;
  return text.str();
}

void runtime_error_thrower::operator()(const std::string& text) const {
  throw std::runtime_error(text);
}

}  // namespace stdplus::windows
