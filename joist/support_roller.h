#ifndef JOIST_SUPPORT_ROLLER_H
#define JOIST_SUPPORT_ROLLER_H

// A roller: the node is held vertically only.

#include "joist/support_positioned.h"

namespace brindlast {

class support_roller : public support_positioned {
 public:
  static constexpr int id = 2;

  support_roller* clone() const override { return new support_roller(*this); }
  std::string name() const override;
  std::string restraint_text() const override;
  int type_id() const override { return id; }
  bool fix_horizontal() const override { return false; }
  bool fix_vertical() const override { return true; }
  bool fix_rotation() const override { return false; }
};

// Registers the kind with the support factory under its id.
void register_support_roller();

}  // namespace brindlast

#endif
