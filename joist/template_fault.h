#ifndef JOIST_TEMPLATE_FAULT_H
#define JOIST_TEMPLATE_FAULT_H

// A joist read from an archive carries its own template, and one built from
// a template folder the folder's file; no one has checked either: an
// internal consistency check of the model that fails while such a joist is
// regenerated or analysed is the file's fault, and is reported as that.

#include <string>

namespace brindlast {

// Called inside a catch block: rethrows the exception being handled. An
// internal check's failure (stdplus::runtime_check_failure) becomes, when
// embedded_template is true, std::runtime_error
//   The joist file's template is broken: <the check's text>
// else, when template_file names the template folder's file of the frame
// (empty for a built-in template), std::runtime_error
//   The template file "<template_file>" is broken: <the check's text>
//   Choose another template folder, ... (template_folder_remedy)
[[noreturn]] void rethrow_template_fault(bool embedded_template, const std::string& template_file);

}  // namespace brindlast

#endif
