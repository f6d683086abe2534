/*
 * Joins the failed condition, the source path and the line into one text, for example "Runtime
 * failure: (n > 0) Location:a.cpp(12):", and raises it as runtime_check_failure.
 */
#include "stdplus/runtime_check.h"

#include <stdexcept>

namespace stdplus {

void runtime_check_failed(const char* condition, const char* file, long line) {
  std::string text = "Runtime failure: (";
  text += condition;
  text += ") Location:";
  text += file;
  text += "(";
  text += std::to_string(line);
  text += "):";
  throw runtime_check_failure(text);
}

}  // namespace stdplus
