#ifndef JOIST_CD_H
#define JOIST_CD_H

// A recorded load duration factor (type id 9), shown in its description.
// It enters no pass and no check: the factors that change the analysis are
// those of the loads. A joist holds at most one: a new one replaces the
// present one.

#include <string>

#include "joist/advanced_spec.h"

namespace brindlast {

class CD : public advanced_spec {
 public:
  static constexpr int id = 9;

  CD* clone() const override { return new CD(*this); }
  std::string name() const override;
  // "Apply Duration Factor 1.15 per table 2.3.2 in NDS 2005."
  std::string description() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  double order() const override { return 1.0; }
  // Removes a duration factor present; this one is then added.
  void on_insert(brindlast& joist, advanced_list::iterator first,
                 advanced_list::iterator last) override;
  void apply(structure::plane_frame&, brindlast&, structure::pass_code_type, int) override {}
  // Key Cd, a number (default 1).
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  void check_length(const brindlast&, std::string&) const override {}

  double cd() const { return m_cd; }
  void set_cd(double value) { m_cd = value; }

 private:
  double m_cd = 1.0;
};

// Registers the kind with the factory of advanced modifications.
void register_CD();

}  // namespace brindlast

#endif
