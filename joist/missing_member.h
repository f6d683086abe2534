#ifndef JOIST_MISSING_MEMBER_H
#define JOIST_MISSING_MEMBER_H

// The missing member (type id 4): a chord cut on site between two
// positions measured from one end. At stage 2 of every pass it finds or
// makes the chord's nodes at both positions and removes the members of
// that chord between the two nodes found (missing_member_aux.h), so an end
// that snaps to a node outside the positions still cuts the chord to it.
// A position where an earlier cut already took the chord out needs no
// node: cuts that overlap take out their union in any order. One whose two
// ends find one place (a short cut across a node, From equal to To) cuts
// nothing and is refused by the validation. A joist may hold several.

#include <string>

#include "joist/advanced_spec.h"
#include "joist/chord_type.h"
#include "joist/end_type.h"

namespace brindlast {

class missing_member : public advanced_spec {
 public:
  static constexpr int id = 4;

  missing_member* clone() const override { return new missing_member(*this); }
  std::string name() const override;
  // From " to " To " from " end " end on " chord " chord"; raises
  // "unrecognized end_type" / "unrecognized chord_type" for values other
  // than 0 and 1.
  std::string description() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  double order() const override { return 3.0; }
  // Stage 2.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  // Keys From, To (default empty), End and Chord (default 0).
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  // "\n  One or more missing members extends beyond the length of the
  // joist." when From or To is greater than the span, then "\n  One or
  // more missing members has a negative position." when one is below 0, then
  // when the last regeneration found both ends at one place, so that the
  // stretch takes out no chord member, the line of collapsed_stretch_line
  // (stretch_positions.h).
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

 private:
  std::string m_from;
  std::string m_to;
  // The first items of the dialog's lists.
  end_type m_end = end_type::left;
  chord_type m_chord = chord_type::bottom;
  // The validation's line of a stretch whose ends found one place in the
  // passes built last; empty when they found two.
  std::string m_collapsed;
};

// Registers the kind with the factory of advanced modifications.
void register_missing_member();

}  // namespace brindlast

#endif
