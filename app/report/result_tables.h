#ifndef APP_REPORT_RESULT_TABLES_H
#define APP_REPORT_RESULT_TABLES_H

// The rows of the report's result tables, pass by pass: reactions, maximum
// deflections, and axial forces with the stress indexes and the shear
// stress. Rows are plain lines of 8 points made of fixed-width fields, so
// that they line up under the column heads in the monospaced body font.
// Bits of the pass code choose the rows a pass contributes; with Verbose
// Output every pass contributes every row kind. Positions are inches from
// the joist's trimmed left end.

#include <string>
#include <vector>

#include "app/report/text_entry.h"

namespace brindlast {
class brindlast;
}
namespace structure {
class system;
class post_processor_in_span;
}  // namespace structure

class result_tables {
 public:
  result_tables(std::vector<text_entry>& lines, bool verbose_output)
      : m_lines(lines), m_verbose(verbose_output) {}

  // Y rows of the nodes restrained in y (without the full listing only the
  // negative ones), X rows beyond 1 lb and M rows with the full listing;
  // the DL and DLT passes (or bit 0x4000) add the bearing stress to Y rows.
  void PrintReactions(const structure::system& pass, bool full);
  // The largest in-span deflection with its span ratio, and with Verbose
  // Output the largest horizontal node displacement. A missing in-span
  // check fails the consistency check, whatever the pass.
  void PrintMaximumDeflections(const std::string& name, const structure::system& pass,
                               const brindlast::brindlast& joist,
                               const structure::post_processor_in_span* in_span);
  // The axial force rows of top chord, bottom chord and webs, their stress
  // index rows and the shear stress row. A pass without an in-span check
  // has no axial force rows; one without an NDS check no stress index and
  // shear stress rows.
  void PrintAxialForces(const std::string& name, const structure::system& pass,
                        const brindlast::brindlast& joist);
  // One line for a category: the compression row, the tension row, or both
  // joined by a line break (compression first) when both are non-zero.
  void PrintAxialForceRows(const std::string& name, const std::string& type,
                           const std::string& category, long double compression,
                           int compression_member, long double tension, int tension_member,
                           const structure::system& pass, const brindlast::brindlast& joist);
  void PrintStressIndexRow(const std::string& name, const std::string& type,
                           const std::string& category, long double value, int member,
                           long double local_x, const structure::system& pass,
                           const brindlast::brindlast& joist, int mask);
  void PrintShearStressRow(const std::string& name, long double value, int member,
                           long double local_x, const structure::system& pass,
                           const brindlast::brindlast& joist);

 private:
  std::vector<text_entry>& m_lines;
  bool m_verbose;
};

#endif
