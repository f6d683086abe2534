/*
 * Turns each backslash into a slash so that Windows-style paths name files here.
 */
#include "vcl/native_path.h"

#include <algorithm>

std::string native_path(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}
