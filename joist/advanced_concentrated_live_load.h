#ifndef JOIST_ADVANCED_CONCENTRATED_LIVE_LOAD_H
#define JOIST_ADVANCED_CONCENTRATED_LIVE_LOAD_H

// The concentrated-live-load scan (type id 11): a square patch of floor of
// a given side length carrying a given total weight is moved along the top
// chord. When the joist is analysed, before its passes are solved, the
// spec builds and solves one "CLL" pass for each position of the patch,
// with the joist's dead loads and the patch (as a dead load) alone, and
// keeps the largest chord stress indexes, deflection and plate ratios with
// the positions where they occurred. The scan runs through the scan host
// (scan_host.h), which shows its progress and lets the user pause, step,
// look and cancel. The ordinary passes rebuilt at the end of the scan
// carry the maxima in their report notes, and a failure when any position
// failed. A joist holds at most one: adding a second removes the first.
//
// Positions are inches from the joist's left end, where the patch begins;
// the patch covers the position to the position plus its side length.

#include <array>
#include <memory>
#include <string>

#include "joist/advanced_spec.h"
#include "joist/input_limits.h"
#include "stdplus/silent.h"

namespace brindlast {

class load_cll;

// The quiet end of adding a second scan.
class single_advanced_concentrated_live_load : public stdplus::silent {};

class advanced_concentrated_live_load : public advanced_spec {
 public:
  static constexpr int id = 11;

  // The maxima, in their report order.
  enum maximum_index : int {
    csi_top_compression = 0,
    csi_bottom_compression,
    csi_top_tension,
    csi_bottom_tension,
    deflection,
    chord_embedment,
    web_embedment,
    top_splice_plate,
    bottom_splice_plate,
    maximum_count
  };
  // The largest value of one result over the positions of the last scan,
  // and where it occurred: the patch position for the stress indexes and
  // the deflection, the x of the plate's node for the plate ratios.
  struct maximum {
    long double value = 0;
    long double position = 0;
  };
  using maxima_type = std::array<maximum, maximum_count>;

  // The report's title of a maximum ("CSI Top Compression" ...).
  static const char* maximum_title(int index);

  advanced_concentrated_live_load* clone() const override {
    return new advanced_concentrated_live_load(*this);
  }
  // "Concentrated Live Load".
  std::string name() const override;
  // "Magnitude: 2000.0 lbs Application Length: 2.5' Scan Increment: 1.0\"".
  std::string description() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  double order() const override { return 0.9; }
  // Removes a scan present and refuses this one with
  // single_advanced_concentrated_live_load.
  void on_insert(brindlast& joist, advanced_list::iterator first,
                 advanced_list::iterator last) override;
  // The scan. Cancelled by the user, and after the single snapshot position
  // (whose report the host previews), it restores the joist and ends the
  // analysis with stdplus::silent. Refused before anything changes, with
  // std::runtime_error "Cannot run test because " and the reason: the
  // refusals of plan(), or a joist whose specs do not fit it (the
  // validation message). A text that does not parse raises the length
  // parser's error. Whatever ends the scan, an error included, the joist
  // gets its own loads back and is rebuilt through the host, and the
  // progress display is closed; an error also removes the snapshot file
  // the scan wrote. A rebuild that the host says stopped ends the analysis
  // with std::runtime_error "The joist could not be rebuilt after the
  // concentrated live load scan: " and the host's reason (the passes that
  // would report the scan were not built).
  void before_analysis(brindlast& joist) override;

  // The most positions one scan visits: each is a pass built and solved.
  static constexpr long double max_positions = 100000;
  // Where a scan puts the patch, in inches: count positions from start,
  // increment apart, the last the farthest not past stop, with the side
  // length of the patch and the snapshot position.
  struct positions {
    long double start = 0;
    long double stop = 0;
    long double increment = 0;
    long double side = 0;
    long double snapshot = 0;
    long count = 0;
    // Whether the range is the whole joist: the Start and the Stop left at
    // their defaults, or given at or beyond the ends of the patch's reach.
    bool whole_joist = true;
    // Position k, 0 to count - 1: start + k * increment, each from the
    // start, so that no rounding adds up over the steps. The last is the
    // stop itself where it lies there as typed (place_rule.h): a decimal
    // increment that divides the range ends there, though k times it in
    // binary may miss it by a few units in the last place.
    long double at(long k) const;
  };
  // The positions of this scan on a joist of the given span (inches). A
  // text that is not a length raises the length field's error. Refused
  // with std::runtime_error "Cannot run test because " and the reason: an
  // increment or side length of zero or below; and, unless the snapshot
  // position alone is scanned, an increment too small to move the patch
  // from one position to the next, or one that asks for more than
  // max_positions positions (the message names the count and the limit).
  // A side length beyond its limits (input_limits.h) raises
  // checked_application_length's error.
  positions plan(long double span) const;
  // The patch laid at x (inches from the left end) with its side length
  // and pressure (psf) on a joist of the span: only the part over the
  // joist, at the patch's own intensity, its ends to a hundredth of an
  // inch.
  static std::unique_ptr<load_cll> patch_at(long double x, long double side, long double span,
                                            long double pressure);
  // Clears the failure of the last scan, unless a scan is under way.
  void on_regenerate() override;
  // Stage 6 of the passes of dead and live loads: the report note with the
  // maxima, and the failure "Concentrated Live Load Fails" when some
  // position failed. A last scan over less than the whole joist names its
  // first and last positions in the note's first line (one position alone
  // as "at load position 9'6\" only"):
  //   - Concentrated Live Loads have been considered at load positions from 18' to 26' only.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  // Keys magnitude, scan_increment, application_length, snapshot_position
  // and only_snapshot_position; the start and stop positions are not
  // stored, so a joist read from a file scans its whole length. The
  // application length must lie within its limits and spread the magnitude
  // at a pressure within the loads' (input_limits.h); a refused file
  // changes nothing.
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  void check_length(const brindlast&, std::string&) const override {}

  // Total weight of the patch, lbs.
  // The magnitude setters refuse a value beyond the limits of
  // input_limits.h and then change nothing.
  long double magnitude() const { return m_magnitude; }
  void set_magnitude(long double value) {
    m_magnitude = checked_magnitude("magnitude", value);
  }
  // Step between positions (a length text).
  const std::string& scan_increment() const { return m_scan_increment; }
  void set_scan_increment(const std::string& value) { m_scan_increment = value; }
  // Side of the square patch (a length text).
  const std::string& application_length() const { return m_application_length; }
  void set_application_length(const std::string& value) { m_application_length = value; }
  // Where the snapshot is written automatically; negative: the patch
  // centred at mid-span.
  const std::string& snapshot_position() const { return m_snapshot_position; }
  void set_snapshot_position(const std::string& value) { m_snapshot_position = value; }
  // Scan the snapshot position alone, preview its report and stop.
  bool only_snapshot_position() const { return m_only_snapshot_position; }
  void set_only_snapshot_position(bool value) { m_only_snapshot_position = value; }
  // First position; negative: 0.
  const std::string& scan_start() const { return m_scan_start; }
  void set_scan_start(const std::string& value) { m_scan_start = value; }
  // Last position; negative: as far as the patch fits on the span.
  const std::string& scan_stop() const { return m_scan_stop; }
  void set_scan_stop(const std::string& value) { m_scan_stop = value; }

  const maxima_type& maxima() const { return m_maxima; }
  // The positions of the last scan: the first, the last, and whether they
  // are the whole joist's (until a scan has run, they are).
  long double first_position() const { return m_first_position; }
  long double last_position() const { return m_last_position; }
  bool scanned_whole_joist() const { return m_scanned_whole_joist; }
  // Whether some position of the last scan failed.
  bool failed() const { return m_failed; }
  bool scan_running() const { return m_scan_running; }

 private:
  class scan;

  // The increment as a message names it.
  std::string increment_text() const;

  long double m_magnitude = 2000.0L;
  std::string m_scan_increment = "1.0\"";
  std::string m_application_length = "2.5'";
  std::string m_snapshot_position = "-1.0";
  bool m_only_snapshot_position = false;
  std::string m_scan_start = "-1.0";
  std::string m_scan_stop = "-1.0";
  maxima_type m_maxima{};
  long double m_first_position = 0;
  long double m_last_position = 0;
  bool m_scanned_whole_joist = true;
  bool m_failed = false;
  bool m_scan_running = false;
};

// Registers the kind with the factory of advanced modifications.
void register_advanced_concentrated_live_load();

}  // namespace brindlast

#endif
