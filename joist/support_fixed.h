#ifndef JOIST_SUPPORT_FIXED_H
#define JOIST_SUPPORT_FIXED_H

// A fixed support: the node is held in both directions and against turning.
// Its dialog offers no squash block, but a squash flag read from a file is
// honoured.

#include "joist/support_positioned.h"

namespace brindlast {

class support_fixed : public support_positioned {
 public:
  static constexpr int id = 3;

  support_fixed* clone() const override { return new support_fixed(*this); }
  std::string name() const override;
  std::string restraint_text() const override;
  int type_id() const override { return id; }
  bool squash_allowed() const override { return false; }
  bool fix_horizontal() const override { return true; }
  bool fix_vertical() const override { return true; }
  bool fix_rotation() const override { return true; }
};

// Registers the kind with the support factory under its id.
void register_support_fixed();

}  // namespace brindlast

#endif
