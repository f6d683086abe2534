/*
 * Turns an extreme-node index into a node index, raising for a chord without nodes.
 */
#include "joist/existing_chord_node.h"

#include <stdexcept>
#include <string>

namespace brindlast {

std::uint32_t existing_chord_node(int index, chord_type chord) {
  if (index >= 0) return static_cast<std::uint32_t>(index);
  // Names the chord in the error; any chord value other than top reads as bottom.
  const std::string which = chord == chord_type::top ? "top" : "bottom";
  throw std::runtime_error("The " + which + " chord of the frame has no node");
}

}  // namespace brindlast
