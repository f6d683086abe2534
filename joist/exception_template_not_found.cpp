#include "joist/exception_template_not_found.h"

namespace brindlast {

exception_template_not_found::exception_template_not_found(const std::string& path)
    : std::runtime_error("No template file for selected span and depth. (" + path + ")") {}

}  // namespace brindlast
