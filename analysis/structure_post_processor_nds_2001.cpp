/*
 * Runs the wood check over a solved system. process stores the system, collects its restrained
 * nodes, then for each member with a wood material builds an nds_2001_calculator that checks the
 * points and column slenderness, and checks the supports at both end nodes. Those checks report
 * back through record_failure, record_bearing_failure, note_csi and note_fv, which share the
 * conformance flag and the governing-failure pointer. checked_system needs process to have run
 * first. After the members come the repetitive-factor notes, in dead-load passes only, and the
 * conformance lines.
 */
#include "analysis/structure_post_processor_nds_2001.h"

#include <cmath>
#include <ostream>

#include "analysis/nds_2001_calculator.h"
#include "analysis/nds_2001_text.h"
#include "analysis/structure_failures.h"
#include "analysis/structure_in_span.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_system.h"
#include "config/config.h"
#include "stdplus/runtime_check.h"

namespace structure {

namespace {

// Pass-code bit of the conformance lines.
constexpr pass_code_type conformance_lines_bit = 0x80;

}  // namespace

post_processor_nds_2001::post_processor_nds_2001(int pass_code, long double load_duration_factor)
    : m_pass_code(pass_code), m_load_duration_factor(load_duration_factor) {}

structure::system& post_processor_nds_2001::checked_system() {
  // Before process sets m_system this runtime check fires instead of returning a dangling
  // reference.
  STDPLUS_RUNTIME_CHECK(m_system);
  return *m_system;
}

void post_processor_nds_2001::process(structure::system& the_system) {
  m_system = &the_system;
  // Clearing the flag makes the minimum shear-test length be read from the settings again on each
  // run.
  m_have_minimum_shear_test_length = false;
  the_system.log() << nds_text::log_start << std::endl;

  for (auto n = the_system.nodes_begin(); n != the_system.nodes_end(); ++n)
    if (n->is_restrained()) m_supported_nodes.push_back(static_cast<int>(n->index()));

  // Each calculator may raise these factors. One still at 1 after the loop means no member applied
  // that repetitive factor, which chooses the note written below.
  long double max_factor_Fb = 1.0L;
  long double max_factor_Ft = 1.0L;
  long double max_factor_Fc = 1.0L;

  for (auto m = the_system.members_begin(); m != the_system.members_end(); ++m) {
    member& the_member = *m;
    if (dynamic_cast<const material_wood*>(&the_member.material()) == nullptr) continue;

    // Cleared per member so that record_failure compares only this member's failures. Points,
    // slenderness and supports all feed it before the winner is marked reported.
    m_governing_failure = nullptr;
    nds_2001_calculator calculator(*this, the_member, max_factor_Fb, max_factor_Ft, max_factor_Fc);
    calculator.check_points();
    calculator.check_column_slenderness();
    check_support(the_member, the_member.from_node());
    check_support(the_member, the_member.to_node());
    if (m_governing_failure != nullptr) m_governing_failure->set_reported(true);
  }
  // Once the loop ends no failure should be compared with the last member's stored one.
  m_governing_failure = nullptr;

  if (is_dl_pass(m_pass_code)) {
    if (max_factor_Fb == 1.0L) {
      the_system.add_message(nds_text::no_repetitive_factor, system::priority_notes);
    } else {
      the_system.add_message(nds_text::fill(nds_text::repetitive_factor_Fb, max_factor_Fb),
                             system::priority_notes);
    }
    // The Fc note is written only together with the Ft note, when the Ft factor differs from 1.
    if (max_factor_Ft != 1.0L) {
      the_system.add_message(nds_text::fill(nds_text::repetitive_factor_Ft, max_factor_Ft),
                             system::priority_notes);
      the_system.add_message(nds_text::fill(nds_text::repetitive_factor_Fc, max_factor_Fc),
                             system::priority_notes);
    }
  }

  // Passing lines need the conformance bit of the pass code. Failing lines are written whenever
  // any failure was recorded, with or without that bit.
  if ((m_pass_code & conformance_lines_bit) != 0 && m_conforms) {
    the_system.add_message(nds_text::conforms_nds, system::priority_conformance);
    the_system.add_message(nds_text::conforms_ibc, system::priority_conformance);
  }
  if (!m_conforms) {
    the_system.add_message(nds_text::not_conforms_nds, system::priority_conformance);
    the_system.add_message(nds_text::not_conforms_ibc, system::priority_conformance);
  }

  the_system.log() << nds_text::log_end << std::endl;
}

void post_processor_nds_2001::record_failure(const member_failure& the_failure) {
  m_conforms = false;
  // The system's stored copy is kept, not the argument, so set_reported marks the listed failure.
  // The strict comparison keeps the earlier of two failures with equal ratios.
  auto* stored = static_cast<member_failure*>(checked_system().add_failure(the_failure));
  if (m_governing_failure == nullptr || stored->ratio() > m_governing_failure->ratio())
    m_governing_failure = stored;
}

void post_processor_nds_2001::record_bearing_failure(const failure& the_failure) {
  m_conforms = false;
  // Bearing failures never become a member's governing failure.
  checked_system().add_failure(the_failure);
}

nds_member_group post_processor_nds_2001::group_of(const member& the_member) {
  const std::string& category = the_member.category();
  if (category == "weba" || category == "webb" || category == "webc") return nds_member_group::web;
  if (category == "chord")
    return the_member.from_node().y() != 0.0 ? nds_member_group::top_chord
                                             : nds_member_group::bottom_chord;
  return nds_member_group::none;
}

bool post_processor_nds_2001::counts_for_max_fv(const member& the_member) {
  const std::string& category = the_member.category();
  return category != "endsection" && category != "osb";
}

void post_processor_nds_2001::note_csi(const member& the_member, const in_span& point) {
  note_csi(group_of(the_member), the_member.index(), point);
}

void post_processor_nds_2001::note_fv(const member& the_member, const in_span& point) {
  if (counts_for_max_fv(the_member)) note_fv_unchecked(the_member.index(), point);
}

long double post_processor_nds_2001::minimum_shear_test_member_length() {
  if (!m_have_minimum_shear_test_length) {
    m_minimum_shear_test_length = brindlast::config::instance().minimum_shear_test_member_inches();
    m_have_minimum_shear_test_length = true;
  }
  return m_minimum_shear_test_length;
}

}  // namespace structure
