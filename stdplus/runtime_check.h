#ifndef STDPLUS_RUNTIME_CHECK_H
#define STDPLUS_RUNTIME_CHECK_H

// Internal consistency checks. A false condition raises
// stdplus::runtime_check_failure (a std::runtime_error) with the text
//   "Runtime failure: (<condition>) Location:<source path>(<line>):"
// The source path is relative to the repository root (the build maps the
// root away from __FILE__).

#include <stdexcept>
#include <string>

namespace stdplus {

// The failure of an internal check: a fault of the program or of data it
// trusted, never a message for the user. Callers that can say what is
// wrong in the user's words catch this type.
class runtime_check_failure : public std::runtime_error {
 public:
  explicit runtime_check_failure(const std::string& text) : std::runtime_error(text) {}
};

// Builds the text and raises runtime_check_failure with it.
[[noreturn]] void runtime_check_failed(const char* condition, const char* file, long line);

}  // namespace stdplus

// The check at this source position.
#define STDPLUS_RUNTIME_CHECK(cond)                                      \
  do {                                                                   \
    if (!(cond)) ::stdplus::runtime_check_failed(#cond, __FILE__, __LINE__); \
  } while (false)

// The check with a location fixed by callers that rely on its text
// (a source path and line that do not follow this file's layout).
#define STDPLUS_RUNTIME_CHECK_AT(cond, file, line)                       \
  do {                                                                   \
    if (!(cond)) ::stdplus::runtime_check_failed(#cond, file, line);     \
  } while (false)

#endif
