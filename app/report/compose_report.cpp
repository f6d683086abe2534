/*
 * Builds the printed report of a joist as a flat list of styled text lines. compose_report creates
 * a temporary composer on the caller's vector, and its run empties the vector and then appends
 * each section in print order. Each section pushes its own heading, then plain lines built in
 * report_fields rows, or hands the same vector to the report_sections and result_tables writers.
 * The verbose flag is shared by the sections: it lets a pass into the plate table, turns on every
 * line kind there and in the glue table, and is passed on to the result tables. The joist's
 * failure check decides both the banner and the wording of the design considerations.
 */
#include "app/report/compose_report.h"

#include <iomanip>
#include <memory>
#include <string>
#include <utility>

#include "analysis/conformance_lines.h"
#include "analysis/structure_pass_code.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/tpi_2007_post_processor.h"
#include "app/report/report_fields.h"
#include "app/report/report_pass_bits.h"
#include "app/report/report_sections.h"
#include "app/report/result_tables.h"
#include "joist/brindlast.h"
#include "joist/find_post_processor.h"

using report_fields::fixed;

namespace {

using report_fields::line_size;
using namespace report_pass_bits;

// The size of each FAILURE banner line; every other line made here uses line_size.
constexpr float banner_size = 30.0f;

// Headings are bold italic at the plain size and carry the heading flag on the entry itself.
text_entry heading(const char* text) {
  TFontStyles style;
  style << fsBold << fsItalic;
  return text_entry(text, style, line_size).set_heading(true);
}

// Overload for rows built in a report_fields::row, so callers hand over the stream rather than its
// string.
text_entry plain(const std::ostringstream& text) {
  return text_entry(text, TFontStyles(), line_size);
}

text_entry plain(std::string text) { return text_entry(std::move(text), TFontStyles(), line_size); }

class composer {
 public:
  composer(const brindlast::brindlast& joist, bool verbose, std::vector<text_entry>& lines)
      : m_joist(joist), m_verbose(verbose), m_lines(lines) {}

  // The calls run in the order the sections print. Clearing first means a reused vector never
  // keeps lines of an earlier report.
  void run() {
    m_lines.clear();
    joist_data();
    supports();
    loads();
    if (!m_joist.no_failures()) failures();
    reactions();
    maximum_deflections();
    axial_forces();
    plate_ratios();
    glue_shear_ratios();
    design_considerations();
  }

 private:
  using pass_ptr = std::shared_ptr<structure::plane_frame>;

  void joist_data() {
    m_lines.push_back(heading("Joist Data"));
    // The captions line up at their colons; no unit follows the numbers.
    m_lines.push_back(plain("   Span: " + m_joist.span_text()));
    m_lines.push_back(plain("Trim(L): " + m_joist.left_trim_text()));
    m_lines.push_back(plain("Trim(R): " + m_joist.right_trim_text()));
    // Two decimals with no unit: a depth of 9.5 prints as "Depth: 9.50".
    m_lines.push_back(plain("  Depth: " + fixed(m_joist.depth(), 2)));
    // The spacing is read only for a run of joists.
    if (m_joist.quantity() == 1)
      m_lines.push_back(plain("Spacing: None"));
    else
      m_lines.push_back(plain("Spacing: " + fixed(m_joist.spacing(), 2)));
  }

  void supports() {
    m_lines.push_back(heading("Supports"));
    for (auto it = m_joist.supports_begin(); it != m_joist.supports_end(); ++it) {
      report_fields::row text;
      // The name is left-aligned in 17 columns, so the brackets start in one column for names
      // shorter than 17 characters. setw is only a minimum, so a longer name pushes them right.
      text << std::left << std::setw(17) << (*it)->name() << "[" << (*it)->description() << "]";
      m_lines.push_back(plain(text));
    }
  }

  void loads() {
    m_lines.push_back(heading("Loads"));
    // Each load takes two lines: its name with its location, then its magnitude indented by one
    // space.
    for (auto it = m_joist.loads_begin(); it != m_joist.loads_end(); ++it) {
      report_fields::row where;
      where << std::left << std::setw(17) << (*it)->name() << "[" << (*it)->location_text() << "] ";
      m_lines.push_back(plain(where));
      m_lines.push_back(plain(" " + (*it)->magnitude_text()));
    }
  }

  void failures() {
    TFontStyles bold;
    bold << fsBold;
    // Five identical red banner lines, then each pass's failure list under a title made from its
    // name.
    for (int i = 0; i < 5; ++i)
      m_lines.push_back(text_entry("FAILURE", bold, banner_size).set_color(clRed));
    report_sections sections(m_lines);
    for (const pass_ptr& pass : m_joist.passes())
      sections.PrintFailures(pass->name() + " failures", pass->failures_begin(),
                             pass->failures_end());
  }

  void reactions() {
    m_lines.push_back(heading("Reactions"));
    m_lines.push_back(plain(" Pass Position Type Magnitude       fbrg"));
    result_tables tables(m_lines, m_verbose);
    for (const pass_ptr& pass : m_joist.passes()) tables.PrintReactions(*pass, true);
  }

  void maximum_deflections() {
    m_lines.push_back(heading("Maximum Deflections"));
    m_lines.push_back(plain("  Pass     Member Position     Deflection"));
    result_tables tables(m_lines, m_verbose);
    for (const pass_ptr& pass : m_joist.passes())
      tables.PrintMaximumDeflections(pass->name(), *pass, m_joist,
                                     find_post_processor<structure::post_processor_in_span>(*pass));
  }

  void axial_forces() {
    // The page prints "&&" as one ampersand.
    m_lines.push_back(heading("Max. Axial Forces && CSIs"));
    m_lines.push_back(plain(" Pass Type Member       Position Magnitude"));
    result_tables tables(m_lines, m_verbose);
    for (const pass_ptr& pass : m_joist.passes())
      tables.PrintAxialForces(pass->name(), *pass, m_joist);
  }

  // A line kind prints when verbose output is on or the pass code has any of the bits. For
  // example, code 0x600 asked for embedment_lines (0x200) gives true.
  bool wants(structure::pass_code_type code, structure::pass_code_type bits) const {
    return m_verbose || has(code, bits);
  }

  // One line of the plate table: the pass name right-aligned in 6, the
  // label, the ratio (2 decimals, right-aligned in 4), " @ " and the node.
  static std::string plate_line(const std::string& name, const char* label, long double ratio,
                                int node) {
    // A fresh row right-aligns the name. For example, plate_line("DL", " Shear            : ",
    // 0.874, 12) gives "    DL Shear            : 0.87 @ 12".
    report_fields::row text;
    text << std::setw(6) << name << label << std::setw(4) << fixed(ratio, 2) << " @ " << node;
    return text.str();
  }

  void plate_ratios() {
    m_lines.push_back(heading("Max. Plate Ratios"));
    for (const pass_ptr& pass : m_joist.passes()) {
      const structure::pass_code_type code = pass->pass_code();
      // Verbose output lets a no_plate_table pass back in, but a pass without a TPI 2007
      // post-processor is skipped either way.
      if (has(code, no_plate_table) && !m_verbose) continue;
      const auto* plates = find_post_processor<structure::tpi_2007_post_processor>(*pass);
      if (!plates) continue;
      const std::string name = pass->name();
      if (wants(code, embedment_lines)) {
        m_lines.push_back(
            plain(plate_line(name, " Chord Embedment  : ", plates->max_chord_embedment_ratio(),
                             plates->max_chord_embedment_node())));
        report_fields::row web;
        web << plate_line(name, " Web Embedment    : ", plates->max_web_embedment_ratio(),
                          plates->max_web_embedment_node());
        // The web member's end nodes, when the check recorded a member the
        // pass holds.
        const int member = plates->max_web_embedment_member();
        // A negative index means no member was recorded. The sign is checked before the unsigned
        // comparison, so -1 cannot wrap into a huge index.
        if (member >= 0 && static_cast<unsigned>(member) < pass->members_count()) {
          const structure::member& web_member = pass->member_at(static_cast<std::uint32_t>(member));
          web << " [" << web_member.from_node().index() << "-" << web_member.to_node().index()
              << "]";
        }
        m_lines.push_back(plain(web));
      }
      if (wants(code, shear_tension_lines)) {
        m_lines.push_back(plain(plate_line(name, " Shear            : ", plates->max_shear_ratio(),
                                           plates->max_shear_node())));
        m_lines.push_back(
            plain(plate_line(name, " Tension          : ", plates->max_tension_ratio(),
                             plates->max_tension_node())));
      }
      if (wants(code, splice_plate_lines)) {
        // The splice lines print only when a node was recorded; the embedment, shear and tension
        // lines print whatever their node is.
        if (plates->max_splice_bottom_node() >= 0)
          m_lines.push_back(
              plain(plate_line(name, " Splice Plate Btm : ", plates->max_splice_bottom_ratio(),
                               plates->max_splice_bottom_node())));
        if (plates->max_splice_top_node() >= 0)
          m_lines.push_back(
              plain(plate_line(name, " Splice Plate Top : ", plates->max_splice_top_ratio(),
                               plates->max_splice_top_node())));
      }
    }
  }

  void glue_shear_ratios() {
    m_lines.push_back(heading("Glue Shear Ratios"));
    for (const pass_ptr& pass : m_joist.passes()) {
      const auto* end_section = find_post_processor<structure::post_processor_end_section>(*pass);
      if (!end_section) continue;
      const structure::pass_code_type code = pass->pass_code();
      // DL and DLT passes always get glue lines, even without the glue_shear_lines bit or verbose
      // output.
      if (!wants(code, glue_shear_lines) && !structure::is_dl_or_dlt_pass(code)) continue;
      glue_line(pass->name(), " Left End  : ", end_section->left_glue_ratio());
      glue_line(pass->name(), " Right End : ", end_section->right_glue_ratio());
    }
  }

  void glue_line(const std::string& name, const char* label, double ratio) {
    report_fields::row text;
    text << std::setw(6) << name << label;
    // A negative ratio prints "n/a" instead of a number.
    if (ratio < 0)
      text << "n/a";
    else
      text << fixed(ratio, 2);
    m_lines.push_back(plain(text));
  }

  void design_considerations() {
    report_sections sections(m_lines);
    // A joist that fails in any pass, the scan's included, conforms to
    // nothing: a pass's statements that it conforms give way to the lines
    // that deny them, in their place.
    const bool fails = !m_joist.no_failures();
    for (const pass_ptr& pass : m_joist.passes()) {
      // The bit is tested with has, not wants, so verbose output does not bring these passes back.
      if (has(pass->pass_code(), no_deflection_or_notes)) continue;
      const std::string title = "Design Considerations [" + pass->name() + "]";
      if (!fails) {
        sections.PrintDesignConsiderations(title, pass->messages_begin(), pass->messages_end());
        continue;
      }
      // The copy keeps the pass's own messages unchanged. Only conformance-priority messages that
      // have a denial are rewritten; all others print as they are.
      structure::system::message_list messages(pass->messages_begin(), pass->messages_end());
      for (auto& message : messages) {
        if (message.first != structure::system::priority_conformance) continue;
        if (const char* denial = structure::conformance_lines::denial_of(message.second))
          message.second = denial;
      }
      sections.PrintDesignConsiderations(title, messages.cbegin(), messages.cend());
    }
  }

  const brindlast::brindlast& m_joist;
  bool m_verbose;
  std::vector<text_entry>& m_lines;
};

}  // namespace

void compose_report(const brindlast::brindlast& joist, bool verbose_output,
                    std::vector<text_entry>& lines) {
  composer(joist, verbose_output, lines).run();
}
