/*
 * Copies a system into a new plane frame; the growing variant reserves room for more nodes and
 * members.
 */
#include "joist/copy_plane_frame.h"

#include <cstddef>

#include "analysis/structure_plane_frame.h"

namespace brindlast {

std::unique_ptr<structure::plane_frame> copy_plane_frame(const structure::system& frame) {
  return std::make_unique<structure::plane_frame>(
      dynamic_cast<const structure::plane_frame&>(frame));
}

std::unique_ptr<structure::plane_frame> copy_plane_frame_to_grow(const structure::system& frame) {
  // The spare room scales with the frame, using integer halving: 40 nodes get 28 spare, and 7 get
  // 11.
  const auto spare = [](std::size_t count) { return count / 2 + 8; };
  return std::make_unique<structure::plane_frame>(dynamic_cast<const structure::plane_frame&>(frame),
                                                  spare(frame.nodes_count()), spare(frame.members_count()));
}

}  // namespace brindlast
