#ifndef JOIST_DOUBLE_MEMBER_H
#define JOIST_DOUBLE_MEMBER_H

// The double member (type id 3): one chord doubled between two positions
// measured from one end. At stage 2 of every pass it finds or makes the
// chord's nodes at both positions, adds the "double2x4" section (the "2x4"
// section twice as high) and gives it to the members of that chord between
// the two nodes found (apply_double.h), so an end that snaps to a node
// outside the positions doubles the chord to it. One whose two ends find
// one place doubles nothing and is refused by the validation. A joist may
// hold several.

#include <string>

#include "joist/advanced_spec.h"
#include "joist/chord_type.h"
#include "joist/end_type.h"

namespace brindlast {

class double_member : public advanced_spec {
 public:
  static constexpr int id = 3;
  // The id of the doubled section that the chord members get.
  static constexpr const char* section_id = "double2x4";

  double_member* clone() const override { return new double_member(*this); }
  std::string name() const override;
  // From " to " To " from " end " end on " chord " chord":
  // "0\" to 4' from left end on btm chord"; raises "unrecognized end_type" /
  // "unrecognized chord_type" for values other than 0 and 1.
  std::string description() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  double order() const override { return 2.0; }
  // Stage 2. A frame without a rectangular "2x4" section raises
  // std::runtime_error "Double Member may only be applied to rectangular
  // cross sections" after the nodes were made.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  // Keys From, To (default empty), End and Chord (default 0).
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  // "\n  One or more double members extends beyond the length of the
  // joist." when From or To is greater than the span, then "\n  One or
  // more double members has a negative position." when one is below 0, then
  // when the last regeneration found both ends at one place, so that the
  // stretch doubles no chord member, the line of collapsed_stretch_line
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
void register_double_member();

}  // namespace brindlast

#endif
