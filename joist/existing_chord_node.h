#ifndef JOIST_EXISTING_CHORD_NODE_H
#define JOIST_EXISTING_CHORD_NODE_H

// Guards the use of an extreme-node query's answer: a chord without nodes
// gives -1, which must never reach node_at.

#include <cstdint>

#include "joist/chord_type.h"

namespace brindlast {

// The index as a node index; raises std::runtime_error
//   The <top|bottom> chord of the frame has no node
// for -1 (any negative index).
std::uint32_t existing_chord_node(int index, chord_type chord);

}  // namespace brindlast

#endif
