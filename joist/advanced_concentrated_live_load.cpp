#include "joist/advanced_concentrated_live_load.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "analysis/structure_failures.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/tpi_2007_post_processor.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/find_post_processor.h"
#include "joist/input_limits.h"
#include "joist/length_field.h"
#include "joist/load_cll.h"
#include "joist/output_folder.h"
#include "joist/pass_codes.h"
#include "joist/pass_document.h"
#include "joist/place_rule.h"
#include "joist/scan_host.h"
#include "joist/scan_progress.h"
#include "joist/single_instance.h"
#include "joist/spec_keys.h"
#include "joist/template_fault.h"
#include "stdplus/excerpt.h"
#include "stdplus/files.h"
#include "stdplus/format.h"
#include "stdplus/ini_mem.h"
#include "stdplus/length.h"
#include "stdplus/state_manager.h"

namespace brindlast {
namespace {

using priority = structure::system::design_consideration_priority;

// A scan bound held to the positions where the patch fits: below 0 gives
// 0, beyond the limit gives the limit.
long double fitted(long double x, long double limit) {
  if (x < 0) return 0;
  return x > limit ? limit : x;
}

[[noreturn]] void refuse(const std::string& reason) {
  throw std::runtime_error("Cannot run test because " + reason);
}

}  // namespace

// One run of the scan over a joist. It keeps copies of the joist's own
// loads from its start and puts them back when it ends, in any way: an
// error while a position is built or solved must not leave the patch in
// the joist, where a save would store it as a uniform load.
class advanced_concentrated_live_load::scan {
 public:
  scan(advanced_concentrated_live_load& spec, brindlast& joist, scan_host& host,
       scan_progress& progress, const structure::plane_frame& frame)
      : m_spec(spec), m_joist(joist), m_host(host), m_progress(progress), m_frame(frame) {
    clone_loads(joist.loads_begin(), joist.loads_end(), m_kept);
  }
  // Restores a joist that an error left in the middle of the scan and
  // removes the snapshot this scan wrote, so that a failed scan leaves no
  // output of its own; the error passes on, so a failure of either is
  // dropped.
  ~scan() {
    if (m_restored) return;
    if (m_snapshot_written) remove_snapshot();
    try {
      restore();
    } catch (...) {
    }
  }
  scan(const scan&) = delete;
  scan& operator=(const scan&) = delete;

  // The joist's own loads and no passes, then the joist rebuilt from the
  // user interface's inputs while the scan still counts as running, so
  // that the rebuilt passes report its results. A rebuild that stopped (an
  // input the user changed meanwhile that the joist refuses) leaves no
  // passes to report them: that ends the analysis, naming the input.
  void restore() {
    m_restored = true;
    m_joist.loads().clear();
    clone_loads(m_kept.begin(), m_kept.end(), m_joist.loads());
    m_joist.passes().clear();
    const std::string stopped = m_host.update_joist_from_controls(m_joist);
    m_kept.clear();
    if (stopped.empty()) return;
    if (m_snapshot_written) remove_snapshot();
    throw std::runtime_error("The joist could not be rebuilt after the concentrated live load scan: " + stopped);
  }

  // Scans the positions planned, in order.
  void run(const positions& where, long double span) {
    m_side = where.side;
    m_pressure = m_spec.m_magnitude / ((where.side / 12) * (where.side / 12));
    m_snapshot = where.snapshot;
    m_span = span;
    for (long k = 0; k < where.count; ++k) position(where.at(k));
  }

 private:
  static void remove_snapshot() noexcept {
    try {
      stdplus::file_delete(cll_snapshot_path());
    } catch (...) {
    }
  }
  void position(long double x);
  std::unique_ptr<load_cll> patch(long double x) const;
  void refresh() {
    m_host.repaint_frame();
    m_host.process_messages();
  }
  void take_snapshot(const structure::plane_frame& pass, long double x);
  void note(int index, long double value, long double position) {
    maximum& kept = m_spec.m_maxima[static_cast<std::size_t>(index)];
    // Strictly greater: among equal values the first position stays.
    if (value > kept.value) kept = {value, position};
  }
  void note_maxima(const structure::plane_frame& pass, long double x);

  advanced_concentrated_live_load& m_spec;
  brindlast& m_joist;
  scan_host& m_host;
  scan_progress& m_progress;
  const structure::plane_frame& m_frame;
  load_list m_kept;
  bool m_restored = false;
  bool m_snapshot_written = false;
  long double m_side = 0;
  long double m_pressure = 0;
  long double m_snapshot = 0;
  long double m_span = 0;
};

std::unique_ptr<load_cll> advanced_concentrated_live_load::scan::patch(long double x) const {
  return patch_at(x, m_side, m_span, m_pressure);
}

std::unique_ptr<load_cll> advanced_concentrated_live_load::patch_at(long double x, long double side,
                                                                    long double span, long double pressure) {
  auto load = std::make_unique<load_cll>();
  // On a joist shorter than the patch the patch reaches past an end: only
  // the part over the joist loads it, at the patch's own intensity (a load
  // laid over a shorter stretch than typed would carry its whole weight
  // there).
  const long double from = std::max(x, 0.0L);
  const long double to = std::min(x + side, span);
  load->set_from((stdplus::format("%0.2f") % from).str());
  load->set_to((stdplus::format("%0.2f") % to).str());
  // The pass of the scan admits dead loads alone, so the patch is one.
  load->set_live_magnitude(0);
  load->set_pressure(pressure);
  load->set_pounds_per_linear_foot(false);
  return load;
}

void advanced_concentrated_live_load::scan::position(long double x) {
  m_progress.show_position(x, m_span);
  m_host.process_messages();

  m_joist.loads().clear();
  clone_loads(m_kept.begin(), m_kept.end(), m_joist.loads());
  m_joist.add_load(patch(x));
  m_joist.passes().clear();
  m_joist.create_pass(m_frame, pass_code_cll, "CLL");
  m_joist.passes().front()->add_message("- NOTE: All Non-CLL Live Loads Disabled.",
                                        priority::priority_notes);
  if (x == 0) refresh();
  // Held apart from the list, which the host's event handlers may touch.
  const std::shared_ptr<const structure::plane_frame> solved = m_joist.passes().front();
  // Solved where it is, unlike the ordinary passes: the pass was built for
  // this solve alone, and an error drops it with the scan, so a copy to
  // solve (and a frame left unsolved) serves nothing.
  m_joist.solve_pass(*m_joist.passes().front());
  refresh();

  take_snapshot(*solved, x);
  note_maxima(*solved, x);
  if (solved->failures_begin() != solved->failures_end()) {
    m_spec.m_failed = true;
    refresh();
  }

  if (m_spec.m_only_snapshot_position) {
    m_host.print_preview();
    m_host.process_messages();
    restore();
    throw stdplus::silent();
  }
  if (m_host.cancel_requested()) {
    restore();
    m_host.process_messages();
    throw stdplus::silent();
  }
  m_progress.clear_step_request();
  while (m_progress.paused() && !m_progress.step_requested()) m_host.process_messages();
}

void advanced_concentrated_live_load::scan::take_snapshot(const structure::plane_frame& pass,
                                                          long double x) {
  if (!config::instance().full_output()) return;
  // At or past the snapshot position as typed: a position reached in
  // decimal steps may lie a few units in the last place short of it.
  if (!(place_at_or_before(m_snapshot, x) || m_progress.step_requested() || m_progress.paused()))
    return;
  std::ostringstream comment;
  comment.imbue(std::locale::classic());
  comment << "<!-- CLL pass, load position " << x << " -->\n";
  m_snapshot_written = true;
  write_pass_document(cll_snapshot_path(), pass, comment.str());
  // The automatic snapshot is taken once; paused or stepping, every
  // position writes the file again.
  m_snapshot = m_span + 1;
}

void advanced_concentrated_live_load::scan::note_maxima(const structure::plane_frame& pass,
                                                        long double x) {
  if (const auto* nds = find_post_processor<structure::post_processor_nds_2001>(pass)) {
    note(csi_top_compression, nds->top_chord_compression_csi(), x);
    note(csi_bottom_compression, nds->bottom_chord_compression_csi(), x);
    note(csi_top_tension, nds->top_chord_tension_csi(), x);
    note(csi_bottom_tension, nds->bottom_chord_tension_csi(), x);
  }
  if (const auto* tpi = find_post_processor<structure::tpi_2007_post_processor>(pass)) {
    // A plate ratio is kept with the x of its node, looked up only for a
    // new maximum (a check that met no plate keeps no node).
    const auto note_plate = [&](int index, long double ratio, int node) {
      if (ratio > m_spec.m_maxima[static_cast<std::size_t>(index)].value)
        note(index, ratio, pass.node_at(static_cast<std::uint32_t>(node)).x());
    };
    note_plate(chord_embedment, tpi->max_chord_embedment_ratio(),
               tpi->max_chord_embedment_ratio_node());
    note_plate(web_embedment, tpi->max_web_embedment_ratio(), tpi->max_web_embedment_ratio_node());
    note_plate(top_splice_plate, tpi->max_top_splice_ratio(), tpi->max_top_splice_ratio_node());
    note_plate(bottom_splice_plate, tpi->max_bottom_splice_ratio(),
               tpi->max_bottom_splice_ratio_node());
  }
  if (const auto* in_span = find_post_processor<structure::post_processor_in_span>(pass))
    note(deflection, -in_span->max_deflection(), x);
}

const char* advanced_concentrated_live_load::maximum_title(int index) {
  static const char* const titles[maximum_count] = {
      "CSI Top Compression", "CSI Btm Compression", "CSI Top Tension",
      "CSI Btm Tension",     "Deflection",          "Chord Embedment",
      "Web Embedment",       "Top Splice Plate",    "Bottom Splice Plate"};
  return titles[index];
}

std::string advanced_concentrated_live_load::name() const { return "Concentrated Live Load"; }

std::string advanced_concentrated_live_load::description() const {
  return (stdplus::format("Magnitude: %0.1f lbs Application Length: %s Scan Increment: %s") %
          m_magnitude % m_application_length % m_scan_increment)
      .str();
}

bool advanced_concentrated_live_load::edit() { return run_edit_hook(*this); }

void advanced_concentrated_live_load::on_insert(brindlast& joist, advanced_list::iterator first,
                                                advanced_list::iterator last) {
  toggle_single_instance<advanced_concentrated_live_load, single_advanced_concentrated_live_load>(
      joist, first, last);
}

void advanced_concentrated_live_load::before_analysis(brindlast& joist) {
  const stdplus::state_manager<bool> running(m_scan_running, true);
  scan_host& host = current_scan_host();
  const std::unique_ptr<scan_progress> progress = host.open_progress();
  progress->show_patch(m_magnitude, m_application_length);
  host.process_messages();

  const long double span = length_field("Span", joist.span_text());
  const positions where = plan(span);
  std::string message;
  joist.validate(message);
  if (!message.empty()) refuse(message);

  // The scan judges the frame that the joist's own passes are built from:
  // the template of the folder of its regeneration (or a built-in one), or
  // the template that it carries from an archive. A template it cannot
  // have is refused as the regeneration refuses it, naming the folder's
  // file; and so is one that trips an internal check while a position is
  // solved.
  std::unique_ptr<structure::plane_frame> fresh;
  std::string frame_file;
  joist.build_model(joist.template_folder(), fresh, &frame_file);
  const structure::plane_frame* frame = fresh ? fresh.get() : joist.base_frame();
  if (!frame) throw std::runtime_error("The joist has no template frame");

  scan run(*this, joist, host, *progress, *frame);
  m_failed = false;
  m_maxima = maxima_type{};
  m_first_position = where.at(0);
  m_last_position = where.at(where.count - 1);
  m_scanned_whole_joist = where.whole_joist;
  try {
    run.run(where, span);
  } catch (...) {
    rethrow_template_fault(joist.embedded_template(), frame_file);
  }
  run.restore();
  host.process_messages();
}

// The increment in a message: a length, written as typed (cut to a
// readable length), without quotes that its inch mark would double.
std::string advanced_concentrated_live_load::increment_text() const { return stdplus::excerpt(m_scan_increment); }

auto advanced_concentrated_live_load::plan(long double span) const -> positions {
  positions where;
  where.side = length_field("Application Length", m_application_length);
  where.increment = length_field("Scan Increment", m_scan_increment);
  where.snapshot = length_field("Snapshot Position", m_snapshot_position);
  // An increment of zero would repeat one position for ever, a side of
  // zero leaves the patch's pressure undefined.
  if (!(where.increment > 0)) refuse("the scan increment must be greater than zero.");
  if (!(where.side > 0)) refuse("the application area side length must be greater than zero.");
  checked_application_length("Application Length", m_application_length);
  long double start = length_field("Scan Start", m_scan_start);
  long double stop = length_field("Scan Stop", m_scan_stop);
  if (where.snapshot < 0) where.snapshot = span / 2 - where.side / 2;
  if (stop < 0) stop = std::numeric_limits<long double>::infinity();
  const long double limit = span - where.side;
  start = fitted(start, limit);
  stop = fitted(stop, limit);
  where.snapshot = fitted(where.snapshot, limit);
  if (start > stop) std::swap(start, stop);
  // The defaults' range, 0 to the limit (the other way round on a joist
  // shorter than the patch).
  where.whole_joist = start == std::min(0.0L, limit) && stop == std::max(0.0L, limit);
  if (m_only_snapshot_position) {
    // One position, and the scan ends there: the increment plays no part.
    where.start = where.stop = where.snapshot;
    where.count = 1;
    return where;
  }
  where.start = start;
  where.stop = stop;
  // An increment lost in the rounding at either end of the range (the
  // positions farthest from 0), or one that the place rule takes for no
  // distance, leaves the patch where it was.
  if (same_place(start + where.increment, start) || same_place(stop + where.increment, stop))
    refuse("the scan increment " + increment_text() +
           " is too small to move the patch from one position to the next.");
  // The last position is the farthest start + k * increment not past the
  // stop as typed: 114" by 5.7" is 20 steps, though 114 / 5.7 in binary is
  // a hair below 20 (and 20 * 5.7 a hair above 114). The quotient is off by
  // a step at most; the count is the one the scan steps through.
  long double steps = std::floor((stop - start) / where.increment);
  if (place_at_or_before(start + (steps + 1) * where.increment, stop))
    steps += 1;
  else if (steps > 0 && !place_at_or_before(start + steps * where.increment, stop))
    steps -= 1;
  const long double count = steps + 1;
  if (count > max_positions)
    refuse((stdplus::format("the scan increment %s asks for %.0f positions, more than the "
                            "%.0f one scan may take.") %
            increment_text() % count % max_positions)
               .str());
  where.count = static_cast<long>(count);
  return where;
}

long double advanced_concentrated_live_load::positions::at(long k) const {
  const long double x = start + static_cast<long double>(k) * increment;
  return k == count - 1 && same_place(x, stop) ? stop : x;
}

void advanced_concentrated_live_load::on_regenerate() {
  if (!m_scan_running) m_failed = false;
}

void advanced_concentrated_live_load::apply(structure::plane_frame& frame, brindlast&,
                                            structure::pass_code_type pass_code, int stage) {
  if (stage != 6 || !structure::is_dl_pass(pass_code)) return;
  std::string rows = "- CLL Selected Maxima:\n  Item                - Load Pos - Value";
  for (int i = 0; i < maximum_count; ++i) {
    const maximum& kept = m_maxima[static_cast<std::size_t>(i)];
    if (kept.value == 0 && i != deflection) continue;
    rows += (stdplus::format("\n  %-20s  %7.0f\"   %0.2f") % maximum_title(i) % kept.position %
             kept.value)
                .str();
  }
  const long double side_ft = length_field("Application Length", m_application_length) / 12;
  const long double area = side_ft * side_ft;
  // The Start and Stop are the analysis's own, never the file's: a scan
  // over part of the joist says which part.
  std::string where;
  if (!m_scanned_whole_joist)
    where = m_first_position == m_last_position
                ? " at load position " + stdplus::length_text(m_first_position) + " only"
                : " at load positions from " + stdplus::length_text(m_first_position) + " to " +
                      stdplus::length_text(m_last_position) + " only";
  frame.add_message((stdplus::format("- Concentrated Live Loads have been considered%s.\n"
                                     "- CLL Magnitude: %.0f lbs (%.0f psf)\n"
                                     "- CLL Area Side Length: %s\n"
                                     "- CLL Area: %s s.f.\n"
                                     "%s") %
                     where % m_magnitude % (m_magnitude / area) % m_application_length % area % rows)
                        .str(),
                    priority::priority_notes);
  if (m_failed) frame.add_failure(structure::cll_failure("Concentrated Live Load Fails", true));
}

void advanced_concentrated_live_load::read(const stdplus::ini_mem& document,
                                           const std::string& section) {
  const long double magnitude = read_magnitude_key(document, section, "magnitude", m_magnitude);
  const std::string scan_increment =
      stdplus::ini_read(document, section, "scan_increment", m_scan_increment);
  const std::string application_length =
      stdplus::ini_read(document, section, "application_length", m_application_length);
  // The patch within its own limits, and its weight over it no more
  // pressure than a load may have.
  check_patch_pressure("application_length", application_length,
                       checked_application_length("application_length", application_length),
                       magnitude);
  const std::string snapshot_position = stdplus::ini_read(document, section, "snapshot_position", "-1");
  const bool only_snapshot_position = read_flag_key(document, section, "only_snapshot_position");
  m_magnitude = magnitude;
  m_scan_increment = scan_increment;
  m_application_length = application_length;
  m_snapshot_position = snapshot_position;
  m_only_snapshot_position = only_snapshot_position;
}

void advanced_concentrated_live_load::write(stdplus::ini_mem& document,
                                            const std::string& section) const {
  write_number_key(document, section, "magnitude", m_magnitude);
  document.set(section, "scan_increment", m_scan_increment);
  document.set(section, "application_length", m_application_length);
  document.set(section, "snapshot_position", m_snapshot_position);
  write_flag_key(document, section, "only_snapshot_position", m_only_snapshot_position);
}

void register_advanced_concentrated_live_load() {
  AdvancedSpecFactory().add_creator(advanced_concentrated_live_load::id, [] {
    return std::make_unique<advanced_concentrated_live_load>();
  });
}

}  // namespace brindlast
