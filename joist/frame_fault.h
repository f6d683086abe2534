#ifndef JOIST_FRAME_FAULT_H
#define JOIST_FRAME_FAULT_H

// What keeps a template's frame from being analysed as it is written,
// besides its chord lines (chord_line.h). The analysis takes a frame's
// numbers as they stand: a member of no length divides by it, one shorter
// than 1/16" leaves the frame too ill-conditioned to solve (the solve then
// blames the joist as not stable), two nodes at one place that no member
// joins cut the joist there, an in-span increment of 0 never reaches a
// member's end, a node that no member uses or nodes out of their order
// hide an end of the joist from the end-section check (which takes the
// first node for the left end and the last for the right one), and a
// section, material or plate number that is 0, negative, denormal or far
// beyond any member or plate makes the stiffness or a design value no
// usable number, the joist unstable, or every ratio 0 or infinite (a
// plate's teeth of 1e30 psi drop its failures; one of 0 width divides by
// 0). A template is refused for them as it is read. (Two members between
// the same two nodes, and a template's own squash links, are refused at
// their lines: template_line_faults.h.)

#include <string>
#include <utility>

namespace structure {
class element;
class node;
class system;
}  // namespace structure

namespace brindlast {

// The numbers of a frame's cross sections, materials and plates that the
// analysis takes, and their ranges: far beyond any member or plate of a
// floor truss, and near enough that a frame with any one of them at an end
// of its range (the others a joist's) solves soundly. Inches, square
// inches, psi and pounds.
struct frame_number_range {
  double low, high;
};
inline constexpr frame_number_range section_area_range{0.01, 1e4};          // area_cross_section
inline constexpr frame_number_range section_inertia_range{1e-4, 1e5};       // moment_of_inertia_z, sx
inline constexpr frame_number_range section_size_range{0.01, 1000};         // width, height
inline constexpr frame_number_range modulus_range{1000, 1e9};               // elastic_modulus, Emin
inline constexpr frame_number_range allowable_stress_range{1, 1e9};         // the allowable stresses
inline constexpr frame_number_range stability_coefficient_range{0.001, 1000};  // Kbe
// The plates' ranges are those of real metal connector plates, with a
// margin that keeps every built-in template and heavy plates (a 12" x 10"
// plate with 60 square inches in the chord, shear 1,650 and tension 2,600
// pounds per inch): wider ones let a file switch a plate's failures off
// (teeth of 1e9 psi drop them as surely as 1e30 did).
// A truss plate's teeth values V_LRAA, V_LRAE, V_LREA and V_LREE (psi), its
// steel's shear_value and tension_value (pounds per inch), a splice
// plate's allowable_tension (pounds per inch) and vlaa (psi). The built-in
// templates' lie from 180 to 1520.
inline constexpr frame_number_range plate_value_range{1, 1e4};
// A truss plate's chord_embedment_area, a member plate's embedment_area
// (1.25 to 17.5 square inches in the built-in templates).
inline constexpr frame_number_range plate_area_range{0.01, 1000};
// A truss plate's width, height and shear_length, a splice plate's length
// and width (1" to 8"). A shear length of 0 is none: the check takes the
// plate's width.
inline constexpr frame_number_range plate_size_range{0.01, 100};
// A truss plate's left and top, its edges from its node (-6.5" to -0.5").
inline constexpr frame_number_range plate_offset_range{-100, 100};
// A truss plate's gusset_bonus (none in the built-in templates; the
// gusset gives 318), and a member plate's nails (106 pounds each; none in
// the built-in templates, the gusset gives up to 8).
inline constexpr frame_number_range gusset_bonus_range{0, 1e4};
inline constexpr frame_number_range nails_range{0, 100};

// The first fault of the frame, as the end of a sentence that names it
// ("The template file \"...\" " before it); empty when there is none. Every
// member's nodes must exist, and the nodes lie on the frame's two chord
// lines (chord_lines_fault), which keeps the search for close nodes
// linear. In this order:
//   has member 2 (node 0 to node 1) of zero length: its end nodes lie at
//   one point (x = 0, y = 0)
//   has member 4 with an in-span increment of 0; it must be greater than 0
//   has member 4 with an in-span increment of 1e-05; over its length of
//   12.75" it would get more than 1000000 points
//   (written whole where six digits would read as an increment that is
//   taken: 1.2749999999999998e-05 over 12.75")
//   has node 25 (x = 100", y = 0) that no member uses; every node of a
//   joist's frame is an end of its members
//   lists node 4 (x = 12.75", y = 14.5") after node 3 (x = 24", y =
//   14.5"); a joist's frame lists its nodes from left to right, the lower
//   first where two share an x (the analysis takes the first for the
//   joist's left end and the last for its right end)
//   has node 8 (x = 72", y = 14.5") and node 9 (x = 72.001", y = 14.5")
//   less than 1/16" apart; no two nodes of a joist's frame lie closer (a
//   member that short leaves the frame too ill-conditioned to solve, and
//   two nodes that no member joins cut the joist there)
//   gives the cross section "2x4" the moment_of_inertia_z 1e+30, which is
//   not a number from 0.0001 to 100000
//   gives the material "web" the allowable_tensile_stress -1e+30, which is
//   not a number from 1 to 1e+09
//   gives the truss plate at node 2 (x = 12.75", y = 0) the V_LRAA 1e+30,
//   which is not a number from 1 to 10000
//   gives the 4th member plate of the truss plate at node 2 (x = 12.75",
//   y = 0) the member_id 5, whose member has its member plate at the node
//   already (the 3rd); a truss plate grips a member with one member plate
//   (also: no member_id, a member plate marked as naming none,
//   structure::member_plate::member_id_given; a member_id past the frame's
//   members; one whose member does not end at the node)
//   gives the member plate of member 27 at node 2 (x = 12.75", y = 0) the
//   embedment_area 0, which is not a number from 0.01 to 1000
//   gives the material "web" no Emin; it must be a number from 1000 to
//   1e+09 (the number marked as not given: mark_numbers_to_give)
// The in-span increment's limit is the in-span check's own
// (structure::post_processor_in_span::max_points_per_member); the nodes'
// least distance is the one a pass keeps between the nodes it adds
// (node_merge_distance), judged by the place rule (place_rule.h: 1/16"
// less 1e-9" is still 1/16"), and so is a shared x in the nodes' order
// (two nodes 1e-10" apart in x share it: the lower comes first). The numbers
// checked: every cross section's area_cross_section, moment_of_inertia_z,
// sx, width and height; every material's elastic_modulus,
// allowable_bending_stress and allowable_tensile_stress, a wood's
// allowable_compression_parallel_to_grain,
// allowable_compression_perpendicular_to_grain,
// allowable_shear_parallel_to_grain, Kbe and Emin, a steel's Fv; node by
// node, every number of its truss plate (but the check's results), the
// member each of that plate's member plates names, the embedment_area and
// nails of those the plate checks read (a web's or a post's,
// structure::plate_checks_read; any other is read by nothing, whatever it
// gives or leaves out, and a member plate's shear_length by no check), and
// the numbers of its splice plate (length, width, allowable_tension,
// vlaa). (A plane frame takes no shear modulus nor the moments of inertia
// about x and y.) Each kind's numbers, their ranges and those the file
// must give are one table, which mark_numbers_to_give reads too.
std::string frame_fault(const structure::system& frame);

// Marks every number of the element that frame_fault reads and that the
// file must give as not given (NaN), where the element's own default would
// stand for it: an Emin of 0 named as the file's, an allowable stress of 1
// psi or a plate's left of 0 taken without a word; and a member plate as
// naming no member (structure::member_plate::mark_member_id_not_given).
// The template reader calls it on each element it makes, before the
// element's attributes are read; a number read from a file is never NaN
// (the reader takes no "nan"), so frame_fault names a NaN as missing, and
// a member_id read marks the member plate as naming its member. Not
// marked: a shear length, a gusset bonus and nails, which left out are
// none, and a member's in_span_increment and a wood's Kbe, whose defaults
// are real values (1", and 0.439, that of sawn lumber). A member plate
// that the checks skip may leave its embedment_area out: the reader then
// sets it to 0, none (take_skipped_member_plates).
void mark_numbers_to_give(structure::element& element);

// Sets the embedment_area that a member plate the plate checks skip left
// out (NaN, as mark_numbers_to_give marked it) to 0, the area of none, so
// that the frame analyses, prints and reads back as given. Called on a
// frame that frame_fault passed.
void take_skipped_member_plates(structure::system& frame);

// The shortest text that reads back as the value ("2.5", "1e+30").
std::string exact_text(double value);

// A place on the frame as the faults name it: inches to six significant
// digits ("12.75\""), the 0 bare ("0").
std::string place_text(double value);

// Two places that differ, each written so that the texts differ too: as
// place_text, or whole where six digits would write them alike
// ("12.75\"" and "12.7500001\"").
std::pair<std::string, std::string> places_apart(double a, double b);

// A node as the faults name it: node 2 (x = 12.75", y = 0).
std::string node_text(const structure::node& n);

}  // namespace brindlast

#endif
