#ifndef TESTS_TEMPLATES_TEMPLATES_FIXTURE_H
#define TESTS_TEMPLATES_TEMPLATES_FIXTURE_H

// The built-in structural templates as the tests see them: the expected set
// of names, the resource bytes, and the frames read from them with the
// program's own reader.

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_plane_frame.h"
#include "stdplus/ini_mem.h"
#include "stdplus/windows/resource_stream.h"

namespace templates_fixture {

struct template_info {
  std::string name;
  int depth;      // inches
  int feet;       // stock length
  double length;  // inches
  double node_depth;
};

inline std::string resource_bytes(const std::string& name) {
  stdplus::windows::resource_stream in(name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Chord centre-line distance by depth, from the built-in GENERAL_INI.
inline double node_depth(int depth) {
  static const stdplus::ini_mem ini = [] {
    stdplus::windows::resource_stream in("GENERAL_INI");
    stdplus::ini_mem document;
    document.read(in);
    return document;
  }();
  return stdplus::ini_read(ini, "node_depth", std::to_string(depth), 0.0);
}

inline std::string template_name(int depth, int feet) {
  char text[16];
  std::snprintf(text, sizeof text, "J%02d%02d", depth, feet);
  return text;
}

// Depth 12: 4 to 24 ft; 14: to 26; 16: to 28; 18: to 30; even feet.
inline const std::vector<template_info>& all_templates() {
  static const std::vector<template_info> list = [] {
    std::vector<template_info> out;
    for (const auto& [depth, longest] : {std::pair{12, 24}, {14, 26}, {16, 28}, {18, 30}})
      for (int feet = 4; feet <= longest; feet += 2)
        out.push_back({template_name(depth, feet), depth, feet, 12.0 * feet, node_depth(depth)});
    return out;
  }();
  return list;
}

inline std::unique_ptr<structure::plane_frame> read_frame(const std::string& text) {
  std::unique_ptr<structure::element> root = stdplus::xml::read(text, element_factory());
  auto* frame = dynamic_cast<structure::plane_frame*>(root.get());
  if (frame == nullptr) throw std::runtime_error("the document is not a plane frame");
  root.release();
  return std::unique_ptr<structure::plane_frame>(frame);
}

// The template read from the resources, once per test program.
inline const structure::plane_frame& frame_of(const std::string& name) {
  static std::map<std::string, std::unique_ptr<structure::plane_frame>> cache;
  auto& slot = cache[name];
  if (!slot) slot = read_frame(resource_bytes(name));
  return *slot;
}

// Positions of the nodes and the members by their coordinates.
inline bool same(double a, double b) { return std::abs(a - b) < 1e-9; }

inline std::uint32_t node_at(const structure::system& s, double x, double y) {
  for (auto n = s.nodes_begin(); n != s.nodes_end(); ++n)
    if (same(n->x(), x) && same(n->y(), y)) return n->index();
  return static_cast<std::uint32_t>(-1);
}

}  // namespace templates_fixture

#endif
