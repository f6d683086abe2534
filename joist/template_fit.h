#ifndef JOIST_TEMPLATE_FIT_H
#define JOIST_TEMPLATE_FIT_H

// Whether a template's frame is one of the joist: it starts at the joist's
// left end, x = 0, and is as long and as deep as the joist needs. An
// archive's template is judged when the joist is validated, a template
// folder's file as it is read.

#include <string>
#include <vector>

namespace structure {
class system;
}

namespace brindlast {

// What the joist needs of its frame: the length (and what makes it up, for
// the message) and the depth.
struct template_need {
  long double length;
  std::string length_from;  // "its span and trims", "its stock length"
  long double depth;
};

// One sentence for each way the frame differs from what the joist needs,
// beginning with what (which names the template: "The joist file's
// template", "The template file \"<path>\""). The frame's depth is its
// chords' distance plus a chord's depth, in whole inches; lengths within
// 0.0001" are alike, and lengths that differ are written to the precision
// that tells them apart:
//   <what> starts at x = 6"; a joist's frame starts at its left end, x = 0.
//   <what> is 12' long and 12" deep; the joist needs one 30' long (its span
//   and trims) and 12" deep.
//   <what> is 144.0001" long and 12" deep; the joist needs one 144" long
//   (its span and trims) and 12" deep.
// A frame without nodes has neither length nor depth:
//   <what> has no nodes; the joist needs one 20' long (its stock length)
//   and 16" deep.
// A frame whose chords have no members (a chord member: a horizontal
// member on a chord's line, chord_line.h) cannot hold what acts on them:
//   <what> has no chord members; a joist's frame has members along its
//   bottom chord and its top chord.
// (or "no members along its top chord", "... its bottom chord").
std::vector<std::string> template_fit_faults(const structure::system& frame, const std::string& what,
                                             const template_need& need);

}  // namespace brindlast

#endif
