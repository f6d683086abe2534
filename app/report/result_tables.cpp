/*
 * Formats the result rows as fixed-width fields in a report_fields::row stream and appends each
 * row to the line vector given at construction. Every Print method first tests the pass code.
 * Without verbose output, a row kind prints only when its bits are set (or, for some kinds, for
 * the DL or DLT pass). Member indexes taken from the post-processors become members through
 * member_of. Positions are measured at a check point on the member or, for axial forces, at the
 * member's middle. PrintAxialForces looks up the pass's in-span and nds_2001 post-processors and
 * passes their maxima, member by member, to the row printers below.
 */
#include "app/report/result_tables.h"

#include <cmath>
#include <cstdlib>
#include <iomanip>

#include "analysis/deflection_spans.h"
#include "analysis/structure_pass_code.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/structure_system.h"
#include "app/report/report_fields.h"
#include "app/report/report_pass_bits.h"
#include "joist/brindlast.h"
#include "joist/find_post_processor.h"
#include "stdplus/runtime_check.h"

using report_fields::fixed;
using report_fields::member_nodes;

namespace {

using report_fields::line_size;
using namespace report_pass_bits;

// Inches from the trimmed left end of the point at local_x on the member.
long double point_position(const structure::member& the_member, long double local_x,
                           const brindlast::brindlast& joist) {
  // The member's x direction cosine projects local_x onto the global x axis. Example: from-node x
  // 30, cosine 0.8, local_x 10 and left trim 2 give 30 + 8 - 2 = 36.
  return the_member.from_node().x() + the_member.direction_cosine_x() * local_x - joist.left_trim();
}

// Inches from the trimmed left end of the member's middle.
long double middle_position(const structure::member& the_member,
                            const brindlast::brindlast& joist) {
  // Uses the mean of the end nodes' x. Example: nodes at 10 and 50 with trim 2 give 28.
  return (the_member.from_node().x() + the_member.to_node().x()) / 2.0L - joist.left_trim();
}

// The member a check names by its index; the lookup fails the consistency
// check for an index the pass does not hold.
const structure::member& member_of(const structure::system& pass, int index) {
  // A negative index converts to a large unsigned value, which the pass does not hold.
  return pass.member_at(static_cast<std::uint32_t>(index));
}

}  // namespace

void result_tables::PrintReactions(const structure::system& pass, bool full) {
  const structure::pass_code_type code = pass.pass_code();
  // The DL and DLT passes list reactions even without verbose output or the reaction_rows bit.
  if (!m_verbose && !structure::is_dl_or_dlt_pass(code) && !has(code, reaction_rows)) return;
  const bool with_bearing_stress = structure::is_dl_or_dlt_pass(code) || has(code, bearing_stress);

  // Fields are the pass name in 5 columns, the node's absolute x in 8 columns with 2 decimals,
  // then an inch mark, four blanks, the row type and the magnitude in 10 columns.
  auto row = [&](const structure::node& n, char type, double magnitude, const std::string& suffix) {
    report_fields::row text;
    text << std::setw(5) << pass.name() << std::setw(8) << fixed(n.absolute_x(), 2) << "\"    "
         << type << std::setw(10) << fixed(magnitude, 2) << suffix;
    m_lines.emplace_back(text, TFontStyles(), line_size);
  };

  for (unsigned i = 0; i < pass.nodes_count(); ++i) {
    const structure::node& n = pass.node_at(i);
    report_fields::row suffix;
    // The suffix is built for every node but only Y rows use it.
    if (with_bearing_stress) suffix << " " << std::setw(6) << fixed(n.output_fbrg(), 2) << " psi";
    // Without the full listing only negative y reactions print; a reaction of exactly 0 is left
    // out.
    if (n.restrain_y() && (full || n.reaction_y() < 0)) row(n, 'Y', n.reaction_y(), suffix.str());
    // Horizontal reactions of 1 lb or less are dropped, so 0.6 or -0.9 prints no X row.
    if (n.restrain_x() && full && std::fabs(n.reaction_x()) > 1.0) row(n, 'X', n.reaction_x(), "");
    if (n.restrain_rotate_z() && full) row(n, 'M', n.reaction_moment_z(), "");
  }
}

void result_tables::PrintMaximumDeflections(const std::string& name, const structure::system& pass,
                                            const brindlast::brindlast& joist,
                                            const structure::post_processor_in_span* in_span) {
  const structure::post_processor_in_span* post = in_span;
  // Runs before the verbose filter below, so a missing in-span check fails for skipped passes too.
  STDPLUS_RUNTIME_CHECK_AT(post, "app/frmMain", 853);
  const structure::pass_code_type code = pass.pass_code();
  // Without verbose output the row needs the deflection_row bit set and the no_deflection_or_notes
  // bit clear.
  if (!m_verbose && (!has(code, deflection_row) || has(code, no_deflection_or_notes))) return;

  const long double d = post->max_deflection();
  const structure::member& the_member = member_of(pass, post->max_deflection_member());
  // L is the span in which the point lies, as the deflection check takes it.
  const long double x =
      structure::deflection_spans::point_x(the_member, post->max_deflection_local_x());
  const long double length = structure::deflection_spans(pass, joist.span()).length_at(x);
  // A deflection of zero gives a ratio of 0 and prints as L/0. Example: L = 240 and d = -0.5 give
  // 480, shown as L/480.
  const long double span_ratio = d != 0 ? std::fabs(length / d) : 0.0L;
  {
    report_fields::row text;
    // The deflection prints negated, so d = -0.5 shows as 0.50.
    text << " " << std::setw(5) << name << " y:" << member_nodes(the_member) << std::setw(5)
         << fixed(point_position(the_member, post->max_deflection_local_x(), joist), 2) << "\"  "
         << std::setw(6) << fixed(-d, 2) << "\""
         << " (L/" << fixed(span_ratio, 0) << ")";
    m_lines.emplace_back(text, TFontStyles(), line_size);
  }
  // The horizontal row appears only with verbose output and a non-zero largest node displacement.
  if (m_verbose && post->max_node_displacement_x() != 0) {
    report_fields::row text;
    text << " " << std::setw(5) << name << " x:         node " << std::setw(2)
         << post->max_node_displacement_x_node() << " " << std::setw(6)
         << fixed(post->max_node_displacement_x(), 2) << "\"";
    m_lines.emplace_back(text, TFontStyles(), line_size);
  }
}

void result_tables::PrintAxialForces(const std::string& name, const structure::system& pass,
                                     const brindlast::brindlast& joist) {
  const auto* in_span = find_post_processor<structure::post_processor_in_span>(pass);
  const auto* nds = find_post_processor<structure::post_processor_nds_2001>(pass);
  // All three category rows need the in-span check. Each category still filters on the pass code
  // inside PrintAxialForceRows.
  if (in_span) {
    PrintAxialForceRows(name, "P", "Top", in_span->top_chord_max_compression(),
                        in_span->top_chord_max_compression_member(),
                        in_span->top_chord_max_tension(), in_span->top_chord_max_tension_member(),
                        pass, joist);
    PrintAxialForceRows(name, "P", "Btm", in_span->bottom_chord_max_compression(),
                        in_span->bottom_chord_max_compression_member(),
                        in_span->bottom_chord_max_tension(),
                        in_span->bottom_chord_max_tension_member(), pass, joist);
    PrintAxialForceRows(name, "P", "Web", in_span->web_max_compression(),
                        in_span->web_max_compression_member(), in_span->web_max_tension(),
                        in_span->web_max_tension_member(), pass, joist);
  }
  // Without an NDS check, the stress index and shear rows are skipped even when the force rows
  // printed.
  if (!nds) return;

  // The larger of the two indexes of a category; the tension one on a tie.
  auto stress_index = [&](const char* type, const char* category, long double compression,
                          int compression_member, long double compression_x, long double tension,
                          int tension_member, long double tension_x, int mask) {
    // Strictly greater, so equal indexes print the tension member and its point.
    if (compression > tension)
      PrintStressIndexRow(name, type, category, compression, compression_member, compression_x,
                          pass, joist, mask);
    else
      PrintStressIndexRow(name, type, category, tension, tension_member, tension_x, pass, joist,
                          mask);
  };
  // Top and bottom chords share one mask, so both rows appear or neither does.
  stress_index("CSI", "Top", nds->top_chord_compression_csi(),
               nds->top_chord_compression_csi_member(), nds->top_chord_compression_csi_local_x(),
               nds->top_chord_tension_csi(), nds->top_chord_tension_csi_member(),
               nds->top_chord_tension_csi_local_x(), chord_stress_index_rows);
  stress_index("CSI", "Btm", nds->bottom_chord_compression_csi(),
               nds->bottom_chord_compression_csi_member(),
               nds->bottom_chord_compression_csi_local_x(), nds->bottom_chord_tension_csi(),
               nds->bottom_chord_tension_csi_member(), nds->bottom_chord_tension_csi_local_x(),
               chord_stress_index_rows);
  // The web row uses its own mask and is labelled SI rather than CSI.
  stress_index("SI", "Web", nds->web_compression_csi(), nds->web_compression_csi_member(),
               nds->web_compression_csi_local_x(), nds->web_tension_csi(),
               nds->web_tension_csi_member(), nds->web_tension_csi_local_x(), web_stress_index_row);
  PrintShearStressRow(name, nds->max_fv(), nds->max_fv_member(), nds->max_fv_local_x(), pass,
                      joist);
}

void result_tables::PrintAxialForceRows(const std::string& name, const std::string& type,
                                        const std::string& category, long double compression,
                                        int compression_member, long double tension,
                                        int tension_member, const structure::system& pass,
                                        const brindlast::brindlast& joist) {
  const structure::pass_code_type code = pass.pass_code();
  // The DL pass lists axial forces even without verbose output or the axial_force_rows bit.
  if (!m_verbose && !structure::is_dl_pass(code) && !has(code, axial_force_rows)) return;

  // A force row stands at the middle of its member.
  auto force_row = [&](long double force, int member) {
    const structure::member& the_member = member_of(pass, member);
    report_fields::row text;
    text << std::setw(5) << name << std::setw(5) << type << std::setw(4) << category
         << member_nodes(the_member) << std::setw(7) << fixed(middle_position(the_member, joist), 2)
         << "\"" << std::setw(10) << fixed(force, 2) << " #";
    return text.str();
  };

  std::string text;
  // When both are zero the first branch prints the compression row with 0.00.
  if (tension == 0)
    text = force_row(compression, compression_member);
  else if (compression == 0)
    text = force_row(tension, tension_member);
  else
    text = force_row(compression, compression_member) + "\n" + force_row(tension, tension_member);
  m_lines.emplace_back(std::move(text), TFontStyles(), line_size);
}

void result_tables::PrintStressIndexRow(const std::string& name, const std::string& type,
                                        const std::string& category, long double value, int member,
                                        long double local_x, const structure::system& pass,
                                        const brindlast::brindlast& joist, int mask) {
  // Every bit of the mask must be set. A two-bit mask with only one bit in the pass code prints
  // nothing.
  if (!m_verbose && (pass.pass_code() & mask) != mask) return;
  const structure::member& the_member = member_of(pass, member);
  report_fields::row text;
  text << std::setw(5) << name << std::setw(5) << type << std::setw(4) << category
       << member_nodes(the_member) << std::setw(7)
       << fixed(point_position(the_member, local_x, joist), 2) << "\"" << std::setw(10)
       << fixed(value, 2);
  m_lines.emplace_back(text, TFontStyles(), line_size);
}

void result_tables::PrintShearStressRow(const std::string& name, long double value, int member,
                                        long double local_x, const structure::system& pass,
                                        const brindlast::brindlast& joist) {
  // Without verbose output the shear row needs the shear_stress_row bit.
  if (!m_verbose && !has(pass.pass_code(), shear_stress_row)) return;
  const structure::member& the_member = member_of(pass, member);
  report_fields::row text;
  // Four blanks where the other rows have their category.
  text << std::setw(5) << name << std::setw(5) << "fv" << "    " << member_nodes(the_member)
       << std::setw(7) << fixed(point_position(the_member, local_x, joist), 2) << "\""
       << std::setw(10) << fixed(value, 2) << " psi";
  m_lines.emplace_back(text, TFontStyles(), line_size);
}
