#ifndef TOOLS_TEMPLATES_JOIST_TEMPLATE_RULE_H
#define TOOLS_TEMPLATES_JOIST_TEMPLATE_RULE_H

// The parametric rule that builds the structural template of one joist
// depth and stock length: a parallel-chord Warren truss with 2x4 chords laid
// flat, an end post and a glued end block at each end, a truss plate at
// every interior node and a chord splice where a chord is longer than the
// longest lumber. The templates are built once, at build time, and printed
// into the program's resources.

#include <memory>
#include <string>
#include <vector>

#include "analysis/structure_plane_frame.h"

namespace joist_templates {

// Length of the end section at each end of the stock (inches).
inline constexpr double end_section_length = 12.75;
// Longest chord piece without a splice: 24 ft lumber (inches).
inline constexpr double longest_chord_piece = 288.0;
// Spacing of the web grid along the top chord (inches).
inline constexpr double web_grid = 24.0;
// Spacing of the in-span result points on every member (inches).
inline constexpr double in_span_increment = 0.1;

struct template_id {
  int depth;  // nominal joist depth, whole inches: 12, 14, 16 or 18
  int feet;   // stock length, even feet
  // "J" + depth + feet, two digits each: "J1204".
  std::string name() const;
  double length() const { return 12.0 * feet; }
};

// The templates the program carries, depth by depth, shortest first:
// 4 ft up to 24, 26, 28 and 30 ft for the depths 12, 14, 16 and 18.
std::vector<template_id> all_templates();

// Builds the template. node_depth is the distance between the chord centre
// lines for that depth (the "node_depth" constant of the general settings).
std::unique_ptr<structure::plane_frame> build_template(const template_id& id, double node_depth);

}  // namespace joist_templates

#endif
