#ifndef JOIST_ADVANCED_DEFLECTION_CRITERIA_H
#define JOIST_ADVANCED_DEFLECTION_CRITERIA_H

// Custom deflection criteria (type id 10): the application of the joist (a
// floor, a roof with or without a ceiling, or a custom one) and the
// denominators n of the limits L/n for the pass of dead and live loads, of
// live loads alone and of temporary loads. At stage 6 of every pass it
// writes the denominator that the pass's identity selects into the pass's
// deflection check, and puts its description among the report notes of
// the pass with the conformance flag. A joist holds at most one: adding a
// second removes the first.

#include <string>

#include "joist/advanced_spec.h"
#include "stdplus/silent.h"

namespace brindlast {

// The quiet end of adding second deflection criteria.
class single_advanced_deflection_criteria : public stdplus::silent {};

class advanced_deflection_criteria : public advanced_spec {
 public:
  static constexpr int id = 10;

  // The applications, in the order of the dialog's list.
  enum application_type : int {
    floor = 0,
    roof_plaster_ceiling = 1,
    roof_non_plaster_ceiling = 2,
    roof_no_ceiling = 3,
    custom_application = 4,
  };

  advanced_deflection_criteria* clone() const override {
    return new advanced_deflection_criteria(*this);
  }
  std::string name() const override;
  // "Floor: L: L/360 DL: L/240"; other applications add " T: L/" and the T
  // denominator, the roofs a line break and the roof-pitch line.
  std::string description() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  double order() const override { return 0.9; }
  // Removes criteria present and refuses these with
  // single_advanced_deflection_criteria.
  void on_insert(brindlast& joist, advanced_list::iterator first,
                 advanced_list::iterator last) override;
  // Stage 6. A pass whose code names none of the passes raises
  // std::runtime_error "ERROR: While applying advanced_deflection_criteria -
  // Expected pass to be one of : d,dl,dlt,l".
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  // The smallest denominators an application allows: the dialog holds
  // each at or above its own, and a file below one is refused. Floor: L 360,
  // DL 240, T 0 (a floor has no T limit); roof with plaster ceiling: 360,
  // 240, 360; with another ceiling: 240, 180, 240; with none: 180, 120,
  // 180; custom: 100 each. An application outside the list takes the
  // custom application's.
  struct minimums {
    int l;
    int t;
    int dl;
  };
  static minimums minimum_denominators(int application);

  // Keys dl_denominator, t_denominator, l_denominator (numbers from the
  // application's minimum to the largest int) and application (a whole
  // number); a missing key keeps the value, any other text raises the error
  // of spec_keys.h, and a denominator below its minimum (with a missing key,
  // the value kept) raises
  //   dl_denominator "0" is less than 240
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  void check_length(const brindlast&, std::string&) const override {}

  int application() const { return m_application; }
  void set_application(int value) { m_application = value; }
  long double dl_denominator() const { return m_dl_denominator; }
  void set_dl_denominator(long double value) { m_dl_denominator = value; }
  long double t_denominator() const { return m_t_denominator; }
  void set_t_denominator(long double value) { m_t_denominator = value; }
  long double l_denominator() const { return m_l_denominator; }
  void set_l_denominator(long double value) { m_l_denominator = value; }

 private:
  int m_application = floor;
  long double m_dl_denominator = 240;
  long double m_t_denominator = 0;
  long double m_l_denominator = 360;
};

// Registers the kind with the factory of advanced modifications.
void register_advanced_deflection_criteria();

}  // namespace brindlast

#endif
