#ifndef JOIST_PASS_CODES_H
#define JOIST_PASS_CODES_H

// The codes of the load passes that the joist builds, and the bits of a
// pass code that the joist model reads beside the shared ones of
// analysis/structure_pass_code.h (dead 0x1, live 0x2, temporary 0x8, Cd
// applied 0x10).

#include "analysis/structure_pass_code.h"

namespace brindlast {

using structure::pass_code_type;

// Passes made when some load is temporary (its duration factor is not 1.0).
inline constexpr pass_code_type pass_code_dlt = 0x018815AB;
inline constexpr pass_code_type pass_code_dltcd = 0x0610025B;
inline constexpr pass_code_type pass_code_dl_beside_temporary = 0x01841763;
inline constexpr pass_code_type pass_code_t = 0x0820102C;
// "DL" when no load is temporary.
inline constexpr pass_code_type pass_code_dl = 0x078417E3;
// Always.
inline constexpr pass_code_type pass_code_d = 0x06011921;
inline constexpr pass_code_type pass_code_l = 0x06021922;
// The pass of the concentrated-live-load scan.
inline constexpr pass_code_type pass_code_cll = 0x0044E721;

// Live parts of the uniform, linearly variable and concentrated loads act
// (the standard loads take their live parts from the live bit alone).
inline constexpr pass_code_type pass_live_distributed = 0x4;
// The truss-plate check writes its conformance line.
inline constexpr pass_code_type pass_conformance_line = 0x80;
// The pass gets a deflection check.
inline constexpr pass_code_type pass_deflection_check = 0x1000;
// The identity of a pass.
inline constexpr pass_code_type pass_is_d = 0x10000;
inline constexpr pass_code_type pass_is_l = 0x20000;
inline constexpr pass_code_type pass_is_dl = 0x40000;
inline constexpr pass_code_type pass_is_dlt = 0x80000;
inline constexpr pass_code_type pass_is_dltcd = 0x100000;
inline constexpr pass_code_type pass_is_t = 0x200000;
inline constexpr pass_code_type pass_is_cll = 0x400000;
// The pass's design considerations stay out of the report.
inline constexpr pass_code_type pass_no_report_notes = 0x08000000;
// Added for the first of the two rounds in which the loads are applied to a
// pass, the round in which only the concentrated loads act and make their
// chord nodes; never stored in a pass.
inline constexpr pass_code_type pass_concentrated_round = 0x10000000;

}  // namespace brindlast

#endif
