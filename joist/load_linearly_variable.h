#ifndef JOIST_LOAD_LINEARLY_VARIABLE_H
#define JOIST_LOAD_LINEARLY_VARIABLE_H

// A vertical load along one chord between two positions whose intensity
// changes in a straight line from its start magnitudes at From to its end
// magnitudes at To, live and dead, in pounds per square foot of floor or
// per linear foot of joist. On each chord member of its extent it is split
// into a uniform part and a triangular part. It has no duration factor.
// Positive magnitudes act downward.
//
// The start magnitudes stay at From also when From lies right of To in
// frame x (a load measured from the right end, or entered backwards): the
// line is drawn through the two x values as given, as the load's texts and
// keys pair the start magnitudes with From.

#include <optional>
#include <string>

#include "joist/input_limits.h"
#include "joist/load_continuous.h"

namespace brindlast {

class load_linearly_variable : public load_continuous {
 public:
  static constexpr int id = 2;

  load_linearly_variable* clone() const override { return new load_linearly_variable(*this); }
  std::string name() const override;
  // " Live:40 to 0 Dead:10 to 10 psf": all four numbers, zeros included.
  std::string magnitude_text() const override;
  // The dialog of the kind (edit_hooks.h), which ignores the two arguments.
  bool edit(bool show_advanced, std::function<void()> rebuild) override;
  // The base's keys, then StartLiveMagnitude (older files: StartMagnitude),
  // EndLiveMagnitude (older files: EndMagnitude), StartDeadMagnitude,
  // EndDeadMagnitude and PoundsPerLinearFoot.
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  bool temporary() const override { return false; }
  void apply_to_member(structure::member& the_member, brindlast& joist,
                       structure::pass_code_type pass_code, long double& largest_cd) override;
  // The line through the start and end magnitudes at x; the load acts in
  // every pass.
  std::optional<chord_load> load_at(brindlast& joist, structure::pass_code_type pass_code,
                                    long double& largest_cd, long double x) override;
  bool has_magnitude() const override {
    return m_start_live_magnitude != 0 || m_end_live_magnitude != 0 ||
           m_start_dead_magnitude != 0 || m_end_dead_magnitude != 0;
  }

  // The magnitude setters refuse a value beyond the limits of
  // input_limits.h and then change nothing.
  long double start_live_magnitude() const { return m_start_live_magnitude; }
  void set_start_live_magnitude(long double value) {
    m_start_live_magnitude = checked_magnitude("StartLiveMagnitude", value);
  }
  long double end_live_magnitude() const { return m_end_live_magnitude; }
  void set_end_live_magnitude(long double value) {
    m_end_live_magnitude = checked_magnitude("EndLiveMagnitude", value);
  }
  long double start_dead_magnitude() const { return m_start_dead_magnitude; }
  void set_start_dead_magnitude(long double value) {
    m_start_dead_magnitude = checked_magnitude("StartDeadMagnitude", value);
  }
  long double end_dead_magnitude() const { return m_end_dead_magnitude; }
  void set_end_dead_magnitude(long double value) {
    m_end_dead_magnitude = checked_magnitude("EndDeadMagnitude", value);
  }
  bool pounds_per_linear_foot() const { return m_pounds_per_linear_foot; }
  void set_pounds_per_linear_foot(bool value) { m_pounds_per_linear_foot = value; }

 private:
  // The magnitude (psf or plf, downward negative) of the pass's parts at
  // frame x, on the line from From to To (laid over the stretch found while
  // the load is applied).
  long double magnitude_at(const brindlast& joist, structure::pass_code_type pass_code,
                           long double x) const;
  // A magnitude in pounds per inch, rounded as a member's load holds it.
  long double per_inch(const brindlast& joist, long double magnitude) const;

  long double m_start_live_magnitude = 0;
  long double m_end_live_magnitude = 0;
  long double m_start_dead_magnitude = 0;
  long double m_end_dead_magnitude = 0;
  bool m_pounds_per_linear_foot = false;
};

// Registers the kind with the load factory under its id.
void register_load_linearly_variable();

}  // namespace brindlast

#endif
