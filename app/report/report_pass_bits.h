#ifndef APP_REPORT_REPORT_PASS_BITS_H
#define APP_REPORT_REPORT_PASS_BITS_H

// The bits of a pass code that select lines of the printed report (the
// joist model gives each pass its code; the shared DL and DLT tests are in
// analysis/structure_pass_code.h, the joist's own bits in
// joist/pass_codes.h).

#include "analysis/structure_pass_code.h"
#include "joist/pass_codes.h"

namespace report_pass_bits {

using structure::pass_code_type;

inline constexpr pass_code_type deflection_row = 0x20;
inline constexpr pass_code_type shear_stress_row = 0x40;
inline constexpr pass_code_type splice_plate_lines = 0x100;
inline constexpr pass_code_type embedment_lines = 0x200;
inline constexpr pass_code_type shear_tension_lines = 0x400;
// The pass stays out of the plate table.
inline constexpr pass_code_type no_plate_table = 0x800;
inline constexpr pass_code_type reaction_rows = 0x2000;
inline constexpr pass_code_type bearing_stress = 0x4000;
inline constexpr pass_code_type axial_force_rows = 0x8000;
inline constexpr pass_code_type glue_shear_lines = 0x400000;
inline constexpr pass_code_type web_stress_index_row = 0x800000;
inline constexpr pass_code_type chord_stress_index_rows = 0x2000000;
// The pass has no deflection row and no design considerations: the joist's
// bit, which its deflection criteria clear to bring a pass's notes back.
inline constexpr pass_code_type no_deflection_or_notes = brindlast::pass_no_report_notes;

// Whether the code has any of the bits.
constexpr bool has(pass_code_type code, pass_code_type bits) { return (code & bits) != 0; }

}  // namespace report_pass_bits

#endif
