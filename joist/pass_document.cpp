#include "joist/pass_document.h"

#include <stdexcept>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_system.h"
#include "stdplus/output_file.h"
#include "stdplus/windows/resource_stream.h"

namespace brindlast {

void write_pass_document(const std::string& path, const structure::system& pass,
                         const std::string& preamble) {
  stdplus::output_file out(path, stdplus::output_mode::truncate);
  if (!out) return;
  out << "<?xml version='1.0'?>\n"
      << "<?xml-stylesheet type='text/xsl' href='view.xsl'?>\n"
      << preamble;
  try {
    stdplus::xml::print(pass, out, false);
  } catch (const std::runtime_error&) {
    // The printer reports a stream that did not take the text; any other
    // error of the printer is a fault and passes on.
    if (out) throw;
  }
}

void write_pass_stylesheet(const std::string& folder) {
  stdplus::output_file out(folder + "view.xsl", stdplus::output_mode::truncate);
  if (!out) return;
  stdplus::windows::resource_stream in("VIEW_XSL");
  out << in.rdbuf();
}

}  // namespace brindlast
