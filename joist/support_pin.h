#ifndef JOIST_SUPPORT_PIN_H
#define JOIST_SUPPORT_PIN_H

// A pin: the node is held horizontally and vertically and may turn.

#include "joist/support_positioned.h"

namespace brindlast {

class support_pin : public support_positioned {
 public:
  static constexpr int id = 1;

  support_pin* clone() const override { return new support_pin(*this); }
  std::string name() const override;
  std::string restraint_text() const override;
  int type_id() const override { return id; }
  bool fix_horizontal() const override { return true; }
  bool fix_vertical() const override { return true; }
  bool fix_rotation() const override { return false; }
};

// Registers the kind with the support factory under its id.
void register_support_pin();

}  // namespace brindlast

#endif
