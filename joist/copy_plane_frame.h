#ifndef JOIST_COPY_PLANE_FRAME_H
#define JOIST_COPY_PLANE_FRAME_H

#include <memory>

namespace structure {
class plane_frame;
class system;
}  // namespace structure

namespace brindlast {

// A new plane frame copied from a system: the model, the checks, messages,
// failures and pass data, not the log. Every pass is such a copy of the
// template frame. The system must be a plane frame (std::bad_cast
// otherwise); the joist never holds another kind.
std::unique_ptr<structure::plane_frame> copy_plane_frame(const structure::system& frame);

}  // namespace brindlast

#endif
