#ifndef JOIST_SUPPORT_POSITIONED_H
#define JOIST_SUPPORT_POSITIONED_H

// The supports at one position: the base of the pin, roller, fixed and
// custom supports. While a pass is built the support finds or makes the
// chord node at its position, restrains the node (each kind's answers to
// fix_horizontal, fix_vertical and fix_rotation) and gives it its bearing
// length, and can place a squash block between the chords there. Supports
// that land on one node add up: the node is held in every direction any of
// them fixes, on the longest bearing, with one squash block (noted once)
// when any asks. The joist places its supports in order of position, so
// where supports within the snap distance of each other meet does not
// depend on their order in the list.

#include <string>

#include "joist/chord_type.h"
#include "joist/end_type.h"
#include "joist/support_spec.h"

namespace structure {
class plane_frame;
}

namespace brindlast {

class support_positioned : public support_spec {
 public:
  // "Brg:" bearing ",@:" position " {" end "/" chord "}"; raises
  // "unrecognized end_type" / "unrecognized chord_type" for an end or a
  // chord other than 0 and 1.
  std::string description() const override;
  // The dialog of the kind's type id (edit_hooks.h).
  bool edit() override;
  // Restrains the pass frame at the support's node (found or made with the
  // supports' snap settings) while the pass is built.
  virtual void apply(structure::plane_frame& frame, brindlast& joist);
  // Keys Chord, End, Position, Bearing, Squash.
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  // "\n  One or more supports is beyond the length of the joist." when the
  // position is greater than the span, "\n  One or more supports has a
  // negative position." when it is below 0 (before the end it is measured
  // from), whichever end that is.
  void check_length(const brindlast& joist, std::string& message) const override;
  // The support itself at the frame x of its position; a position that is
  // no length raises Position "<text>" is not a length.
  void places(const brindlast& joist, std::vector<support_place>& out) override;

  // Whether the dialog offers the squash block.
  virtual bool squash_allowed() const { return true; }
  virtual bool fix_horizontal() const { return false; }
  virtual bool fix_vertical() const { return false; }
  virtual bool fix_rotation() const { return false; }

  const std::string& position() const { return m_position; }
  void set_position(const std::string& value) { m_position = value; }
  const std::string& bearing() const { return m_bearing; }
  void set_bearing(const std::string& value) { m_bearing = value; }
  end_type end() const { return m_end; }
  void set_end(end_type value) { m_end = value; }
  chord_type chord() const { return m_chord; }
  void set_chord(chord_type value) { m_chord = value; }
  bool squash() const { return m_squash; }
  void set_squash(bool value) { m_squash = value; }

 private:
  std::string m_position = "0'";
  std::string m_bearing = "1.75\"";
  end_type m_end = end_type::left;
  chord_type m_chord = chord_type::bottom;
  bool m_squash = false;
};

}  // namespace brindlast

#endif
