#ifndef JOIST_TEMPLATE_FAULT_H
#define JOIST_TEMPLATE_FAULT_H

// A joist read from an archive carries its own template, which no one has
// checked: an internal consistency check of the model that fails while such
// a joist is regenerated or analysed is the file's fault, and is reported
// as that.

namespace brindlast {

// Called inside a catch block: rethrows the exception being handled. An
// internal check's failure (stdplus::runtime_check_failure) becomes, when
// embedded_template is true, std::runtime_error
//   The joist file's template is broken: <the check's text>
[[noreturn]] void rethrow_template_fault(bool embedded_template);

}  // namespace brindlast

#endif
