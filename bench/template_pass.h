#ifndef BENCH_TEMPLATE_PASS_H
#define BENCH_TEMPLATE_PASS_H

// The built-in structural templates and their constants, as the benchmark
// and the differential dump of the template passes read them.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_plane_frame.h"
#include "stdplus/ini_mem.h"
#include "stdplus/windows/resource_stream.h"

namespace template_pass {

// The template of the name ("J1830"), read from the program's resources.
inline std::unique_ptr<structure::plane_frame> read_template(const std::string& name) {
  const stdplus::windows::auto_Resource resource(stdplus::windows::own_module, name,
                                                 stdplus::windows::resource_type::raw_data);
  std::unique_ptr<structure::element> root =
      stdplus::xml::read(std::string_view(resource.data(), resource.size()), element_factory());
  auto* frame = dynamic_cast<structure::plane_frame*>(root.get());
  if (!frame) throw std::runtime_error(name + " is not a plane frame");
  root.release();
  return std::unique_ptr<structure::plane_frame>(frame);
}

// A per-depth constant of the resource GENERAL_INI ("osb_depth", ...).
inline double general(const char* section, int depth) {
  static const stdplus::ini_mem ini = [] {
    stdplus::windows::resource_stream in("GENERAL_INI");
    stdplus::ini_mem document;
    document.read(in);
    return document;
  }();
  return stdplus::ini_read(ini, section, std::to_string(depth), 0.0);
}

}  // namespace template_pass

#endif
