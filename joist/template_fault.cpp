/*
 * Turns an internal check's failure, raised while a template-built joist is worked, into a
 * runtime_error that names the broken template. Any other exception passes through untouched.
 */
#include "joist/template_fault.h"

#include <stdexcept>
#include <string>

#include "joist/brindlast.h"
#include "stdplus/runtime_check.h"

namespace brindlast {

void rethrow_template_fault(bool embedded_template, const std::string& template_file) {
  try {
    // This must run inside a handler; a bare throw with no exception being handled calls
    // std::terminate.
    throw;
  } catch (const stdplus::runtime_check_failure& e) {
    if (embedded_template)
      throw std::runtime_error(std::string("The joist file's template is broken: ") + e.what());
    if (!template_file.empty())
      throw std::runtime_error("The template file \"" + template_file + "\" is broken: " + e.what() + "\n" +
                               std::string(template_folder_remedy));
    throw;
  }
}

}  // namespace brindlast
