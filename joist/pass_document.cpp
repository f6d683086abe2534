#include "joist/pass_document.h"

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_system.h"
#include "stdplus/output_file.h"
#include "stdplus/windows/resource_stream.h"

namespace brindlast {

void write_pass_document(const std::string& path, const structure::system& pass,
                         const std::string& preamble) {
  stdplus::output_file out(path);
  out << "<?xml version='1.0'?>\n"
      << "<?xml-stylesheet type='text/xsl' href='view.xsl'?>\n"
      << preamble;
  // An error of the printer leaves the document incomplete: the stream
  // drops it on the error's way out.
  stdplus::xml::print(pass, out, false);
  out.close();
}

void write_pass_stylesheet(const std::string& folder) {
  stdplus::windows::resource_stream in("VIEW_XSL");
  stdplus::output_file out(folder + "view.xsl");
  out << in.rdbuf();
  out.close();
}

}  // namespace brindlast
