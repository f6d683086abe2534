#include "joist/exception_template_not_found.h"

namespace brindlast {

exception_template_not_found::exception_template_not_found(const std::string& path)
    : std::runtime_error("No template file for selected span and depth. (" + path + ")") {}

exception_template_not_found::exception_template_not_found(message_tag, const std::string& message)
    : std::runtime_error(message) {}

exception_template_not_found exception_template_not_found::for_depth(const std::string& depth_text,
                                                                     const std::vector<int>& depths) {
  std::string list;
  for (const int depth : depths) list += (list.empty() ? "" : ", ") + std::to_string(depth) + "\"";
  return exception_template_not_found(
      message_tag{}, "No template for the depth " + depth_text +
                         "; the templates of this span have the depth" +
                         (depths.size() == 1 ? " " : "s ") + list + ".");
}

}  // namespace brindlast
