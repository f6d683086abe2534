#include "joist/template_fit.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>
#include <utility>

#include "analysis/structure_system.h"
#include "joist/chord_line.h"
#include "joist/frame_extents.h"
#include "stdplus/length.h"
#include "stdplus/to_string.h"

namespace brindlast {

namespace {

// A frame's nodes lie on the centre lines of its chords, a chord's depth
// (a 2x4 laid flat) apart from the joist's top and bottom faces.
constexpr long double chord_depth = 1.5L;

// Lengths this close are one.
constexpr long double length_tolerance = 0.0001L;

std::string inches_text(long double inches) { return stdplus::to_string(inches) + "\""; }

// The texts of two lengths for a message that compares them: feet and
// inches to a hundredth of an inch (stdplus::length_text), or where those
// are alike, inches to as many significant digits as tell the two apart.
std::pair<std::string, std::string> lengths_apart(long double a, long double b) {
  std::pair<std::string, std::string> texts{stdplus::length_text(a), stdplus::length_text(b)};
  for (int digits = 7; texts.first == texts.second && digits <= 21; ++digits) {
    const auto inches = [digits](long double value) {
      std::ostringstream text;
      text.imbue(std::locale::classic());
      text << std::setprecision(digits) << value << '"';
      return text.str();
    };
    texts = {inches(a), inches(b)};
  }
  return texts;
}

}  // namespace

std::vector<std::string> template_fit_faults(const structure::system& frame, const std::string& what,
                                             const template_need& need) {
  std::vector<std::string> faults;
  if (frame.nodes_count() == 0) {
    faults.push_back(what + " has no nodes; the joist needs one " + stdplus::length_text(need.length) + " long (" +
                     need.length_from + ") and " + inches_text(need.depth) + " deep.");
    return faults;
  }
  const extents box = frame_extents(frame);
  const long double length = static_cast<long double>(box.max_x) - box.min_x;
  // Templates are made for whole inches of depth.
  const long double depth = std::round(box.max_y - box.min_y + chord_depth);
  // Supports, loads and trims are placed from the joist's left end at
  // x = 0: a frame that starts elsewhere would be analysed shifted.
  if (std::fabs(box.min_x) > length_tolerance)
    faults.push_back(what + " starts at x = " + lengths_apart(box.min_x, 0).first +
                     "; a joist's frame starts at its left end, x = 0.");
  const bool same_length = std::fabs(length - need.length) <= length_tolerance;
  if (!same_length || depth != need.depth) {
    const auto [length_text, needed_text] =
        same_length ? std::pair{stdplus::length_text(length), stdplus::length_text(need.length)}
                    : lengths_apart(length, need.length);
    faults.push_back(what + " is " + length_text + " long and " + inches_text(depth) +
                     " deep; the joist needs one " + needed_text + " long (" + need.length_from + ") and " +
                     inches_text(need.depth) + " deep.");
  }
  // Supports and loads act on the chords' members: without them every
  // place would be refused as past the joist's end.
  bool bottom = false, top = false;
  for (auto m = frame.members_begin(); m != frame.members_end() && !(bottom && top); ++m) {
    const structure::node& from = frame.node_at(m->from());
    const structure::node& to = frame.node_at(m->to());
    bottom = bottom || is_chord_member(from, to, chord_type::bottom);
    top = top || is_chord_member(from, to, chord_type::top);
  }
  const std::string lacking = !bottom && !top ? "no chord members"
                              : !bottom       ? "no members along its bottom chord"
                              : !top          ? "no members along its top chord"
                                              : "";
  if (!lacking.empty())
    faults.push_back(what + " has " + lacking + "; a joist's frame has members along its bottom chord and its top chord.");
  return faults;
}

}  // namespace brindlast
