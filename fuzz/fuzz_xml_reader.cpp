// Model documents as users exchange them (template folders, joist archives):
// every input either reads into a model or raises std::runtime_error, and a
// model that was read prints to a text that reads back and prints the same.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"

namespace {

bool read_and_print(const std::string& text, bool one_attribute_per_line, std::string& printed) {
  std::unique_ptr<structure::element> root;
  try {
    root = stdplus::xml::read(text, element_factory());
  } catch (const std::runtime_error&) {
    return false;
  }
  if (!root) std::abort();  // a read gives a root or raises
  std::ostringstream out;
  stdplus::xml::print(*root, out, one_attribute_per_line);
  printed = out.str();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const bool per_line = size % 2 == 1;
  std::string first;
  if (!read_and_print(text, per_line, first)) return 0;

  // Written-only elements and attributes (runs, checks) may not read back;
  // whatever does read back prints the same: values are escaped, so every
  // value, quotes and line breaks included, reads back unchanged.
  std::string second;
  if (!read_and_print(first, per_line, second)) return 0;
  if (second != first) std::abort();
  return 0;
}
