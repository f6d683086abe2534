#ifndef JOIST_LOAD_PARTS_H
#define JOIST_LOAD_PARTS_H

// What the uniform, linearly variable and concentrated loads share about
// the live and dead parts of a magnitude: which parts a pass takes, how a
// duration load (Cd not 1.0) acts in a pass, and how a pair is shown.

#include <optional>
#include <string>

#include "analysis/structure_pass_code.h"

namespace brindlast {

// The live part with bit 0x2 or 0x4 of the code, plus the dead part with
// bit 0x1.
long double pass_magnitude(structure::pass_code_type code, long double live, long double dead);

// What a load of the duration factor cd is divided by in the pass. A load
// whose Cd is 1.0 within 0.001 acts in every pass, divided by 1. A duration
// load does not act in a pass without the temporary bit 0x8 (nothing is
// returned); with it, it is divided by 1, or by cd where the pass applies
// Cd (0x10), and there cd also raises largest_cd.
std::optional<long double> duration_divisor(structure::pass_code_type code, long double cd,
                                            long double& largest_cd);

// Whether a magnitude text shows the duration factor: Cd differs from 1.0
// by 0.01 or more.
bool cd_shown(long double cd);

// "Live:" live " Dead:" dead, or the live part alone when the duration
// factor is shown (a duration load keeps its magnitude in the live part).
std::string live_dead_text(long double live, long double dead, bool cd_is_shown);

}  // namespace brindlast

#endif
