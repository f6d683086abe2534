#ifndef JOIST_FLIP_H
#define JOIST_FLIP_H

// The flipped joist (type id 2): installed upside down. At stage 2 of every
// pass the nodes of the top chord line move to the bottom chord line and
// back, and each truss plate's vertical offset is mirrored. A joist holds
// at most one: adding a second removes the first.

#include <string>

#include "joist/advanced_spec.h"
#include "stdplus/silent.h"

namespace brindlast {

// The quiet end of adding a second flip.
class single_flip : public stdplus::silent {};

class flip : public advanced_spec {
 public:
  static constexpr int id = 2;

  flip* clone() const override { return new flip(*this); }
  std::string name() const override;
  // No properties: true without a dialog.
  bool edit() override { return true; }
  double order() const override { return 1.0; }
  // Removes a flip present and refuses this one with single_flip.
  void on_insert(brindlast& joist, advanced_list::iterator first,
                 advanced_list::iterator last) override;
  // Stage 2. A node on neither chord line (compared exactly) raises
  // std::runtime_error "Cannot flip joist with nodes that are not on top or
  // bottom"; the nodes before it stay moved.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  void read(const stdplus::ini_mem&, const std::string&) override {}
  int type_id() const override { return id; }
  void write(stdplus::ini_mem&, const std::string&) const override {}
  void check_length(const brindlast&, std::string&) const override {}
};

// Registers the kind with the factory of advanced modifications.
void register_flip();

}  // namespace brindlast

#endif
