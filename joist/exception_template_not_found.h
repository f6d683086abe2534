#ifndef JOIST_EXCEPTION_TEMPLATE_NOT_FOUND_H
#define JOIST_EXCEPTION_TEMPLATE_NOT_FOUND_H

#include <stdexcept>
#include <string>
#include <vector>

namespace brindlast {

// No template for the joist's depth and stock length; the text is
//   No template file for selected span and depth. (<path>)
class exception_template_not_found : public std::runtime_error {
 public:
  explicit exception_template_not_found(const std::string& path);
  // No template for a depth between the templates' whole inches; names the
  // depths (whole inches) whose templates there are for the span:
  //   No template for the depth 15 1/2"; the templates of this span have
  //   the depths 12", 14", 16", 18".
  static exception_template_not_found for_depth(const std::string& depth_text,
                                                const std::vector<int>& depths);

 private:
  struct message_tag {};
  exception_template_not_found(message_tag, const std::string& message);
};

}  // namespace brindlast

#endif
