#ifndef JOIST_LOAD_STANDARD_H
#define JOIST_LOAD_STANDARD_H

// The standard loads: the floor and ceiling loads of the joist, live and
// dead, in pounds per square foot on the top chord and on the bottom chord,
// over the entire span. In each pass every top chord member gets one
// uniform load and every bottom chord member another, sized from the parts
// that the pass code selects and from the joist spacing; the load over a
// stretch that a missing member cut from a chord goes to the cut's end
// nodes (chord_cuts.h). Every new joist gets one. It has no duration
// factor.

#include <string>

#include "joist/input_limits.h"
#include "joist/load_spec.h"

namespace brindlast {

class load_standard : public load_spec {
 public:
  static constexpr int id = 0;

  load_standard* clone() const override { return new load_standard(*this); }
  std::string name() const override;
  // "Entire Span".
  std::string location_text() const override;
  // "Live:40 psf top,0 btm Dead:10 psf top,5 btm" for the defaults.
  std::string magnitude_text() const override;
  // The dialog of the kind (edit_hooks.h), which may call rebuild while
  // it searches for the largest loads.
  bool edit(bool show_advanced, std::function<void()> rebuild) override;
  // Acts only in the second round of a pass (without the concentrated
  // round's bit); the largest duration factor is not touched.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             long double& largest_cd) override;
  // Keys TopLive, TopDead, BottomLive, BottomDead; a missing key reads 0.
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  // Appends nothing: the load covers the span.
  void check_length(const brindlast& joist, std::string& message) const override;
  bool temporary() const override { return false; }

  // The magnitude setters refuse a value beyond the limits of
  // input_limits.h and then change nothing.
  long double top_live() const { return m_top_live; }
  void set_top_live(long double value) {
    m_top_live = checked_magnitude("TopLive", value);
  }
  long double top_dead() const { return m_top_dead; }
  void set_top_dead(long double value) {
    m_top_dead = checked_magnitude("TopDead", value);
  }
  long double bottom_live() const { return m_bottom_live; }
  void set_bottom_live(long double value) {
    m_bottom_live = checked_magnitude("BottomLive", value);
  }
  long double bottom_dead() const { return m_bottom_dead; }
  void set_bottom_dead(long double value) {
    m_bottom_dead = checked_magnitude("BottomDead", value);
  }

  // The psf that a pass puts on each chord: the live part with the live
  // bit 0x2, plus the dead part with the dead bit 0x1.
  long double top_load(structure::pass_code_type pass_code) const;
  long double bottom_load(structure::pass_code_type pass_code) const;

 private:
  long double m_top_live = 40;
  long double m_top_dead = 10;
  long double m_bottom_live = 0;
  long double m_bottom_dead = 5;
};

// Registers the kind with the load factory under its id.
void register_load_standard();

}  // namespace brindlast

#endif
