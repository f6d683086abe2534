#ifndef JOIST_EXCEPTION_TEMPLATE_NOT_FOUND_H
#define JOIST_EXCEPTION_TEMPLATE_NOT_FOUND_H

#include <stdexcept>
#include <string>

namespace brindlast {

// No template for the joist's depth and stock length; the text is
//   No template file for selected span and depth. (<path>)
class exception_template_not_found : public std::runtime_error {
 public:
  explicit exception_template_not_found(const std::string& path);
};

}  // namespace brindlast

#endif
