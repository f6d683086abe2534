#ifndef JOIST_LOAD_UNIFORM_H
#define JOIST_LOAD_UNIFORM_H

// A load spread evenly along one chord between two positions: a vertical
// and a horizontal part, each of a live and a dead magnitude, in pounds per
// square foot of floor or per linear foot of joist, with a load duration
// factor Cd. A load whose Cd is not 1.0 is temporary: it acts only in the
// passes that admit temporary loads, divided by its Cd where the pass
// applies Cd. Positive vertical magnitudes act downward, positive
// horizontal ones towards the right end.

#include <optional>
#include <string>

#include "joist/duration_factor.h"
#include "joist/input_limits.h"
#include "joist/load_continuous.h"

namespace brindlast {

class load_uniform : public load_continuous {
 public:
  static constexpr int id = 1;

  load_uniform* clone() const override { return new load_uniform(*this); }
  std::string name() const override;
  // For example "Live:40 Dead:10 psf", "30 plf, Cd:1.15 Snow Load".
  std::string magnitude_text() const override;
  // The dialog of the kind (edit_hooks.h), which ignores the two arguments.
  bool edit(bool show_advanced, std::function<void()> rebuild) override;
  // The base's keys, then LiveMagnitude (older files: Magnitude),
  // DeadMagnitude, HorizontalLiveMagnitude, HorizontalDeadMagnitude,
  // Cd_Text (older files: Cd) and PoundsPerLinearFoot. A Cd text that
  // set_cd_text refuses ends the reading with its error.
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  bool temporary() const override { return cd_other_than_one(m_cd); }
  void apply_to_member(structure::member& the_member, brindlast& joist,
                       structure::pass_code_type pass_code, long double& largest_cd) override;
  // The same intensity everywhere.
  std::optional<chord_load> load_at(brindlast& joist, structure::pass_code_type pass_code,
                                    long double& largest_cd, long double x) override;
  bool has_magnitude() const override {
    return m_live_magnitude != 0 || m_dead_magnitude != 0 || m_horizontal_live_magnitude != 0 ||
           m_horizontal_dead_magnitude != 0;
  }

  // The magnitude setters refuse a value beyond the limits of
  // input_limits.h and then change nothing.
  long double live_magnitude() const { return m_live_magnitude; }
  void set_live_magnitude(long double value) {
    m_live_magnitude = checked_magnitude("LiveMagnitude", value);
  }
  long double dead_magnitude() const { return m_dead_magnitude; }
  void set_dead_magnitude(long double value) {
    m_dead_magnitude = checked_magnitude("DeadMagnitude", value);
  }
  long double horizontal_live_magnitude() const { return m_horizontal_live_magnitude; }
  void set_horizontal_live_magnitude(long double value) {
    m_horizontal_live_magnitude = checked_magnitude("HorizontalLiveMagnitude", value);
  }
  long double horizontal_dead_magnitude() const { return m_horizontal_dead_magnitude; }
  void set_horizontal_dead_magnitude(long double value) {
    m_horizontal_dead_magnitude = checked_magnitude("HorizontalDeadMagnitude", value);
  }
  long double cd() const { return m_cd; }
  const std::string& cd_text() const { return m_cd_text; }
  // Stores the text and its leading number as the Cd; a number above 1.6,
  // or of 0 and below, raises std::runtime_error (duration_factor.h) and
  // changes neither.
  void set_cd_text(const std::string& text);
  bool pounds_per_linear_foot() const { return m_pounds_per_linear_foot; }
  void set_pounds_per_linear_foot(bool value) { m_pounds_per_linear_foot = value; }

 protected:
  // The dead magnitude without the limits: the scan's patch spreads a
  // concentrated load over a small square (load_cll).
  void store_dead_magnitude(long double value) { m_dead_magnitude = value; }

 private:
  long double m_live_magnitude = 0;
  long double m_dead_magnitude = 0;
  long double m_horizontal_live_magnitude = 0;
  long double m_horizontal_dead_magnitude = 0;
  long double m_cd = 1.0L;
  std::string m_cd_text = "1.0";
  bool m_pounds_per_linear_foot = false;
};

// Registers the kind with the load factory under its id.
void register_load_uniform();

}  // namespace brindlast

#endif
