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

// The same for a pass that the joist builds on: with room for the nodes
// and members that splitting its chord members for loads and supports adds
// (half as many again and eight), so that the first split moves no node or
// member.
std::unique_ptr<structure::plane_frame> copy_plane_frame_to_grow(const structure::system& frame);

}  // namespace brindlast

#endif
