#include "joist/copy_plane_frame.h"

#include "analysis/structure_plane_frame.h"

namespace brindlast {

std::unique_ptr<structure::plane_frame> copy_plane_frame(const structure::system& frame) {
  return std::make_unique<structure::plane_frame>(
      dynamic_cast<const structure::plane_frame&>(frame));
}

}  // namespace brindlast
