#ifndef JOIST_GUSSET_H
#define JOIST_GUSSET_H

// The plywood gusset (type id 0): plywood nailed to both faces of the joist
// between two positions measured from one end. At stage 3 of every pass it
// makes chord nodes at both positions on both chords, widens every member
// within the gusset by the plywood (a "gusset-" section per original
// section), and credits the truss plates, their member embedments and the
// splice plates inside it with the nailed capacity. At stage 6 it raises the
// allowable glue shear of an end section that the gusset covers from the
// joist end to 10 in past the section. Inches.

#include <string>

#include "joist/advanced_spec.h"
#include "joist/end_type.h"

namespace structure {
class member;
class member_plate;
class node;
class system;
}  // namespace structure

namespace brindlast {

class gusset : public advanced_spec {
 public:
  static constexpr int id = 0;

  gusset* clone() const override { return new gusset(*this); }
  std::string name() const override;
  // From " to " To " from " end " end": "0\" to 2' from left end"; raises
  // "unrecognized end_type" for an end other than 0 and 1.
  std::string description() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  double order() const override { return 4.0; }
  // Stage 3: nodes, sections, plates and the note of the dl passes; stage
  // 6: the glue bonus of the end sections.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  // Keys From, To (texts, default empty) and End (default left).
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  // "\n  One or more gussets extends beyond the length of the joist." when
  // From or To, as entered, is greater than the span, then "\n  One or
  // more gussets has a negative position." when one is below 0.
  void check_length(const brindlast& joist, std::string& message) const override;

  const std::string& from() const { return m_from; }
  void set_from(const std::string& value) { m_from = value; }
  const std::string& to() const { return m_to; }
  void set_to(const std::string& value) { m_to = value; }
  end_type end() const { return m_end; }
  void set_end(end_type value) { m_end = value; }
  // Swaps the two texts when From is the greater length; a text that does
  // not parse raises stdplus::invalid_length_specification.
  void normalize();

  // The frame x range of the last application (start <= end); 0 before
  // the first.
  long double start_position() const { return m_start_position; }
  long double end_position() const { return m_end_position; }

  // The steps of the stage-3 application, each over the range of the last
  // placement. A member whose two end x lie within 1.5 in of the range gets
  // the "gusset-" section of its section, made once per frame 1.5 in wider.
  void apply_to_member(structure::system& frame, structure::member& the_member) const;
  // A node within the range: its splice plate, then the bonus of a truss
  // plate narrower than 3 in and the nails of each member embedment.
  void apply_to_node(structure::system& frame, structure::node& the_node) const;
  // A splice plate at least 12 in inside both ends of the range gains the
  // capacity of the nails along its shorter run (at most 18 in).
  void apply_to_splice_plate(structure::node& the_node) const;
  // The nails of one member embedment of the node's plate: two per 3 in of
  // the member's nailed length inside the gusset, at most 12 in.
  void nail_member_plate(structure::system& frame, const structure::node& the_node,
                         structure::member_plate& the_member_plate) const;
  // Stage 6: the end sections' glue bonus.
  void apply_glue_bonus(structure::system& frame, const brindlast& joist) const;

 private:
  void place(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code);

  long double m_start_position = 0;
  long double m_end_position = 0;
  std::string m_from = "0\"";
  std::string m_to = "2'";
  end_type m_end = end_type::left;
};

// Registers the kind with the factory of advanced modifications.
void register_gusset();

// The first gusset of [first, last), else last.
advanced_list::const_iterator find_gusset(advanced_list::const_iterator first,
                                          advanced_list::const_iterator last);

}  // namespace brindlast

#endif
