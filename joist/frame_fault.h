#ifndef JOIST_FRAME_FAULT_H
#define JOIST_FRAME_FAULT_H

// What keeps a template's frame from being analysed as it is written,
// besides its chord lines (chord_line.h). The analysis takes a frame's
// numbers as they stand: a member of no length divides by it, an in-span
// increment of 0 never reaches a member's end, a node that no member uses
// or nodes out of their order hide an end of the joist from the end-section
// check (which takes the first node for the left end and the last for the
// right one), and a section or material number that is 0, negative,
// denormal or far beyond any member makes the stiffness or a design value
// no usable number, the joist unstable, or every ratio 0 or infinite. A
// template is refused for them as it is read.

#include <string>

namespace structure {
class system;
}

namespace brindlast {

// The numbers of a frame's cross sections and materials that the analysis
// takes, and their ranges: far beyond any member of a floor truss, and near
// enough that a frame with any one of them at an end of its range (the
// others a joist's) solves soundly. Inches and psi.
struct frame_number_range {
  double low, high;
};
inline constexpr frame_number_range section_area_range{0.01, 1e4};          // area_cross_section
inline constexpr frame_number_range section_inertia_range{1e-4, 1e5};       // moment_of_inertia_z, sx
inline constexpr frame_number_range section_size_range{0.01, 1000};         // width, height
inline constexpr frame_number_range modulus_range{1000, 1e9};               // elastic_modulus, Emin
inline constexpr frame_number_range allowable_stress_range{1, 1e9};         // the allowable stresses
inline constexpr frame_number_range stability_coefficient_range{0.001, 1000};  // Kbe

// The first fault of the frame, as the end of a sentence that names it
// ("The template file \"...\" " before it); empty when there is none. Every
// member's nodes must exist. In this order:
//   has member 2 (node 0 to node 1) of zero length: its end nodes lie at
//   one point (x = 0, y = 0)
//   has member 4 with an in-span increment of 0; it must be greater than 0
//   has member 4 with an in-span increment of 1e-05; over its length of
//   12.75" it would get more than 1000000 points
//   has node 25 (x = 100", y = 0) that no member uses; every node of a
//   joist's frame is an end of its members
//   lists node 4 (x = 12.75", y = 14.5") after node 3 (x = 24", y =
//   14.5"); a joist's frame lists its nodes from left to right, the lower
//   first where two share an x (the analysis takes the first for the
//   joist's left end and the last for its right end)
//   gives the cross section "2x4" the moment_of_inertia_z 1e+30, which is
//   not a number from 0.0001 to 100000
//   gives the material "web" the allowable_tensile_stress -1e+30, which is
//   not a number from 1 to 1e+09
// The in-span increment's limit is the in-span check's own
// (structure::post_processor_in_span::max_points_per_member). The numbers
// checked: every cross section's area_cross_section, moment_of_inertia_z,
// sx, width and height; every material's elastic_modulus,
// allowable_bending_stress and allowable_tensile_stress, a wood's
// allowable_compression_parallel_to_grain,
// allowable_compression_perpendicular_to_grain,
// allowable_shear_parallel_to_grain, Kbe and Emin, a steel's Fv. (A plane
// frame takes no shear modulus nor the moments of inertia about x and y.)
std::string frame_fault(const structure::system& frame);

}  // namespace brindlast

#endif
