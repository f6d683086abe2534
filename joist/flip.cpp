/*
 * Registers and applies the flip. on_insert keeps a single flip on the joist. At stage 2 of each
 * pass, apply moves every node from one chord line to the other and mirrors its truss plate, and
 * on dl passes it adds the report's upside-down message.
 */
#include "joist/flip.h"

#include <memory>
#include <stdexcept>

#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "joist/brindlast.h"
#include "joist/frame_extents.h"
#include "joist/single_instance.h"

namespace brindlast {

std::string flip::name() const { return "Flip Joist"; }

void flip::on_insert(brindlast& joist, advanced_list::iterator first,
                     advanced_list::iterator last) {
  toggle_single_instance<flip, single_flip>(joist, first, last);
}

void flip::apply(structure::plane_frame& frame, brindlast&,
                 structure::pass_code_type pass_code, int stage) {
  if (stage != 2) return;
  const extents box = frame_extents(frame);  // before any node moves
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    double y = 0;
    // A frame whose nodes all share one y takes this first branch, and every node keeps its y.
    if (n->y() == box.max_y)
      y = box.min_y;
    else if (n->y() == box.min_y)
      y = box.max_y;
    else
      throw std::runtime_error("Cannot flip joist with nodes that are not on top or bottom");
    // Mirrors the plate's vertical offset about the node: a plate with top -2 and height 5 covers
    // -2 to 3, and gets top -3, covering -3 to 2.
    if (structure::plate* plate = n->plate()) plate->set_top(-plate->top() - plate->height());
    n->set_y(y);
  }
  // The message is added only after every node has moved; a throw above skips it.
  if (structure::is_dl_pass(pass_code))
    frame.add_message(
        "- Product application is upside down; This design is not endorsed by Brindlast "
        "Corporation.",
        structure::system::priority_modifications);
}

void register_flip() {
  AdvancedSpecFactory().add_creator(flip::id, [] { return std::make_unique<flip>(); });
}

}  // namespace brindlast
