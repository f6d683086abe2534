#ifndef JOIST_CHORD_STRETCH_SPEC_H
#define JOIST_CHORD_STRETCH_SPEC_H

// The base of the modifications that act on a stretch of one chord between
// two positions measured from one end: the double member and the missing
// member. At stage 2 of every pass it finds or makes the chord's nodes at
// both positions (with the kind's snap settings), hands the stretch between
// the two nodes found to the kind, and adds the kind's note to the pass
// that carries the report notes. A stretch whose two ends find one place
// (a short stretch across a node, From equal to To) does nothing: the
// validation names it. Keys From, To (default empty), End and Chord
// (default 0).

#include <string>
#include <utility>

#include "joist/advanced_spec.h"
#include "joist/chord_type.h"
#include "joist/end_type.h"

namespace brindlast {

struct node_stretch;

class chord_stretch_spec : public advanced_spec {
 public:
  // From " to " To " from " end " end on " chord " chord":
  // "0\" to 4' from left end on btm chord"; raises "unrecognized end_type" /
  // "unrecognized chord_type" for values other than 0 and 1.
  std::string description() const override;
  // Stage 2.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  // "\n  One or more <kind>s extends beyond the length of the joist." when
  // From or To is greater than the span, then "\n  One or more <kind>s has
  // a negative position." when one is below 0, then when the last
  // regeneration found both ends at one place the line of
  // collapsed_stretch_line (stretch_positions.h).
  void check_length(const brindlast& joist, std::string& message) const override;
  // Forgets what the last regeneration found.
  void on_regenerate() override { m_collapsed.clear(); }

  const std::string& from() const { return m_from; }
  void set_from(const std::string& value) { m_from = value; }
  const std::string& to() const { return m_to; }
  void set_to(const std::string& value) { m_to = value; }
  end_type end() const { return m_end; }
  void set_end(end_type value) { m_end = value; }
  chord_type chord() const { return m_chord; }
  void set_chord(chord_type value) { m_chord = value; }

 protected:
  // what: the kind as the validation names it ("missing member"); does:
  // what it does to the stretch ("cuts").
  chord_stretch_spec(const char* what, const char* does) : m_what(what), m_does(does) {}

  // The kind's snap-to-plate switch and snap distance from the settings.
  virtual std::pair<bool, std::string> snap_settings() const = 0;
  // Acts on the chord members of the stretch found (start <= end).
  virtual void act(structure::plane_frame& frame, const node_stretch& stretch) = 0;
  // The note of the pass that carries the report notes.
  virtual std::string note() const = 0;

 private:
  const char* m_what;
  const char* m_does;
  std::string m_from;
  std::string m_to;
  // The first items of the dialogs' lists.
  end_type m_end = end_type::left;
  chord_type m_chord = chord_type::bottom;
  // The validation's line of a stretch whose ends found one place in the
  // passes built last; empty when they found two.
  std::string m_collapsed;
};

}  // namespace brindlast

#endif
