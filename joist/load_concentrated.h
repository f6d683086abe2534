#ifndef JOIST_LOAD_CONCENTRATED_H
#define JOIST_LOAD_CONCENTRATED_H

// A load at one position on one chord: a vertical force, a horizontal force
// and a couple, each of a live and a dead magnitude, with a load duration
// factor Cd. A point load is in pounds and foot-pounds on this joist; a
// distributed concentrated load in pounds and foot-pounds per foot of floor
// width, shared out to the joist by its spacing. In every pass it finds or
// makes the chord node at its position (also where it does not act, so that
// all passes get the same nodes) and puts a joint load on it. Positive
// vertical magnitudes act downward, positive horizontal ones towards the
// right end, positive couples in the solver's positive moment sense.

#include <string>

#include "joist/chord_type.h"
#include "joist/duration_factor.h"
#include "joist/end_type.h"
#include "joist/input_limits.h"
#include "joist/load_spec.h"

namespace brindlast {

class load_concentrated : public load_spec {
 public:
  static constexpr int id = 3;

  load_concentrated* clone() const override { return new load_concentrated(*this); }
  std::string name() const override;
  // Position " from " end " on " chord: "2'6\" from left on top"; raises
  // "unrecognized end_type" / "unrecognized chord_type" for values other
  // than 0 and 1.
  std::string location_text() const override;
  // For example "Live:300 Dead:100 lbs", "300 lbs{Cd:1.15 Snow Load}".
  std::string magnitude_text() const override;
  // The dialog of the kind (edit_hooks.h), which ignores the two arguments.
  bool edit(bool show_advanced, std::function<void()> rebuild) override;
  // Acts only in the first round of a pass (with the concentrated round's
  // bit), before any distributed load is placed.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             long double& largest_cd) override;
  // Keys LiveMagnitude (older files: Magnitude), DeadMagnitude, the
  // horizontal and couple magnitudes, Position, Point, End, Chord, Cd_Text
  // (older files: Cd) and HorizontalXLoad, with which older files stored a
  // horizontal load in the vertical magnitudes. A Cd text that set_cd_text
  // refuses ends the reading with its error.
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  // "\n  One or more concentrated loads is beyond the length of the joist."
  // when the position is greater than the span, "\n  One or more
  // concentrated loads has a negative position." when it is below 0.
  void check_length(const brindlast& joist, std::string& message) const override;
  bool temporary() const override { return cd_other_than_one(m_cd); }
  // The frame x of Position, twice.
  std::optional<std::pair<long double, long double>> place(const brindlast& joist) const override;

  const std::string& position() const { return m_position; }
  void set_position(const std::string& value) { m_position = value; }
  end_type end() const { return m_end; }
  void set_end(end_type value) { m_end = value; }
  chord_type chord() const { return m_chord; }
  void set_chord(chord_type value) { m_chord = value; }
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
  long double couple_live_magnitude() const { return m_couple_live_magnitude; }
  void set_couple_live_magnitude(long double value) {
    m_couple_live_magnitude = checked_magnitude("CoupleLiveMagnitude", value);
  }
  long double couple_dead_magnitude() const { return m_couple_dead_magnitude; }
  void set_couple_dead_magnitude(long double value) {
    m_couple_dead_magnitude = checked_magnitude("CoupleDeadMagnitude", value);
  }
  bool point() const { return m_point; }
  bool distributed() const { return !m_point; }
  void set_point(bool value) { m_point = value; }
  long double cd() const { return m_cd; }
  const std::string& cd_text() const { return m_cd_text; }
  // The Cd check of the dialog and the reader: stores the text and its
  // leading number as the Cd; a number above 1.6, or of 0 and below,
  // raises std::runtime_error (duration_factor.h) and changes neither.
  void set_cd_text(const std::string& text);

 private:
  std::string m_position = "0'";
  end_type m_end = end_type::left;
  chord_type m_chord = chord_type::top;
  long double m_cd = 1.0L;
  std::string m_cd_text = "1.0";
  long double m_live_magnitude = 0;
  long double m_dead_magnitude = 0;
  long double m_horizontal_live_magnitude = 0;
  long double m_horizontal_dead_magnitude = 0;
  long double m_couple_live_magnitude = 0;
  long double m_couple_dead_magnitude = 0;
  bool m_point = false;
};

// Registers the kind with the load factory under its id.
void register_load_concentrated();

}  // namespace brindlast

#endif
