#ifndef ANALYSIS_STRUCTURE_POST_PROCESSOR_END_SECTION_H
#define ANALYSIS_STRUCTURE_POST_PROCESSOR_END_SECTION_H

// The end-section check. A joist ends in two solid zones of glued wood,
// from each end to a limit x near it, where it bears on its supports. After
// the solve this check judges:
// - the glue joint of each end section in shear: the vertical force that
//   enters the zone (reactions plus the loads inside it) gives the shear
//   flow through the section's moment of inertia and first moment, and the
//   glue stress is compared with the allowable;
// - at every supported node inside an end section, the reaction against
//   the crushing force the end section carries on the node's bearing
//   length (a table of bearing length to allowable force);
// - at the same nodes, the bearing length against the shortest length of
//   that table.
// Inches, square inches, pounds, psi; the shear flow in pounds per inch.

#include <map>

#include "analysis/structure_post_processor.h"

namespace structure {

class node;

class post_processor_end_section : public post_processor {
 public:
  // Bearing length (in) -> allowable end-section crushing force (lb).
  using bearing_table_type = std::map<long double, long double>;

  post_processor_end_section(long double perimeter_of_adhesion_left,
                             long double allowable_shear_in_glue_left,
                             long double perimeter_of_adhesion_right,
                             long double allowable_shear_in_glue_right,
                             long double end_section_left, long double end_section_right,
                             long double osb_depth, long double web_depth, long double node_depth,
                             long double shear_flow_constant, int plies);
  post_processor_end_section(const post_processor_end_section&) = default;
  post_processor_end_section& operator=(const post_processor_end_section&) = default;
  ~post_processor_end_section() override = default;

  post_processor_end_section* clone() const override {
    return new post_processor_end_section(*this);
  }

  // Glue steps for the ends the frame reaches into, then crushing and
  // bearing length at the supported nodes of the two zones. The first node
  // is taken for the left end and the last for the right one: where that
  // node is not the end of the frame, or lies outside its end section, the
  // step cannot run and the check fails by name in a strength pass
  //   Glue shear ratio not found: the first node (node 0, x=13) is not the
  //   left end of the frame (node 1, x=12.75)
  //   Glue shear ratio not found: the last node (node 2, x=200) lies left
  //   of the right end section (x from 227.25)
  // except where the frame ends at the limit itself (a 12" trim). A place
  // meets a limit by the place rule (stdplus/place_rule.h): a node within
  // 1e-9" of a limit stands at it, in the glue zone (x up to the left
  // limit, from the right one) and out of the crushing zone (x below the
  // left limit, above the right one). A glue failure names the zone's node
  // nearest the limit, the first listed of those at its x: the node at the
  // limit (in a frame listed from left to right, the lower first, the end
  // post's foot on the bottom chord), else the node that bounds the zone
  //   Glue shear ratio exceeds 1.0:(1.27) at node 2
  // for end posts 12" from the ends. A limit of 0 raises
  // std::runtime_error before anything is computed.
  void process(structure::system& the_system) override;

  double perimeter_of_adhesion_left() const noexcept { return m_perimeter_of_adhesion_left; }
  double& perimeter_of_adhesion_left() noexcept { return m_perimeter_of_adhesion_left; }
  double perimeter_of_adhesion_right() const noexcept { return m_perimeter_of_adhesion_right; }
  double& perimeter_of_adhesion_right() noexcept { return m_perimeter_of_adhesion_right; }
  double allowable_shear_in_glue_left() const noexcept { return m_allowable_shear_in_glue_left; }
  double& allowable_shear_in_glue_left() noexcept { return m_allowable_shear_in_glue_left; }
  void set_allowable_shear_in_glue_left(double value) noexcept {
    m_allowable_shear_in_glue_left = value;
  }
  double allowable_shear_in_glue_right() const noexcept { return m_allowable_shear_in_glue_right; }
  double& allowable_shear_in_glue_right() noexcept { return m_allowable_shear_in_glue_right; }
  void set_allowable_shear_in_glue_right(double value) noexcept {
    m_allowable_shear_in_glue_right = value;
  }
  double end_section_left() const noexcept { return m_end_section_left; }
  double& end_section_left() noexcept { return m_end_section_left; }
  double end_section_right() const noexcept { return m_end_section_right; }
  double& end_section_right() noexcept { return m_end_section_right; }

  // Results, -1.0 for a side whose glue step did not run.
  double left_glue_ratio() const noexcept { return m_left_glue_ratio; }
  double& left_glue_ratio() noexcept { return m_left_glue_ratio; }
  double right_glue_ratio() const noexcept { return m_right_glue_ratio; }
  double& right_glue_ratio() noexcept { return m_right_glue_ratio; }
  double left_q() const noexcept { return m_left_q; }
  double right_q() const noexcept { return m_right_q; }
  double left_fv() const noexcept { return m_left_fv; }
  double right_fv() const noexcept { return m_right_fv; }
  double left_v() const noexcept { return m_left_v; }
  double right_v() const noexcept { return m_right_v; }
  double left_I() const noexcept { return m_left_I; }
  double right_I() const noexcept { return m_right_I; }

  // The section constants given at construction.
  long double osb_depth() const noexcept { return m_osb_depth; }
  long double web_depth() const noexcept { return m_web_depth; }
  long double node_depth() const noexcept { return m_node_depth; }
  long double shear_flow_constant() const noexcept { return m_shear_flow_constant; }
  int plies() const noexcept { return m_plies; }

  bearing_table_type& bearing_table() noexcept { return m_bearing_table; }
  const bearing_table_type& bearing_table() const noexcept { return m_bearing_table; }

 protected:
  STDPLUS_VISITABLE()

 private:
  enum class side { left, right };

  void check_glue(side the_side);
  // The node a glue failure names (see process).
  const node& zone_bound(side the_side) const;
  // The side whose glue step cannot run: the first (last) node lies at or
  // right (left) of the limit. Nothing is said where that node is the
  // frame's end and lies at the limit itself (a joist trimmed by 12" there,
  // whose end section is cut off); else, in a strength pass, the check
  // fails at that node by name, with a ratio that is no number.
  void glue_end_not_found(side the_side, const node& taken);
  void check_crushing(const node& the_node);

  double m_perimeter_of_adhesion_left;
  double m_perimeter_of_adhesion_right;
  double m_allowable_shear_in_glue_left;
  double m_allowable_shear_in_glue_right;
  double m_end_section_left;
  double m_end_section_right;
  double m_left_glue_ratio = -1.0;
  double m_right_glue_ratio = -1.0;
  double m_left_q = -1.0;
  double m_right_q = -1.0;
  double m_left_fv = -1.0;
  double m_right_fv = -1.0;
  double m_left_v = -1.0;
  double m_right_v = -1.0;
  double m_left_I = -1.0;
  double m_right_I = -1.0;
  structure::system* m_system = nullptr;
  long double m_osb_depth;
  long double m_web_depth;
  long double m_node_depth;
  // Kept and copied with the check; no step reads it.
  long double m_shear_flow_constant;
  int m_plies;
  bearing_table_type m_bearing_table;
};

}  // namespace structure

#endif
