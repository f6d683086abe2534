#ifndef APP_REPORT_COMPOSE_REPORT_H
#define APP_REPORT_COMPOSE_REPORT_H

// The lines of the printed report of a joist and its analysed passes, in
// print order: joist data, supports, loads, the failure banner and lists,
// reactions, maximum deflections, axial forces and stress indexes, plate
// ratios, glue shear ratios and the design considerations of each pass.
// Verbose Output lists every pass and every line in the plate and glue
// tables and every row kind in the result tables. The lines hold copies of
// all texts; nothing of the joist is kept.

#include <vector>

#include "app/report/text_entry.h"

namespace brindlast {
class brindlast;
}

// Empties lines, then appends the report. Errors of the joist, of a pass or
// of a writer pass on, with the lines composed so far kept.
void compose_report(const brindlast::brindlast& joist, bool verbose_output,
                    std::vector<text_entry>& lines);

#endif
