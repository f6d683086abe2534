#include "joist/support_positioned.h"

#include <algorithm>
#include <cstdint>

#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/length_field.h"
#include "joist/spec_keys.h"
#include "stdplus/ini_mem.h"

namespace brindlast {

std::string support_positioned::description() const {
  // The end is named first, so that a bad end is the error reported.
  const std::string end = end_type_name(m_end);
  return "Brg:" + m_bearing + ",@:" + m_position + " {" + end + "/" + chord_type_name(m_chord) +
         "}";
}

bool support_positioned::edit() { return run_edit_hook(*this); }

void support_positioned::apply(structure::plane_frame& frame, brindlast& joist) {
  const long double position = length_field("Position", m_position);
  const long double bearing = bearing_field(m_bearing);
  const config& settings = config::instance();
  const bool plate_snap = settings.snap_plate_supports();
  const std::string snap = settings.snap_supports();

  // Supports that meet at one node (within the snap distance of each
  // other, or beyond the joist and moved onto its end node) hold it
  // together, whatever their order: in every direction any of them fixes,
  // on the longest of their bearings.
  structure::node& support =
      joist.chord_node_at(frame, position, m_end, m_chord, plate_snap, snap, nullptr);
  support.set_restrain_x(support.restrain_x() || fix_horizontal());
  support.set_restrain_y(support.restrain_y() || fix_vertical());
  support.set_restrain_rotate_z(support.restrain_rotate_z() || fix_rotation());
  support.set_bearing_length(std::max(support.bearing_length(), static_cast<double>(bearing)));
  if (!m_squash) return;

  // Finding the other chord's node may split a member and renumber the
  // nodes, so the support's node is found again afterwards.
  const chord_type other_chord =
      m_chord == chord_type::bottom ? chord_type::top : chord_type::bottom;
  const std::uint32_t other =
      joist.chord_node_at(frame, position, m_end, other_chord, plate_snap, snap, nullptr).index();
  structure::node& blocked =
      joist.chord_node_at(frame, position, m_end, m_chord, plate_snap, snap, nullptr);
  // One block at a node, noted once, however many of its supports ask.
  const bool noted = blocked.squash_block();
  blocked.set_squash_block(true);
  frame.node_at(other).set_squash_idx(blocked.index());
  if (!noted && structure::is_dl_pass(frame.pass_code()))
    frame.add_message(
        "- Apply #2 or better S.Y.P. squash block matching depth of joice to both faces as shown.",
        structure::system::priority_supports);
}

void support_positioned::places(const brindlast& joist, std::vector<support_place>& out) {
  out.push_back({joist.position_x(m_position, m_end, "Position"), this, nullptr});
}

void support_positioned::read(const stdplus::ini_mem& document, const std::string& section) {
  m_chord = read_chord_key(document, section, chord_type::bottom);
  m_end = read_end_key(document, section, end_type::left);
  m_position = stdplus::ini_read(document, section, "Position", "");
  m_bearing = stdplus::ini_read(document, section, "Bearing", "1.75\"");
  check_bearing_read(m_bearing);
  m_squash = read_flag_key(document, section, "Squash");
}

void support_positioned::write(stdplus::ini_mem& document, const std::string& section) const {
  write_chord_key(document, section, m_chord);
  write_end_key(document, section, m_end);
  document.set(section, "Position", m_position);
  document.set(section, "Bearing", m_bearing);
  write_flag_key(document, section, "Squash", m_squash);
}

void support_positioned::check_length(const brindlast& joist, std::string& message) const {
  // A position off the joist would be moved onto its end node.
  const long double position = length_field("Position", m_position);
  if (joist.beyond_span(position))
    message += "\n  One or more supports is beyond the length of the joist.";
  if (position < 0) message += "\n  One or more supports has a negative position.";
}

}  // namespace brindlast
