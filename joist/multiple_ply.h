#ifndef JOIST_MULTIPLE_PLY_H
#define JOIST_MULTIPLE_PLY_H

// Multiple plies (type id 1): the joist is built of several identical
// plies side by side. At stage 3 of every pass every cross section is
// widened by the ply count (in place, so every member follows); at stage 6
// the truss plates, their member embedments and the splice plates are
// scaled by it. Loads are not scaled. A joist may hold several; each
// scales again.

#include <string>

#include "joist/advanced_spec.h"

namespace brindlast {

class multiple_ply : public advanced_spec {
 public:
  static constexpr int id = 1;
  // More plies than a joist file may hold: no joist is built of more.
  static constexpr int largest_plies = 100;

  multiple_ply* clone() const override { return new multiple_ply(*this); }
  std::string name() const override;
  // The count and " plies": "2 plies".
  std::string description() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  double order() const override { return 0.0; }
  // Stage 3: the sections, raising std::runtime_error "multiple-ply only
  // supports rectangular cross sections" at the first other one (those
  // before it in id order are already widened); stage 6: the plates and
  // the note of the dl passes.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  // Key Plies (missing: 2), a whole number from 1 (nothing is scaled) to
  // largest_plies; any other text raises the error of spec_keys.h.
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  void check_length(const brindlast&, std::string&) const override {}

  unsigned plies() const { return m_plies; }
  // A count below 2 raises std::runtime_error "invalid property value" and
  // changes nothing.
  void set_plies(unsigned value);

 private:
  unsigned m_plies = 2;
};

// Registers the kind with the factory of advanced modifications.
void register_multiple_ply();

// The first multiple-ply spec of [first, last), else last.
advanced_list::const_iterator find_multiple_ply(advanced_list::const_iterator first,
                                                advanced_list::const_iterator last);

}  // namespace brindlast

#endif
