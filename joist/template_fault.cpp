#include "joist/template_fault.h"

#include <stdexcept>
#include <string>

#include "stdplus/runtime_check.h"

namespace brindlast {

void rethrow_template_fault(bool embedded_template) {
  try {
    throw;
  } catch (const stdplus::runtime_check_failure& e) {
    if (embedded_template)
      throw std::runtime_error(std::string("The joist file's template is broken: ") + e.what());
    throw;
  }
}

}  // namespace brindlast
