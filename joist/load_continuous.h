#ifndef JOIST_LOAD_CONTINUOUS_H
#define JOIST_LOAD_CONTINUOUS_H

// The base of the loads that act along a stretch of one chord (uniform and
// linearly variable loads, and the patch of the concentrated-live-load
// scan). It holds the extent, a From and a To position measured from one
// end, and the chord; while a pass is built it finds or makes the chord's
// nodes at both ends of the extent (an end within the snap distance of a
// node moves to it), picks the chord members between those two nodes and
// hands each to the kind's apply_to_member. The part of the extent over a
// stretch that a missing member cut from the chord goes to the cut's end
// nodes (chord_cuts.h), and an end of the extent there needs no node. A
// load whose two ends find one node (a short load across it) covers no
// member: its total over the extent as typed acts at that node as a joint
// load, so that no load is lost.
//
// Wherever its ends found their nodes, the load carries its magnitude over
// the extent as typed, (w_from + w_to) / 2 x |To - From|: where an end moved
// to a node, the load as typed is laid over the stretch found (its From
// magnitudes at the end From found, its To magnitudes at the end To found)
// and its intensity scaled by the typed length over the stretch's length.
// Its resultant moves no farther than its ends moved.

#include <optional>
#include <string>

#include "joist/chord_cuts.h"
#include "joist/chord_type.h"
#include "joist/end_type.h"
#include "joist/load_spec.h"

namespace structure {
class member;
}

namespace brindlast {

struct node_stretch;

class load_continuous : public load_spec {
 public:
  // From " to " To " from " end " (" chord ")"; raises "unrecognized
  // end_type" / "unrecognized chord_type" for values other than 0 and 1.
  std::string location_text() const override;
  // Acts only in the second round of a pass (without the concentrated
  // round's bit), after every concentrated load has made its node.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             long double& largest_cd) override;
  // Keys From, To, End, Chord, HorizontalXLoad. A missing Chord reads as the
  // bottom chord, although a new load is on the top chord.
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  // "\n  One or more distributed loads extends beyond the length of the
  // joist." (once) when From or To is greater than the span, then "\n  One
  // or more distributed loads has a negative position." (once) when one is
  // below 0: a position before the end it is measured from; then, for a
  // load with a magnitude whose From and To are one place, "\n  The "
  // name " load " location " has no length: it carries nothing."
  void check_length(const brindlast& joist, std::string& message) const override;
  // The frame x of From and To, the lower first.
  std::optional<std::pair<long double, long double>> place(const brindlast& joist) const override;

  // Puts the kind's load on one chord member inside the extent (laid over
  // the stretch found while apply runs: typed_x, fit_scale).
  virtual void apply_to_member(structure::member& the_member, brindlast& joist,
                               structure::pass_code_type pass_code, long double& largest_cd) = 0;
  // The kind's load at frame x in the pass, as apply_to_member would put
  // it on a chord member there (with the same parts, duration factor and
  // conversion, laid over the stretch found while apply runs); nothing
  // when the load takes no part in the pass.
  virtual std::optional<chord_load> load_at(brindlast& joist, structure::pass_code_type pass_code,
                                            long double& largest_cd, long double x) = 0;
  // Whether any of the kind's magnitudes is other than 0 (a kind that does
  // not say is taken to have one).
  virtual bool has_magnitude() const { return true; }

  const std::string& from() const { return m_from; }
  void set_from(const std::string& value) { m_from = value; }
  const std::string& to() const { return m_to; }
  void set_to(const std::string& value) { m_to = value; }
  end_type end() const { return m_end; }
  void set_end(end_type value) { m_end = value; }
  chord_type chord() const { return m_chord; }
  void set_chord(chord_type value) { m_chord = value; }

 protected:
  // The snap settings of the loads are copied when the load is made and
  // not refreshed afterwards.
  load_continuous();

  // Kept for the joist files; nothing reads it.
  bool m_horizontal_x_load = false;
  // Snap distance (a length text) and snap-to-plate switch used when the
  // extent's end nodes are found.
  std::string m_snap;
  bool m_snap_plate;

  // While apply lays the load over the stretch its ends found: the frame x
  // on the extent as typed that the place x of the stretch stands for, and
  // the factor on the intensity that keeps the typed total. Elsewhere (and
  // where the ends found their typed places) x itself and 1.
  long double typed_x(long double x) const;
  long double fit_scale() const { return m_fit.scale; }

 private:
  // How the extent as typed lies on the stretch found: the affine map from
  // the stretch's x to the typed x, and the intensity's factor.
  struct stretch_fit {
    bool moved = false;  // an end moved to a node: x is mapped
    long double found_start = 0;
    long double typed_start = 0;
    long double ratio = 1;  // typed x per found x
    long double scale = 1;
  };
  static stretch_fit fit_of(const node_stretch& stretch);

  // The load of a stretch whose ends found one node, put on that node.
  void load_node(structure::plane_frame& frame, brindlast& joist,
                 structure::pass_code_type pass_code, long double& largest_cd,
                 const node_stretch& stretch);

  std::string m_from = "0'";
  std::string m_to = "0'";
  end_type m_end = end_type::left;
  chord_type m_chord = chord_type::top;
  stretch_fit m_fit;
};

}  // namespace brindlast

#endif
