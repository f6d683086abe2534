// Load passes: regeneration of the joist's passes and the building of one
// pass from the template frame, its specs, checks and notes.

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/tpi_2007_post_processor.h"
#include "joist/brindlast.h"
#include "joist/chord_bracing.h"
#include "joist/chord_line.h"
#include "joist/copy_plane_frame.h"
#include "joist/exception_no_member_available.h"
#include "joist/exception_position_faults.h"
#include "joist/existing_chord_node.h"
#include "joist/gusset.h"
#include "joist/item_length_fault.h"
#include "joist/left_most_bottom_node.h"
#include "joist/left_most_top_node.h"
#include "joist/multiple_ply.h"
#include "joist/pass_codes.h"
#include "joist/right_most_bottom_node.h"
#include "joist/right_most_top_node.h"
#include "joist/support_positioned.h"
#include "joist/template_fault.h"
#include "stdplus/scope_exit.h"
#include "stdplus/to_string.h"
#include "vcl/Classes.h"

namespace brindlast {
namespace {

using structure::is_dl_pass;
using priority = structure::system::design_consideration_priority;

// Adds the notes carried only by the first pass: project name, description, the decking note and
// the key to the pass names.
void add_first_pass_notes(structure::plane_frame& pass, const std::string& project,
                          const std::string& description) {
  pass.add_message("- Project:" + project, priority::priority_project_name);
  pass.add_message("- Description:" + description, priority::priority_project_description);
  pass.add_message("- Top Chord to be Properly Decked Along its Full Length.",
                   priority::priority_notes);
  pass.add_message(
      "- Pass names are encoded based on the loads considered.  D = Dead Loads , L = Live Loads "
      ", T = Temporary Loads - that is, any Load where Cd is not 1.0 , Cd = Temporary Loads have "
      "Cd applied",
      priority::priority_notes);
}

// Counts the nodes held horizontally (restrained in x) and warns when there are none or more than
// one; exactly one adds no message. It is called only on the first pass, once every pass is built.
void add_horizontal_support_caution(structure::plane_frame& pass) {
  const auto held = std::count_if(pass.nodes_begin(), pass.nodes_end(),
                                  [](const structure::node& n) { return n.restrain_x(); });
  if (held == 0)
    pass.add_message(
        "- Caution: It is not recommended to model the component with no horizontal supports, "
        "e.g., with no pinned supports",
        priority::priority_notes);
  else if (held > 1)
    pass.add_message(
        "- Caution: It is not recommended to model the component with multiple horizontal "
        "supports, e.g., multiple pinned supports",
        priority::priority_notes);
}

// The two extreme chord nodes at one end: removed for a trim of 12, else
// moved to the cut at x.
void trim_end(structure::plane_frame& frame, bool twelve, double x,
              int (*top)(const structure::system&), int (*bottom)(const structure::system&)) {
  if (twelve) {
    // Removing a node renumbers the others, so each is looked up afresh.
    frame.remove_node(existing_chord_node(top(frame), chord_type::top));
    frame.remove_node(existing_chord_node(bottom(frame), chord_type::bottom));
    return;
  }
  // For a partial trim, the two end nodes are moved to the cut. For example, a left trim of 6 puts
  // the leftmost top and bottom chord nodes at x = 6; a right trim of 6 on 240 of stock puts the
  // rightmost ones at x = 234.
  frame.node_at(existing_chord_node(top(frame), chord_type::top)).set_x(x);
  frame.node_at(existing_chord_node(bottom(frame), chord_type::bottom)).set_x(x);
}

// The plywood gusset's note: the lines of GUSSET_TXT joined into
// paragraphs. A line blank after trimming ends a paragraph (an empty one is
// dropped); the others are appended untrimmed, with nothing between them.
std::vector<std::string> gusset_paragraphs() {
  TStringList lines;
  read_text_lines("GUSSET_TXT", source_resource, lines);
  std::vector<std::string> paragraphs;
  std::string current;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string line = lines[i].str();
    // A line counts as blank when it holds only these whitespace characters.
    if (line.find_first_not_of(" \t\r\n\v\f") != std::string::npos) {
      current += line;
      continue;
    }
    if (!current.empty()) paragraphs.push_back(current);
    current.clear();
  }
  // The last paragraph needs no blank line after it to be kept.
  if (!current.empty()) paragraphs.push_back(current);
  return paragraphs;
}

// The ply count of the end-section check: the first multiple-ply spec's,
// else 1.
int end_section_plies(const advanced_list& advanced) {
  const auto found = find_multiple_ply(advanced.begin(), advanced.end());
  if (found == advanced.end()) return 1;
  // Clamping to INT_MAX keeps a huge unsigned ply count from wrapping to a negative int.
  return static_cast<int>(
      std::min<unsigned>(static_cast<const multiple_ply*>(*found)->plies(), INT_MAX));
}

// Gives each chord member beyond the outermost vertical supports a stiff buckle length equal to
// that overhang. For example, chord nodes from 0 to 240 with supports at 12 and 228 give 12 to
// members ending at or left of 12 and to members starting at or right of 228.
void mark_chord_cantilevers(structure::plane_frame& frame, chord_type chord) {
  const auto on_chord = [chord](const structure::node& n) { return on_chord_line(n.y(), chord); };
  // Sentinels at the extremes let the first chord node set both the minimum and the maximum.
  constexpr long double largest = std::numeric_limits<long double>::max();
  long double r_min = largest, r_max = -largest, c_min = largest, c_max = -largest;
  bool restrained = false;
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    if (!on_chord(*n)) continue;
    c_min = std::min<long double>(c_min, n->x());
    c_max = std::max<long double>(c_max, n->x());
    if (!n->restrain_y()) continue;
    restrained = true;
    r_min = std::min<long double>(r_min, n->x());
    r_max = std::max<long double>(r_max, n->x());
  }
  // With no vertical support on the chord, or with supports at both of its ends, there is no
  // overhang to mark.
  if (!restrained || (r_min == c_min && r_max == c_max)) return;

  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const structure::node& start = m->from_node();
    const structure::node& finish = m->to_node();
    if (!is_chord_member(start, finish, chord)) continue;
    // The left overhang applies only to members that end at or before the leftmost support, and
    // the right one only to members that start at or after the rightmost support.
    if (r_min > c_min && finish.x() <= r_min)
      m->set_stiff_buckle_length(static_cast<double>(r_min - c_min));
    if (r_max < c_max && start.x() >= r_max)
      m->set_stiff_buckle_length(static_cast<double>(c_max - r_max));
  }
}

}  // namespace

void brindlast::regenerate(const std::string& template_folder) {
  m_template_folder = template_folder;
  // The template folder's file that the passes are built from, once read.
  std::string frame_file;
  try {
    // Every advanced spec is told of the regeneration before any pass is built.
    for (advanced_spec* spec : m_advanced) spec->on_regenerate();

    std::unique_ptr<structure::plane_frame> fresh;
    // When build_model leaves fresh empty, the passes are built from the stored base frame
    // instead.
    build_model(template_folder, fresh, &frame_file);
    const structure::plane_frame* frame = fresh ? fresh.get() : m_base_frame.get();
    if (!frame) throw std::runtime_error("The joist has no template frame");

    // Any temporary load calls for the four-pass set DLT, DLTCd, DL and T; otherwise a single DL
    // pass is built. D and L always follow, so they are the last two passes.
    const bool temporary = std::any_of(m_loads.begin(), m_loads.end(),
                                       [](const load_spec* load) { return load->temporary(); });
    m_passes.clear();
    if (temporary) {
      create_pass(*frame, pass_code_dlt, "DLT");
      create_pass(*frame, pass_code_dltcd, "DLTCd");
      create_pass(*frame, pass_code_dl_beside_temporary, "DL");
      create_pass(*frame, pass_code_t, "T");
    } else {
      create_pass(*frame, pass_code_dl, "DL");
    }
    create_pass(*frame, pass_code_d, "D");
    create_pass(*frame, pass_code_l, "L");

    // The new frame replaces the base frame only once every pass has been built; on a throw the
    // old base frame and template file are kept.
    if (fresh) {
      m_base_frame = std::move(fresh);
      m_template_file = frame_file;
    }
    add_horizontal_support_caution(*m_passes.front());
  } catch (const exception_no_member_available&) {
    m_passes.clear();
    rethrow_as_position_faults();
  } catch (...) {
    m_passes.clear();
    rethrow_template_fault(m_embedded_template, frame_file);
  }
}

// Must be called only from inside a catch handler: the bare throw rethrows the exception being
// handled, and outside a handler it would call std::terminate.
void brindlast::rethrow_as_position_faults() const {
  std::string faults;
  try {
    check_lengths(faults);
  } catch (const std::exception&) {
    // A text that is no length: the position's own error stands.
    faults.clear();
  }
  if (faults.empty()) throw;
  throw exception_position_faults(faults);
}

void brindlast::create_pass(const structure::plane_frame& frame, structure::pass_code_type code,
                            const std::string& name) {
  // The pass is a growable copy of the template frame, appended so that it is already listed while
  // its own stages run.
  m_passes.push_back(copy_plane_frame_to_grow(frame));
  structure::plane_frame& pass = *m_passes.back();
  // Marking the pass in build and bumping the build counter let pass_uncovered_stretches cache its
  // results for this build only; the scope_exit clears the mark even when a stage throws.
  m_pass_in_build = &pass;
  ++m_pass_builds;
  const stdplus::scope_exit built([this] { m_pass_in_build = nullptr; });
  pass.reset_effective_lengths();
  pass.calculate_member_lengths();
  pass.set_pass_code(code);
  pass.set_name(name);
  // Shifts the pass left by the left trim.
  pass.set_x_offset(-m_left_trim);
  if (m_passes.size() == 1) add_first_pass_notes(pass, m_project, m_description);
  // The gusset note goes only on DL passes, and only when a gusset spec is present.
  if (is_dl_pass(code) && find_gusset(m_advanced.begin(), m_advanced.end()) != m_advanced.end())
    for (const std::string& paragraph : gusset_paragraphs())
      pass.add_message(paragraph, priority::priority_supports);

  // Advanced specs run at six numbered stages between the built-in steps: before the trim, after
  // the trim, after supports, after loads, after the count, and after post-processors and
  // cantilever marking. Each spec is run at every stage and is passed the stage number.
  apply_advanced_specs(pass, code, 1);
  apply_full_trim(pass);
  apply_advanced_specs(pass, code, 2);
  apply_support_specs(pass);
  apply_advanced_specs(pass, code, 3);
  apply_load_specs(pass, code);
  apply_advanced_specs(pass, code, 4);
  // Clamped like the ply count so the cast cannot wrap negative.
  pass.set_count(static_cast<int>(std::min<unsigned>(m_quantity, INT_MAX)));
  apply_advanced_specs(pass, code, 5);
  pass.set_spacing(m_spacing);

  pass.add_post_processor(structure::post_processor_in_span());
  if (is_dl_pass(code)) {
    pass.add_post_processor(structure::post_processor_cantilever_check());
    pass.add_post_processor(structure::post_processor_concentrated_load_check());
  }
  pass.add_post_processor(structure::post_processor_nds_2001(code, m_largest_cd));
  // The TPI processor is told whether the pass code carries the conformance-line bit.
  pass.add_post_processor(structure::tpi_2007_post_processor((code & pass_conformance_line) != 0));
  // The plies of a multiple-ply joist scale the end section.
  const int plies = end_section_plies(m_advanced);
  structure::post_processor_end_section end_check(
      m_perimeter_of_adhesion, m_shear_stress_allowable, m_perimeter_of_adhesion,
      m_shear_stress_allowable, end_section_length, m_stock_length - end_section_length,
      m_osb_depth, m_web_depth, m_node_depth, m_shear_flow_constant, plies);
  // Bearing capacity grows with the plies: with 2 plies, a bearing of 3.5 allows 7000.
  end_check.bearing_table() = {{1.75L, 3000.0L * plies},
                               {3.5L, 3500.0L * plies},
                               {5.5L, 4000.0L * plies},
                               {7.25L, 4500.0L * plies}};
  pass.add_post_processor(end_check);

  // The spacing warning is added only on DL passes.
  if (m_spacing > 24.0L && is_dl_pass(code))
    pass.add_message(
        "- WARNING: Spacing exceeds 24\""
        " This spacing will remove any repetitive member increases.  See NDS 2005 Pg 28, Section "
        "4.3.9."
        "Brindlast does not recommend this spacing for flooring applications. Contact your "
        "decking "
        "manufacturer to verify that your decking can distribute loading safely with this "
        "spacing.",
        priority::priority_notes);
  if (code & pass_deflection_check) {
    // Passes whose code has the dead-load bit are checked against span/240, all others against
    // span/360.
    structure::post_processor_deflection_check deflection(
        name, (code & structure::pass_dead) ? 240 : 360);
    deflection.set_length(m_span);
    pass.add_post_processor(deflection);
  }
  // Cantilevers are marked before stage 6 so that the final advanced specs see the stiff buckle
  // lengths.
  mark_cantilevers(pass);
  apply_advanced_specs(pass, code, 6);
  // Every stage that adds, removes or holds chord nodes has acted: each
  // chord member now takes the unbraced length of its run along the chord.
  set_chord_unbraced_lengths(pass);
}

// Before changing the frame, checks that the trims add up to the stock less the span, to within
// 0.0001. For example, 240 of stock and a span of 228 need left + right = 12.
void brindlast::apply_full_trim(structure::plane_frame& frame) const {
  const long double stock = m_stock_length;
  const long double left = m_left_trim;
  const long double right = m_right_trim;
  // The negated test also rejects a NaN sum, which fails every comparison.
  if (!(std::fabs(left + right - (stock - m_span)) <= 0.0001L)) {
    if (has_full_trim()) throw std::runtime_error(full_trim_needs_even_span());
    throw std::runtime_error(trims_do_not_add_up());
  }
  if (left != 0) {
    if (left < 0) throw std::runtime_error("Left trim is less than zero");
    if (left > 12) throw std::runtime_error("Left trim is greater than twelve");
    // A trim of exactly 12 removes the end nodes; anything between 0 and 12 moves them to the cut.
    trim_end(frame, left == 12, static_cast<double>(left), left_most_top_node,
             left_most_bottom_node);
  }
  if (right != 0) {
    if (right < 0) throw std::runtime_error("Right trim is less than zero");
    if (right > 12) throw std::runtime_error("Right trim is greater than twelve");
    trim_end(frame, right == 12, static_cast<double>(stock - right), right_most_top_node,
             right_most_bottom_node);
  }
}

// For example, a span of 100 gives floor(100 / 24) * 2 = 8, so the message offers 8' or 10'. A
// span of 20 gives 0, so only 2' is offered.
std::string brindlast::full_trim_needs_even_span() const {
  // The even feet below and above the span; no span is cut to 0'.
  const long double lower = std::floor(m_span / 24) * 2;
  const auto feet = [](long double value) { return stdplus::to_string(value) + "'"; };
  return "Full-trim applied for non-even span: the span " + m_span_text +
         " is not a whole number of even feet, which a full trim needs (" +
         (lower > 0 ? feet(lower) + " or " : std::string()) + feet(lower + 2) +
         "); change the span or remove the full trim.";
}

// For example, 240 of stock, a span of 228 and trims of 6 and 4 read: must add up to 12", not 6" +
// 4" = 10".
std::string brindlast::trims_do_not_add_up() const {
  const auto inches = [](long double value) { return stdplus::to_string(value) + "\""; };
  return "Trim does not add up: the left and right trims must add up to " +
         inches(m_stock_length - m_span) + " (the stock length " + inches(m_stock_length) +
         " of " + stock_name() + " less the span " + inches(m_span) + "), not " +
         inches(m_left_trim) + " + " + inches(m_right_trim) + " = " +
         inches(m_left_trim + m_right_trim);
}

void brindlast::apply_support_specs(structure::plane_frame& frame) {
  // In order of position: a support finds its node after those nearer the
  // left end, so supports within the snap distance of each other meet at
  // the node the first of them finds or makes, whatever the list order.
  std::vector<support_place> places;
  places.reserve(m_supports.size() + 1);
  // Each support may add several places; every new one is tagged with its spec so that a failure
  // while applying is named for that spec.
  for (support_spec* support : m_supports) {
    const std::size_t first = places.size();
    naming_item(*this, "Supports", m_supports, *support, [&] { support->places(*this, places); });
    for (std::size_t k = first; k < places.size(); ++k) places[k].owner = support;
  }
  // The sort is stable, so places at the same x keep list order.
  std::stable_sort(places.begin(), places.end(),
                   [](const support_place& a, const support_place& b) { return a.x < b.x; });
  for (const support_place& place : places)
    naming_item(*this, "Supports", m_supports, *place.owner, [&] { place.support->apply(frame, *this); });
}

void brindlast::apply_load_specs(structure::plane_frame& frame, structure::pass_code_type code) {
  // In order of position (list order where places are equal): a load finds
  // its nodes after those nearer the left end, so ends within the snap
  // distance of each other meet at the node the first of them finds or
  // makes, and every load's total is the same whatever the list order.
  // Loads that make no node come first; so does one whose place cannot be
  // read, so that its apply raises the error as before.
  using place_type = std::pair<long double, long double>;
  // The place given to a load that makes no node: before every place.
  constexpr long double before_every_place = -std::numeric_limits<long double>::infinity();
  std::vector<std::pair<place_type, load_spec*>> ordered;
  ordered.reserve(m_loads.size());
  for (load_spec* load : m_loads) {
    // Used when the load has no place, and also when reading its place throws.
    place_type place{before_every_place, before_every_place};
    try {
      place = load->place(*this).value_or(place);
    } catch (const std::exception&) {
    }
    ordered.emplace_back(place, load);
  }
  // Pairs compare by their first value, then by their second, so equal first places fall back to
  // the second value, then to list order.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  // Reset per pass, so the NDS post-processor built after the loads sees only this pass's largest
  // Cd.
  m_largest_cd = 0;
  // Every load is applied twice in the same order: first with the concentrated-round bit added to
  // the code, then with the plain pass code.
  for (const auto& placed : ordered) {
    load_spec* load = placed.second;
    naming_item(*this, "Loads", m_loads, *load,
                [&] { load->apply(frame, *this, code | pass_concentrated_round, m_largest_cd); });
  }
  for (const auto& placed : ordered) {
    load_spec* load = placed.second;
    naming_item(*this, "Loads", m_loads, *load, [&] { load->apply(frame, *this, code, m_largest_cd); });
  }
}

void brindlast::apply_advanced_specs(structure::plane_frame& frame, structure::pass_code_type code,
                                     int stage) {
  // Every spec is called at every stage and passed the stage number.
  for (advanced_spec* spec : m_advanced)
    naming_item(*this, "Advanced", m_advanced, *spec, [&] { spec->apply(frame, *this, code, stage); });
}

std::vector<chord_cut> brindlast::pass_uncovered_stretches(const structure::system& frame,
                                                           chord_type chord) const {
  // Only the top and bottom chords of the pass in build are cached; any other frame or chord is
  // worked out afresh on each call.
  const bool kept = &frame == m_pass_in_build &&
                    (chord == chord_type::bottom || chord == chord_type::top);
  if (!kept) return uncovered_stretches(frame, chord);
  // One cache slot per chord, indexed by the chord enum's value.
  std::optional<uncovered_stretches_found>& found = m_uncovered[static_cast<std::size_t>(chord)];
  if (!found) found = uncovered_stretches_found{};
  // The stored stretches are reused only while the build number and the frame's geometry still
  // match.
  if (!found->found_on(m_pass_builds, frame)) found->find(m_pass_builds, frame, chord);
  return found->stretches;
}

// Matches only when the build number, the node and member counts, every node's x and y, and every
// member's two end indices all equal what was recorded.
bool brindlast::uncovered_stretches_found::found_on(unsigned pass_build, const structure::system& frame) const {
  if (build != pass_build || node_places.size() != 2 * std::size_t{frame.nodes_count()} ||
      member_ends.size() != 2 * std::size_t{frame.members_count()})
    return false;
  // A NaN never equals itself: such a frame is looked at anew every time.
  auto place = node_places.begin();
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n, place += 2)
    if (place[0] != n->x() || place[1] != n->y()) return false;
  auto ends = member_ends.begin();
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m, ends += 2)
    if (ends[0] != m->from() || ends[1] != m->to()) return false;
  return true;
}

// Records the build number, every node place and every member end, then finds the stretches, so a
// later found_on can tell whether the frame changed.
void brindlast::uncovered_stretches_found::find(unsigned pass_build, const structure::system& frame,
                                               chord_type chord) {
  build = pass_build;
  node_places.clear();
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    node_places.push_back(n->x());
    node_places.push_back(n->y());
  }
  member_ends.clear();
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    member_ends.push_back(m->from());
    member_ends.push_back(m->to());
  }
  stretches = uncovered_stretches(frame, chord);
}

// The bottom chord is marked first, then the top chord.
void brindlast::mark_cantilevers(structure::plane_frame& frame) {
  mark_chord_cantilevers(frame, chord_type::bottom);
  mark_chord_cantilevers(frame, chord_type::top);
}

}  // namespace brindlast
