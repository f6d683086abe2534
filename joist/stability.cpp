#include "joist/stability.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_system.h"
#include "joist/brindlast.h"
#include "joist/chord_cuts.h"
#include "joist/chord_line.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/missing_web_aux.h"
#include "stdplus/length.h"

namespace brindlast {

namespace {

// Whether the values hold at least two different ones.
bool two_places(const std::vector<double>& values) {
  return std::any_of(values.begin(), values.end(),
                     [&values](double v) { return v != values.front(); });
}

// The stretch of frame x between two positions, lower first; nullopt when
// a text is no length (the pass could not have been built with it).
std::optional<std::pair<long double, long double>> stretch(const brindlast& joist,
                                                           const std::string& from,
                                                           const std::string& to, end_type end) {
  try {
    const long double a = joist.position_x(from, end, "From");
    const long double b = joist.position_x(to, end, "To");
    return std::make_pair(std::min(a, b), std::max(a, b));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Whether a and b are one place of the frame.
bool same_place(double ax, double ay, double bx, double by) {
  constexpr double tolerance = 0.01;
  return std::fabs(ax - bx) <= tolerance && std::fabs(ay - by) <= tolerance;
}

// Whether the missing web takes out a web of the joist's template that
// ends at the node.
bool cuts_web_at(const brindlast& joist, const missing_web& webs, const structure::node& at) {
  const structure::plane_frame* frame = joist.base_frame();
  const auto s = stretch(joist, webs.from(), webs.to(), webs.end());
  if (!frame || !s) return false;
  const auto chosen = std::for_each(frame->members_begin(), frame->members_end(),
                                    missing_web_aux::missing_set(s->first, s->second));
  return std::any_of(chosen.indexes().begin(), chosen.indexes().end(), [&](std::uint32_t m) {
    const structure::member& web = frame->member_at(m);
    const structure::node& from = frame->node_at(web.from());
    const structure::node& to = frame->node_at(web.to());
    return same_place(from.x(), from.y(), at.x(), at.y()) ||
           same_place(to.x(), to.y(), at.x(), at.y());
  });
}

// Whether the missing member's cut of its chord takes in the node: the
// node lies within its positions, or within a stretch of the pass's chord
// that the cuts took out and that meets its positions (an end moves to a
// node within the snap distance, and cuts that meet are one stretch).
bool cuts_chord_at(const brindlast& joist, const structure::system& pass,
                   const missing_member& cut, const structure::node& at) {
  constexpr long double tolerance = 0.01L;
  const auto s = stretch(joist, cut.from(), cut.to(), cut.end());
  if (!s || !on_chord_line(at.y(), cut.chord())) return false;
  const long double low = s->first - tolerance;
  const long double high = s->second + tolerance;
  if (low <= at.x() && at.x() <= high) return true;
  for (const chord_cut& gap : uncovered_stretches(pass, cut.chord()))
    if (gap.start <= at.x() && at.x() <= gap.end && gap.start <= high && low <= gap.end)
      return true;
  return false;
}

// One sentence for each missing member whose cut of its chord takes in the
// node, and each missing web that takes out a web ending there.
std::string modifications_at(const brindlast& joist, const structure::system& pass,
                             const structure::node& at) {
  std::string text;
  for (auto spec = joist.advanced_begin(); spec != joist.advanced_end(); ++spec) {
    if (const auto* cut = dynamic_cast<const missing_member*>(*spec)) {
      if (cuts_chord_at(joist, pass, *cut, at))
        text += " The " + cut->name() + " (" + cut->description() + ") cuts the chord there.";
    } else if (const auto* webs = dynamic_cast<const missing_web*>(*spec)) {
      if (cuts_web_at(joist, *webs, at))
        text += " The " + webs->name() + " (" + webs->description() + ") cuts a web there.";
    }
  }
  return text;
}

}  // namespace

std::vector<std::string> support_set_faults(const structure::system& pass) {
  // Heights of the horizontal restraints, places of the vertical ones.
  std::vector<double> x_held_at, y_held_at;
  bool rotation_held = false;
  for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n) {
    if (n->restrain_x()) x_held_at.push_back(n->y());
    if (n->restrain_y()) y_held_at.push_back(n->x());
    rotation_held = rotation_held || n->restrain_rotate_z();
  }

  std::vector<std::string> faults;
  if (x_held_at.empty())
    faults.emplace_back(
        "The supports do not hold the joist horizontally: at least one support must fix "
        "horizontal movement (a pin).");
  if (y_held_at.empty())
    faults.emplace_back(
        "The supports do not hold the joist vertically: at least one support must fix vertical "
        "movement (a pin or a roller).");
  if (!rotation_held && !two_places(y_held_at) && !two_places(x_held_at))
    faults.emplace_back(
        "The supports do not stop the joist turning: two supports at different places must fix "
        "vertical movement, or one support must fix rotation (a fixed support).");
  return faults;
}

std::string unstable_joist_message(const brindlast& joist, const structure::system& pass,
                                   const structure::unstable_freedom& error) {
  if (error.node_index() >= pass.nodes_count()) return error.what();
  const structure::node& n = pass.node_at(error.node_index());
  const std::string chord = on_chord_line(n.y(), chord_type::bottom) ? "bottom" : "top";
  const std::string where = chord + " chord node at " + stdplus::length_text(n.absolute_x());
  std::string text;
  if (error.why() == structure::unstable_freedom::cause::unresisted_load) {
    text = "The joist cannot carry the moment at the " + where +
           ": only pin-ended members meet there, and none of them resists turning.";
  } else if (error.why() == structure::unstable_freedom::cause::unconnected_load) {
    text = "The joist cannot carry the load at the " + where + ": no member meets it there.";
  } else {
    static const char* const against[] = {"horizontally", "vertically", "against turning"};
    text = "The joist is not stable at the " + where + ": the members there do not hold it " +
           against[std::min<std::size_t>(error.freedom(), 2)] + ".";
  }
  return text + modifications_at(joist, pass, n);
}

}  // namespace brindlast
