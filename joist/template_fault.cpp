#include "joist/template_fault.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace brindlast {

void rethrow_template_fault(bool embedded_template) {
  try {
    throw;
  } catch (const std::runtime_error& e) {
    if (embedded_template && std::string_view(e.what()).starts_with("Runtime failure: ("))
      throw std::runtime_error(std::string("The joist file's template is broken: ") + e.what());
    throw;
  }
}

}  // namespace brindlast
