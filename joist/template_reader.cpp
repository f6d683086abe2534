#include "joist/template_reader.h"

#include <new>
#include <stdexcept>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_plane_frame.h"
#include "stdplus/excerpt.h"
#include "stdplus/xml/reader.h"

namespace brindlast {

std::unique_ptr<structure::plane_frame> read_plane_frame(std::istream& in,
                                                         const std::string& what) {
  std::unique_ptr<structure::element> root;
  try {
    root = stdplus::xml::read(in, element_factory());
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    throw std::runtime_error(what + " cannot be read: " +
                             stdplus::excerpt(e.what(), template_error_length));
  }
  if (!root) return nullptr;
  auto* frame = dynamic_cast<structure::plane_frame*>(root.get());
  if (!frame) throw std::runtime_error(what + " is not a plane frame");
  root.release();
  return std::unique_ptr<structure::plane_frame>(frame);
}

}  // namespace brindlast
