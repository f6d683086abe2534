#ifndef ANALYSIS_STRUCTURE_POST_PROCESSOR_IN_SPAN_H
#define ANALYSIS_STRUCTURE_POST_PROCESSOR_IN_SPAN_H

// The check that turns a solved frame into values along its members: every
// in_span_increment from the start node, and at the end node, it stores the
// axial force, shear, moment and transverse deflection as an in-span point
// of the member. While it walks it keeps the extremes that the report
// prints: the largest horizontal node displacement, the largest in-span
// deflection, and the largest tension and compression of top chords,
// bottom chords and webs.

#include <vector>

#include "analysis/structure_in_span.h"
#include "analysis/structure_post_processor.h"
#include "analysis/structure_property.h"
#include "stdplus/visitor.h"

namespace structure {

class post_processor_in_span : public post_processor {
 public:
  // Evaluates the points of one member.
  class calculator {
   public:
    // Empties the member's point list.
    calculator(member& the_member, post_processor_in_span& the_check);

    // Evaluates the points 0, step, 2 step, ... as long as they stay at
    // least 0.001 short of the member's end, then the point at its end,
    // updates the check's extremes and appends the points to the member.
    void walk(double step);

   private:
    enum class group { none, web, top_chord, bottom_chord };
    // The member's in-span loads by kind, in the member's load order: each
    // load is dispatched once per member instead of once per point.
    struct typed_load {
      const load_concentrated* concentrated = nullptr;
      const load_uniform* uniform = nullptr;
      const load_linearly_variable* linearly_variable = nullptr;
    };
    class load_sorter;
    // The four values of a point, each kept as the double the point stores.
    struct values {
      double axial_load;
      double shear;
      double moment;
      double dy;
    };
    void add_terms(const load_concentrated& the_load, long double x, values& v) const;
    void add_terms(const load_linearly_variable& the_load, long double x, values& v) const;

    member* m_member;
    post_processor_in_span* m_check;
    int m_member_index;
    // Per-member values, taken once: length, E*I, end actions at the start
    // node, direction cosines and the end nodes' displacements, and the
    // products of them that every point uses.
    long double m_L;
    long double m_EI;
    long double m_Fix, m_Fiy, m_Miz;
    double m_cx, m_cy;
    double m_ui, m_vi, m_uj, m_vj;
    long double m_L_squared;  // L L
    long double m_L_cubed;    // L L L
    long double m_6EI;        // 6 E I
    long double m_24EI;       // 24 E I
    double m_length;          // L as a double
    // The chord line across the member at each end: -u cy and v cx.
    double m_chord_i_u, m_chord_j_u, m_chord_i_v, m_chord_j_v;
    group m_group;
    // The check's axial extremes of the member's group (null for none).
    long double* m_tension = nullptr;
    int* m_tension_member = nullptr;
    long double* m_compression = nullptr;
    int* m_compression_member = nullptr;
    std::vector<typed_load> m_loads;
  };

  // The most points that one member may get: a smaller in_span_increment
  // is refused before the member is walked.
  static constexpr double max_points_per_member = 1.0e6;

  post_processor_in_span() = default;
  post_processor_in_span(const post_processor_in_span&) = default;

  void process(structure::system& the_system) override;
  post_processor_in_span* clone() const override { return new post_processor_in_span(*this); }

  // The extremes, with setters for results that come from elsewhere (a
  // report built from stored results, tests).
  STRUCTURE_PROPERTY(long double, max_node_displacement_x)
  STRUCTURE_PROPERTY(int, max_node_displacement_x_node)
  STRUCTURE_PROPERTY(long double, max_deflection)
  STRUCTURE_PROPERTY(int, max_deflection_member)
  STRUCTURE_PROPERTY(long double, max_deflection_local_x)
  STRUCTURE_PROPERTY(long double, top_chord_max_compression)
  STRUCTURE_PROPERTY(long double, bottom_chord_max_compression)
  STRUCTURE_PROPERTY(long double, web_max_compression)
  STRUCTURE_PROPERTY(long double, top_chord_max_tension)
  STRUCTURE_PROPERTY(long double, bottom_chord_max_tension)
  STRUCTURE_PROPERTY(long double, web_max_tension)
  STRUCTURE_PROPERTY(int, top_chord_max_compression_member)
  STRUCTURE_PROPERTY(int, top_chord_max_tension_member)
  STRUCTURE_PROPERTY(int, bottom_chord_max_compression_member)
  STRUCTURE_PROPERTY(int, bottom_chord_max_tension_member)
  STRUCTURE_PROPERTY(int, web_max_compression_member)
  STRUCTURE_PROPERTY(int, web_max_tension_member)

 protected:
  STDPLUS_VISITABLE()

 private:
  long double m_max_node_displacement_x = 0.0L;
  int m_max_node_displacement_x_node = 0;
  long double m_max_deflection = 0.0L;
  int m_max_deflection_member = 0;
  long double m_max_deflection_local_x = 0.0L;
  long double m_top_chord_max_compression = 0.0L;
  long double m_bottom_chord_max_compression = 0.0L;
  long double m_web_max_compression = 0.0L;
  long double m_top_chord_max_tension = 0.0L;
  long double m_bottom_chord_max_tension = 0.0L;
  long double m_web_max_tension = 0.0L;
  int m_top_chord_max_compression_member = 0;
  int m_top_chord_max_tension_member = 0;
  int m_bottom_chord_max_compression_member = 0;
  int m_bottom_chord_max_tension_member = 0;
  int m_web_max_compression_member = 0;
  int m_web_max_tension_member = 0;
};

}  // namespace structure

#endif
