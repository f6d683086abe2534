/*
 * Swaps the deflection limits (L/denominator) of a joist's passes for ones chosen by application.
 * description() builds the report text; apply() at stage 6 adds that text as a note to the
 * conformance-line pass and hands each pass kind its denominator through the frame's
 * deflection-check post-processor. read() checks every value, first against the dialog's range and
 * then against the minimums of the application read, before storing any of them. on_insert passes
 * the insertion to toggle_single_instance.
 */
#include "joist/advanced_deflection_criteria.h"

#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "joist/edit_hooks.h"
#include "joist/find_post_processor.h"
#include "joist/number_field.h"
#include "joist/pass_codes.h"
#include "joist/single_instance.h"
#include "joist/spec_keys.h"
#include "stdplus/ini_mem.h"
#include "stdplus/to_string.h"

namespace brindlast {
namespace {

// Floor and custom applications are not roofs, so only the three roof kinds get the pitch note in
// description().
bool is_roof(int application) {
  return application == advanced_deflection_criteria::roof_plaster_ceiling ||
         application == advanced_deflection_criteria::roof_non_plaster_ceiling ||
         application == advanced_deflection_criteria::roof_no_ceiling;
}

// A value outside the list gives an empty name, so description() would begin with ": L:".
std::string application_name(int application) {
  switch (application) {
    case advanced_deflection_criteria::floor:
      return "Floor";
    case advanced_deflection_criteria::roof_plaster_ceiling:
      return "Roof + Plaster Ceiling";
    case advanced_deflection_criteria::roof_non_plaster_ceiling:
      return "Roof + Non-Plaster Ceiling";
    case advanced_deflection_criteria::roof_no_ceiling:
      return "Roof + No Ceiling";
    case advanced_deflection_criteria::custom_application:
      return "Custom Application";
    default:
      return "";
  }
}

// A denominator from 0 to what the dialog's box (an int) holds, so that
// every value read converts to it. Answers the text it was read from, or
// for a missing key the text of the value kept.
std::string read_denominator(const stdplus::ini_mem& document, const std::string& section,
                             const std::string& key, long double& value) {
  // A missing key leaves the value untouched and still answers a text, so the later minimum check
  // in read() has something to name.
  if (!document.has_key(section, key)) return stdplus::to_string(value);
  const std::string text = document.get(section, key, "");
  const long double read = extended_number_field(key, text);
  // Only the dialog's range is checked here; the application's minimum is checked in read() once
  // the application is known.
  check_limits(key, text, read, 0, INT_MAX);
  value = read;
  return text;
}

}  // namespace

// Any application outside the four named ones, the custom one included, gets 100 for each
// denominator.
auto advanced_deflection_criteria::minimum_denominators(int application) -> minimums {
  switch (application) {
    case floor:
      return {360, 0, 240};
    case roof_plaster_ceiling:
      return {360, 360, 240};
    case roof_non_plaster_ceiling:
      return {240, 240, 180};
    case roof_no_ceiling:
      return {180, 180, 120};
    default:
      return {100, 100, 100};
  }
}

std::string advanced_deflection_criteria::name() const { return "Change Deflection Criteria"; }

std::string advanced_deflection_criteria::description() const {
  std::string text = application_name(m_application) + ": L: L/" +
                     stdplus::to_string(m_l_denominator) + " DL: L/" +
                     stdplus::to_string(m_dl_denominator);
  // Floors print no T limit, matching their T minimum of zero.
  if (m_application != floor) text += " T: L/" + stdplus::to_string(m_t_denominator);
  if (is_roof(m_application)) text += "\n- ROOF PITCH NOT TO EXCEED 1/2 INCH PER FOOT";
  return text;
}

bool advanced_deflection_criteria::edit() { return run_edit_hook(*this); }

void advanced_deflection_criteria::on_insert(brindlast& joist, advanced_list::iterator first,
                                             advanced_list::iterator last) {
  toggle_single_instance<advanced_deflection_criteria, single_advanced_deflection_criteria>(
      joist, first, last);
}

void advanced_deflection_criteria::apply(structure::plane_frame& frame, brindlast&,
                                         structure::pass_code_type pass_code, int stage) {
  if (stage != 6) return;
  if (pass_code & pass_conformance_line) {
    frame.add_message("- Special Deflection Criteria:", structure::system::priority_notes);
    frame.add_message(description(), structure::system::priority_notes);
  }

  constexpr pass_code_type dl_passes = pass_is_dl | pass_is_dlt | pass_is_dltcd;
  std::optional<long double> denominator;
  if ((pass_code & dl_passes) && (pass_code & structure::pass_temporary)) {
    // "DLT" and "DLTCd" keep the limit that pass building gave them.
  } else if (pass_code & pass_is_t) {
    // The T test comes before the DL, D and L tests, so a non-temporary pass carrying pass_is_t
    // along with other bits gets the T denominator.
    denominator = m_t_denominator;
    // Roofs and custom applications print the "T" pass's considerations.
    if (m_application >= roof_plaster_ceiling && m_application <= custom_application)
      frame.pass_code() &= ~pass_no_report_notes;
  } else if (pass_code & dl_passes) {
    denominator = m_dl_denominator;
  } else if (pass_code & pass_is_d) {
    // "D" keeps its limit.
  } else if (pass_code & pass_is_l) {
    denominator = m_l_denominator;
  } else {
    // A pass with none of the D, DL, DLT or L bits ends the application with this error.
    throw std::runtime_error(
        "ERROR: While applying advanced_deflection_criteria - Expected pass to be one of : "
        "d,dl,dlt,l");
  }
  // Passes that keep their own limit leave the post-processor untouched; a frame with no
  // deflection check gets nothing either.
  if (!denominator) return;
  if (auto* check = find_post_processor<structure::post_processor_deflection_check>(frame))
    check->set_criterion(*denominator);
}

void advanced_deflection_criteria::read(const stdplus::ini_mem& document,
                                        const std::string& section) {
  // Values are read into locals and stored only after every check has passed, so a refused file
  // leaves the spec as it was.
  long double dl = m_dl_denominator, t = m_t_denominator, l = m_l_denominator;
  const std::string dl_text = read_denominator(document, section, "dl_denominator", dl);
  const std::string t_text = read_denominator(document, section, "t_denominator", t);
  const std::string l_text = read_denominator(document, section, "l_denominator", l);
  // One of the applications of the list: another number would be read as
  // a custom application with limits that nobody chose.
  const auto application = static_cast<int>(
      read_whole_key(document, section, "application", m_application, floor, custom_application));
  // A file holds what the dialog would let through: below its minimum a
  // denominator would switch the check off (L/0 fails nowhere).
  const minimums least = minimum_denominators(application);
  // With a custom application, for example, the minimum is 100, so a denominator of 90 read from
  // the file is refused here and nothing is stored.
  check_limits("dl_denominator", dl_text, dl, least.dl, INT_MAX);
  check_limits("t_denominator", t_text, t, least.t, INT_MAX);
  check_limits("l_denominator", l_text, l, least.l, INT_MAX);
  m_dl_denominator = dl;
  m_t_denominator = t;
  m_l_denominator = l;
  m_application = application;
}

void advanced_deflection_criteria::write(stdplus::ini_mem& document,
                                         const std::string& section) const {
  // Written with extended_number_text so that extended_number_field reads the same value back in
  // read_denominator.
  document.set(section, "dl_denominator", extended_number_text(m_dl_denominator));
  document.set(section, "t_denominator", extended_number_text(m_t_denominator));
  document.set(section, "l_denominator", extended_number_text(m_l_denominator));
  stdplus::ini_write(document, section, "application", m_application);
}

void register_advanced_deflection_criteria() {
  // The factory creates a default spec for type id advanced_deflection_criteria::id; read() then
  // fills it from the file.
  AdvancedSpecFactory().add_creator(advanced_deflection_criteria::id, [] {
    return std::make_unique<advanced_deflection_criteria>();
  });
}

}  // namespace brindlast
