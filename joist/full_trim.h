#ifndef JOIST_FULL_TRIM_H
#define JOIST_FULL_TRIM_H

// The full trim: a marker modification (type id 5). It changes nothing in a
// pass; with it the joist is cut from a stock two feet longer with 12 in
// trimmed at both ends. A joist holds at most one: adding a second removes
// the first.

#include "joist/advanced_spec.h"
#include "stdplus/silent.h"

namespace brindlast {

// The quiet end of adding a second full trim.
class single_full_trim : public stdplus::silent {};

class full_trim : public advanced_spec {
 public:
  static constexpr int id = 5;

  full_trim* clone() const override { return new full_trim(*this); }
  std::string name() const override;
  std::string description() const override;
  // No properties: true without a dialog.
  bool edit() override { return true; }
  double order() const override { return 0.9; }
  void on_insert(brindlast& joist, advanced_list::iterator first,
                 advanced_list::iterator last) override;
  void apply(structure::plane_frame&, brindlast&, structure::pass_code_type, int) override {}
  void read(const stdplus::ini_mem&, const std::string&) override {}
  int type_id() const override { return id; }
  void write(stdplus::ini_mem&, const std::string&) const override {}
  void check_length(const brindlast&, std::string&) const override {}
};

// Registers the full trim with the factory of advanced modifications.
void register_full_trim();

}  // namespace brindlast

#endif
