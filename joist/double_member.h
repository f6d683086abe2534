#ifndef JOIST_DOUBLE_MEMBER_H
#define JOIST_DOUBLE_MEMBER_H

// The double member (type id 3): one chord doubled between two positions
// measured from one end. At stage 2 of every pass it finds or makes the
// chord's nodes at both positions, adds the "double2x4" section (the "2x4"
// section twice as high) and gives it to the members of that chord between
// the two nodes found (apply_double.h), so an end that snaps to a node
// outside the positions doubles the chord to it. One whose two ends find
// one place doubles nothing and is refused by the validation
// (chord_stretch_spec.h). A joist may hold several.

#include <string>
#include <utility>

#include "joist/chord_stretch_spec.h"

namespace brindlast {

class double_member : public chord_stretch_spec {
 public:
  static constexpr int id = 3;
  // The id of the doubled section that the chord members get.
  static constexpr const char* section_id = "double2x4";

  double_member() : chord_stretch_spec("double member", "doubles") {}
  double_member* clone() const override { return new double_member(*this); }
  std::string name() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  double order() const override { return 2.0; }
  int type_id() const override { return id; }

 private:
  std::pair<bool, std::string> snap_settings() const override;
  // A frame without a rectangular "2x4" section raises std::runtime_error
  // "Double Member may only be applied to rectangular cross sections"
  // after the nodes were made.
  void act(structure::plane_frame& frame, const node_stretch& stretch) override;
  std::string note() const override;
};

// Registers the kind with the factory of advanced modifications.
void register_double_member();

}  // namespace brindlast

#endif
