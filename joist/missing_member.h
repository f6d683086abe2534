#ifndef JOIST_MISSING_MEMBER_H
#define JOIST_MISSING_MEMBER_H

// The missing member (type id 4): a chord cut on site between two
// positions measured from one end. At stage 2 of every pass it finds or
// makes the chord's nodes at both positions and removes the members of
// that chord between the two nodes found (missing_member_aux.h), so an end
// that snaps to a node outside the positions still cuts the chord to it.
// A position where an earlier cut already took the chord out needs no
// node: cuts that overlap take out their union in any order. One whose two
// ends find one place (a short cut across a node, From equal to To) cuts
// nothing and is refused by the validation (chord_stretch_spec.h). A joist
// may hold several.

#include <string>
#include <utility>

#include "joist/chord_stretch_spec.h"

namespace brindlast {

class missing_member : public chord_stretch_spec {
 public:
  static constexpr int id = 4;

  missing_member() : chord_stretch_spec("missing member", "cuts") {}
  missing_member* clone() const override { return new missing_member(*this); }
  std::string name() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  double order() const override { return 3.0; }
  int type_id() const override { return id; }

 private:
  std::pair<bool, std::string> snap_settings() const override;
  void act(structure::plane_frame& frame, const node_stretch& stretch) override;
  std::string note() const override;
};

// Registers the kind with the factory of advanced modifications.
void register_missing_member();

}  // namespace brindlast

#endif
