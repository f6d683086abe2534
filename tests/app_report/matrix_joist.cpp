/*
 * Builds a joist whose seven passes carry fixed results from a table instead of a solution, so the
 * report tests' expected files follow from known numbers. make_pass turns each row into a frame
 * with an in-span check and, except for T, an NDS check, a plate check and an end-section check.
 * matrix_joist sets the joist's dimensions, supports and loads, pushes the passes in table order,
 * and can then add failures and messages. add_failures_and_notes finds passes by position, so it
 * depends on that order: DLTCd at 1, DL at 2, T at 3, D at 4, CLL at 6.
 */
#include <memory>

#include "analysis/structure_failures.h"
#include "joist/brindlast.h"
#include "joist/pass_codes.h"
#include "report_fixture.h"

namespace report_fixture {
namespace {

// The results each pass holds; the expected files follow from these.
struct pass_values {
  // make_pass also reads the name to choose special cases: "T", "D" and "CLL" change which checks
  // get values and which setters run.
  const char* name;
  // The DL row uses pass_code_dl_beside_temporary rather than pass_code_dl, so the code and the
  // name need not agree.
  structure::pass_code_type code;
  // reactions: node 0 (y, x, bearing stress), node 2 (y, bearing stress)
  double ry0, rx0, fbrg0, ry2, fbrg2;
  // in-span: deflection with its member and local x, horizontal node
  // displacement with its node, axial extremes (top chord on member 4,
  // bottom chord tension on member 0, web compression on 2, tension on 3)
  long double deflection;
  int deflection_member;
  long double deflection_x;
  long double displacement;
  int displacement_node;
  long double top_compression, bottom_tension, web_compression, web_tension;
  // NDS: top chord compression index (tension 0.3), web tension index
  // (compression 0.2), bottom chord indexes both 0.42, largest shear stress
  long double top_csi, web_si, fv;
  // plates: ratios, the web member, splice ratios with their nodes
  long double chord, web;
  int web_member;
  long double shear, tension, splice_bottom;
  int splice_bottom_node;
  long double splice_top;
  int splice_top_node;
  // glue
  double glue_left, glue_right;
};

// Values go in field order, two per source line. The DL and L deflections are written as fractions
// of 48, the span matrix_joist sets: -48/360 and -48/720.
const pass_values passes[] = {
    {"DLT",    brindlast::pass_code_dlt,
     -120.456, 1.0,
     101.4,    10.3,
     201,      -0.2,
     1,        1,
     0.031,    4,
     -1000.5,  800.75,
     -300.25,  200.5,
     0.51,     0.61,
     -151.333, 0.813,
     0.51,     2,
     0.21,     0.11,
     0.33,     1,
     -1,       -1,
     0.104,    -1},
    {"DLTCd",  brindlast::pass_code_dltcd,
     -220.456, 0.5,
     102.4,    20.3,
     202,      -0.16,
     1,        2,
     0,        0,
     -2000.5,  1600.75,
     -600.25,  400.5,
     0.52,     0.62,
     -152.333, 0.823,
     0.52,     2,
     0.22,     0.12,
     -1,       -1,
     -1,       -1,
     0.204,    0.101},
    {"DL",     brindlast::pass_code_dl_beside_temporary,
     -320.456, -1.01,
     103.4,    30.3,
     203,      -48.0L / 360,
     1,        3,
     0,        0,
     -3000.5,  2400.75,
     -900.25,  600.5,
     0.53,     0.63,
     -153.333, 0.833,
     0.53,     99,
     0.23,     0.13,
     0.44,     1,
     0.55,     4,
     0.304,    0.151},
    // T: an in-span check with only its deflection set; no NDS, plate or
    // end-section check.
    {"T",      brindlast::pass_code_t,
     -420.456, 0.5,
     104.4,    40.3,
     204,      -0.1,
     1,        4,
     0,        0,
     0,        0,
     0,        0,
     0,        0,
     0,        0,
     0,        0,
     0,        0,
     0,        0,
     0,        0,
     0,        0},
    // D: a plate check that recorded nothing.
    {"D",      brindlast::pass_code_d,
     -520.456, 0.5,
     105.4,    50.3,
     205,      -0.08,
     1,        5,
     0,        0,
     -5000.5,  4000.75,
     -1500.25, 1000.5,
     0.55,     0.65,
     -155.333, -1,
     -1,       -1,
     -1,       -1,
     -1,       -1,
     -1,       -1,
     0.0,      0.251},
    {"L",      brindlast::pass_code_l,
     -620.456, 0.5,
     106.4,    60.3,
     206,      -48.0L / 720,
     1,        6,
     0,        0,
     -6000.5,  4800.75,
     -1800.25, 1200.5,
     0.56,     0.66,
     -156.333, 0.863,
     0.56,     2,
     0.26,     0.16,
     -1,       -1,
     -1,       -1,
     0.604,    0.301},
    // CLL: an upward deflection on a web, a web member the check did not
    // record (-1), a wide shear ratio.
    {"CLL",    brindlast::pass_code_cll,
     -720.456, 2.25,
     107.4,    70.3,
     207,      0.05,
     2,        13,
     -0.126,   3,
     -7000.5,  5600.75,
     -2100.25, 1400.5,
     0.57,     0.67,
     -157.333, 0.873,
     0.57,     -1,
     10.5,     0.17,
     -1,       -1,
     0.66,     4,
     0.704,    0.351},
};

// The checks are added in a fixed order: in-span, then NDS, then plates, then the end-section
// check. Every value is set before its check is added.
std::shared_ptr<structure::plane_frame> make_pass(const pass_values& v) {
  auto pass = make_frame(v.name, v.code);
  const std::string name = v.name;
  // Only the names "T", "CLL" and, further down, "D" change what is built. Every other row gets
  // the full set of checks with all its values.
  const bool t_pass = name == "T";
  const bool cll_pass = name == "CLL";

  structure::node& n0 = pass->node_at(0);
  n0.set_reaction_y(v.ry0);
  n0.set_reaction_x(v.rx0);
  n0.set_output_fbrg(v.fbrg0);
  structure::node& n2 = pass->node_at(2);
  n2.set_reaction_y(v.ry2);
  n2.set_output_fbrg(v.fbrg2);
  // Only CLL holds node 2 in rotation and gives it a moment reaction of -1234.5. It is therefore
  // the only pass whose node 2 has a moment.
  if (cll_pass) {
    n2.set_restrain_rotate_z(true);
    n2.set_reaction_moment_z(-1234.5);
  }

  structure::post_processor_in_span in_span;
  in_span.set_max_deflection(v.deflection);
  in_span.set_max_deflection_member(v.deflection_member);
  in_span.set_max_deflection_local_x(v.deflection_x);
  in_span.set_max_node_displacement_x(v.displacement);
  in_span.set_max_node_displacement_x_node(v.displacement_node);
  // For T, the in-span check gets only the deflection and the horizontal node displacement. The
  // zeros in T's row after those fields are never read.
  if (!t_pass) {
    in_span.set_top_chord_max_compression(v.top_compression);
    in_span.set_top_chord_max_compression_member(4);
    in_span.set_bottom_chord_max_tension(v.bottom_tension);
    in_span.set_bottom_chord_max_tension_member(0);
    in_span.set_web_max_compression(v.web_compression);
    in_span.set_web_max_compression_member(2);
    in_span.set_web_max_tension(v.web_tension);
    in_span.set_web_max_tension_member(3);
  }
  pass->add_post_processor(in_span);
  // Returning here leaves T with no NDS, plate or end-section check.
  if (t_pass) return pass;

  // Only three NDS values come from the row: the top chord compression index, the web tension
  // index and the largest shear stress. The other indexes are the same in every pass: top chord
  // tension 0.3, both bottom chord indexes 0.42, web compression 0.2.
  structure::post_processor_nds_2001 nds = nds_check();
  nds.set_top_chord_compression_csi(v.top_csi);
  nds.set_top_chord_compression_csi_member(4);
  nds.set_top_chord_compression_csi_local_x(6);
  nds.set_top_chord_tension_csi(0.3);
  nds.set_top_chord_tension_csi_member(4);
  nds.set_top_chord_tension_csi_local_x(12);
  nds.set_bottom_chord_compression_csi(0.42);
  nds.set_bottom_chord_compression_csi_member(0);
  nds.set_bottom_chord_compression_csi_local_x(3);
  nds.set_bottom_chord_tension_csi(0.42);
  nds.set_bottom_chord_tension_csi_member(1);
  nds.set_bottom_chord_tension_csi_local_x(12);
  nds.set_web_compression_csi(0.2);
  nds.set_web_compression_csi_member(2);
  nds.set_web_compression_csi_local_x(13);
  nds.set_web_tension_csi(v.web_si);
  nds.set_web_tension_csi_member(3);
  nds.set_web_tension_csi_local_x(13);
  nds.set_max_fv(v.fv);
  nds.set_max_fv_member(0);
  nds.set_max_fv_local_x(2);
  pass->add_post_processor(nds);

  structure::tpi_2007_post_processor plates(false);
  // For D every plate setter is skipped, so its plate check is added with nothing recorded. Its
  // row's plate fields are never read.
  if (name != "D") {
    plates.set_max_chord_embedment_ratio(v.chord);
    plates.set_max_chord_embedment_ratio_node(1);
    plates.set_max_web_embedment_ratio(v.web);
    plates.set_max_web_embedment_ratio_node(3);
    plates.set_max_web_embedment_ratio_member(v.web_member);
    plates.set_max_shear_ratio(v.shear);
    plates.set_max_shear_ratio_node(0);
    plates.set_max_tension_ratio(v.tension);
    plates.set_max_tension_ratio_node(2);
    plates.set_max_bottom_splice_ratio(v.splice_bottom);
    plates.set_max_bottom_splice_ratio_node(v.splice_bottom_node);
    plates.set_max_top_splice_ratio(v.splice_top);
    plates.set_max_top_splice_ratio_node(v.splice_top_node);
  }
  pass->add_post_processor(plates);
  // The glue fields reach the report only through this end-section check.
  pass->add_post_processor(end_section_check(v.glue_left, v.glue_right));
  return pass;
}

// Failures and design considerations of three passes.
void add_failures_and_notes(brindlast::brindlast& joist) {
  using structure::system;
  // The indexes here must match the order in which matrix_joist pushes the table's passes.
  structure::plane_frame& dltcd = *joist.passes()[1];
  // A raw integer cast to the priority type, like -1 and 0 below. The report is therefore given
  // priorities that none of the named constants in this file uses.
  dltcd.add_message("Out of range", static_cast<system::design_consideration_priority>(12));

  structure::plane_frame& dl = *joist.passes()[2];
  // DL collects failures of every kind used here: node, member, plate and splice plate. It also
  // collects messages at several priorities.
  dl.add_failure(structure::node_failure(dl.node_at(2), 1.3, "Bearing failure at node 2"));
  dl.add_failure(
      structure::member_failure(dl.member_at(0), -1, 1.5, "Shear stress exceeds allowable", true));
  dl.add_failure(structure::member_failure(dl.member_at(1), 123.456789L, 1.5,
                                           "Compression stress exceeds allowable", true));
  // Unlike the two member failures above, this one passes false as its last argument.
  dl.add_failure(
      structure::member_failure(dl.member_at(2), 10, 2.0, "Unreported member failure", false));
  // These plate failures are added at node 3 before node 1, out of node order.
  dl.add_failure(structure::plate_failure(dl.node_at(3), 1.1, "Plate at node 3 fails"));
  dl.add_failure(structure::plate_failure(dl.node_at(1), 1.1, "Plate at node 1 fails"));
  dl.add_failure(
      structure::splice_plate_failure(dl.node_at(1), 1.4, "Splice plate at node 1 fails"));
  dl.add_message("Loads considered: dead and live", system::priority_notes);
  dl.add_message("This application conforms to ANSI/TPI 1", system::priority_conformance);
  dl.add_message("Project: Test", system::priority_project_name);
  // These two custom messages differ in the case of "warning".
  dl.add_message("U: WARNING: check the bearing", system::priority_custom);
  dl.add_message("U: warning in lower case", system::priority_custom);
  dl.add_message("Negative priority", static_cast<system::design_consideration_priority>(-1));
  dl.add_message("Priority zero note", static_cast<system::design_consideration_priority>(0));

  structure::plane_frame& t = *joist.passes()[3];
  t.add_message("T note", system::priority_notes);

  structure::plane_frame& d = *joist.passes()[4];
  // D's only failure passes false as its last argument, like DL's failure on member 2.
  d.add_failure(structure::member_failure(d.member_at(0), 3, 1.1, "Hidden", false));

  structure::plane_frame& cll = *joist.passes()[6];
  // CLL mixes three kinds of failure: a concentrated-live-load failure, a member failure with a
  // negative ratio, -0.5, and a member failure built from text alone.
  cll.add_failure(structure::cll_failure("Concentrated live load of 300 lb fails at 6'", true));
  cll.add_failure(structure::member_failure(cll.member_at(3), 5, -0.5, "Negative ratio", true));
  cll.add_failure(structure::member_failure(cll.member_at(4), "Top chord unbraced"));
  // The text contains "&&", so the report must pass it through unchanged.
  cll.add_message("Bearing && support note", system::priority_supports);
}

}  // namespace

// With with_failures false, the joist carries only the table's results. The dimensions are strings
// in the program's input forms. The supports and loads are given as a name and two description
// strings each.
std::unique_ptr<brindlast::brindlast> matrix_joist(bool with_failures) {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("12\"");
  joist->set_span("48");
  joist->set_left_trim("1.5");
  joist->set_right_trim("0.5");
  joist->set_quantity(3);
  joist->set_spacing("16");
  joist->add_support(std::make_unique<named_support>("Simple Supports", "Brg:1.75\",Inset: 0\""));
  joist->add_support(std::make_unique<named_support>("Pin", "2' from left"));
  joist->add_load(std::make_unique<named_load>("Linearly Variable", "0 to 4' from Left (Top)",
                                               "Live:10 to 20 Dead:5 to 10 plf"));
  joist->add_load(std::make_unique<named_load>("Standard Loads", "Entire Span",
                                               "Live:40 psf top,0 btm Dead:10 psf top,5 btm"));
  // Passes are pushed in table order before failures are added, because add_failures_and_notes
  // looks them up by index.
  for (const pass_values& v : passes) joist->passes().push_back(make_pass(v));
  if (with_failures) add_failures_and_notes(*joist);
  return joist;
}

}  // namespace report_fixture
