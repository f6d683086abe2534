#ifndef STDPLUS_WINDOWS_CHECK_WIN32_CALL_H
#define STDPLUS_WINDOWS_CHECK_WIN32_CALL_H

// Turns a failed system call into an exception with a fixed text:
//   <source>(<line>):Error <code>."<call text>"->extra text
// or, without extra text,
//   <source>(<line>):Error <code>."<call text>".
// The error code is the thread's last system error (errno). A failure the
// system did not explain (code 0) passes silently.

#include <string>

namespace stdplus::windows {

// The thread's last system error code.
int last_system_error();

// The text of a failed call, as above.
std::string win32_call_failure_text(int error, const char* call_text, const char* source_file,
                                    long source_line, const std::string& extra_text);

// The default thrower: raises std::runtime_error with the text.
struct runtime_error_thrower {
  [[noreturn]] void operator()(const std::string& text) const;
};

// A result that converts to true is success and comes back unchanged. On
// failure with a non-zero system error the thrower gets the text; with
// error 0 a value-initialised result comes back.
template <typename Result, typename Thrower = runtime_error_thrower>
Result check_win32_call(Result result, const char* call_text, const char* source_file,
                        long source_line, const std::string& extra_text = std::string(),
                        Thrower thrower = Thrower()) {
  if (result) return result;
  const int error = last_system_error();
  if (error == 0) return Result();
  thrower(win32_call_failure_text(error, call_text, source_file, source_line, extra_text));
  return Result();
}

}  // namespace stdplus::windows

#endif
