#ifndef JOIST_EXCEPTION_TEMPLATE_NOT_FOUND_H
#define JOIST_EXCEPTION_TEMPLATE_NOT_FOUND_H

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brindlast {

// No template for the joist's depth and stock length; the text is
//   No template file for selected span and depth. (<path>)
class exception_template_not_found : public std::runtime_error {
 public:
  explicit exception_template_not_found(const std::string& path);
  // The same text followed by a blank and what the templates cover (see
  // template_coverage), when there are templates at all:
  //   No template file for selected span and depth. (J1650) The templates
  //   cover spans over 2': up to 24' at the depth 12", 26' at 14", 28' at
  //   16" and 30' at 18".
  exception_template_not_found(const std::string& path, const std::string& coverage);
  // A span of zero or below, which no template is cut to:
  //   The span -10' is negative. The templates cover spans over 2': ...
  static exception_template_not_found for_span_not_positive(const std::string& span_text,
                                                            long double span,
                                                            const std::string& coverage);
  // No template for a depth between the templates' whole inches; names the
  // depths (whole inches) whose templates there are for the span:
  //   No template for the depth 15 1/2"; the templates of this span have
  //   the depths 12", 14", 16", 18".
  static exception_template_not_found for_depth(const std::string& depth_text,
                                                const std::vector<int>& depths);
  // A template folder that is not there (removed, or a network folder not
  // mounted): no template of it can be found. The folder as it was given,
  // and on a line of its own what to do (remedy):
  //   The template folder "<folder>" does not exist.
  //   Choose another template folder, ...
  static exception_template_not_found for_missing_folder(const std::string& folder,
                                                         std::string_view remedy);
  // A template folder setting that names something else (a file): as
  // quiet as a missing folder, with what to do on a line of its own:
  //   The template folder "<folder>" is not a folder.
  //   Choose another template folder, ...
  static exception_template_not_found for_not_a_folder(const std::string& folder, std::string_view remedy);
  // The same error with what to do on a line of its own after its text,
  // for a template folder that lacks the file:
  //   No template file for selected span and depth. (<path>) The templates
  //   cover spans ...
  //   Choose another template folder, ...
  exception_template_not_found with_remedy(std::string_view remedy) const;

 private:
  struct message_tag {};
  exception_template_not_found(message_tag, const std::string& message);
};

// What templates there are, said in spans and depths, for the messages of a
// span or depth without a template; empty when there is none. runs holds,
// for each depth (whole inches) with templates, the stock lengths in feet
// of its templates as runs of consecutive even feet ({4, 24} for J1204 to
// J1224), by depth; full_trim: the joist has a full trim, whose template is
// two feet longer than the stock the span is cut from.
struct template_run {
  int depth;
  unsigned first_feet;
  unsigned last_feet;
};
std::string template_coverage(const std::vector<template_run>& runs, bool full_trim);

}  // namespace brindlast

#endif
