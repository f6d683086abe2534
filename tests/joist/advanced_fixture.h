#ifndef TESTS_JOIST_ADVANCED_FIXTURE_H
#define TESTS_JOIST_ADVANCED_FIXTURE_H

// Shared pieces of the tests of the advanced modifications: the settings
// they run with, lookups of passes, messages and checks, and small frames
// built node by node.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "joist/CD.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/advanced_spec.h"
#include "joist/custom_design_consideration.h"
#include "joist/double_member.h"
#include "joist/filename_design_consideration.h"
#include "joist/flip.h"
#include "joist/full_trim.h"
#include "joist/gusset.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/multiple_ply.h"
#include "joist/brindlast.h"
#include "joist/load_uniform.h"
#include "joist_fixture.h"

namespace advanced_fixture {

using priority = structure::system::design_consideration_priority;

// Regenerations with the built-in templates and the default snaps of the
// settings.
class Advanced : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& settings = joist_fixture::settings_guard::settings();
    settings.set_template_files("");
    settings.set_snap_end_section("0");
    settings.set_snap_gussets("1.5\"");
    settings.set_snap_double_member("1.5\"");
    settings.set_snap_missing_member("1.5\"");
    settings.set_snap_plate_gussets(false);
    settings.set_snap_plate_double_member(false);
    settings.set_snap_plate_missing_member(false);
  }
  joist_fixture::settings_guard m_settings;
};

// The joist of the checks of this folder: 12" deep, 10' span, a simple
// support pair and the standard load, with the given modifications.
inline std::unique_ptr<brindlast::brindlast> joist_with(
    std::vector<std::unique_ptr<brindlast::advanced_spec>> specs, const std::string& depth = "12\"",
    const std::string& span = "10'") {
  auto joist = joist_fixture::make_new_joist(depth, span);
  for (auto& spec : specs) joist->add_advanced(std::move(spec));
  return joist;
}

template <class... Specs>
std::vector<std::unique_ptr<brindlast::advanced_spec>> specs(Specs... made) {
  std::vector<std::unique_ptr<brindlast::advanced_spec>> list;
  (list.push_back(std::move(made)), ...);
  return list;
}

// A uniform load with a duration factor, so that the joist gets the passes
// of temporary loads too.
inline std::unique_ptr<brindlast::load_uniform> snow_load() {
  auto load = std::make_unique<brindlast::load_uniform>();
  load->set_from("0");
  load->set_to("10'");
  load->set_live_magnitude(20);
  load->set_chord(brindlast::chord_type::top);
  load->set_cd_text("1.15");
  return load;
}

inline const structure::plane_frame& pass_named(const brindlast::brindlast& joist,
                                                const std::string& name) {
  for (const auto& pass : joist.passes())
    if (pass->name() == name) return *pass;
  throw std::runtime_error("no pass " + name);
}

// How often the pass holds the message, and with which kinds.
inline std::vector<int> kinds_of(const structure::system& pass, const std::string& text) {
  std::vector<int> kinds;
  for (auto m = pass.messages_begin(); m != pass.messages_end(); ++m)
    if (m->second == text) kinds.push_back(m->first);
  return kinds;
}

inline int count_message(const structure::system& pass, const std::string& text) {
  return static_cast<int>(kinds_of(pass, text).size());
}

// The new joist of 12" and 10' with every advanced kind, added out of
// application order.
inline std::unique_ptr<brindlast::brindlast> every_advanced_kind() {
  auto joist = joist_fixture::make_new_joist("12\"", "10'");
  auto gusset = std::make_unique<brindlast::gusset>();
  gusset->set_end(brindlast::end_type::right);
  joist->add_advanced(std::move(gusset));
  auto custom = std::make_unique<brindlast::custom_design_consideration>();
  custom->set_message("Verify = bearing; see note");
  joist->add_advanced(std::move(custom));
  joist->add_advanced(std::make_unique<brindlast::filename_design_consideration>());
  auto missing = std::make_unique<brindlast::missing_member>();
  missing->set_from("6'");
  missing->set_to("6'6\"");
  missing->set_end(brindlast::end_type::right);
  joist->add_advanced(std::move(missing));
  auto web = std::make_unique<brindlast::missing_web>();
  web->set_from("8'");
  web->set_to("8'3\"");
  joist->add_advanced(std::move(web));
  auto doubled = std::make_unique<brindlast::double_member>();
  doubled->set_from("2'");
  doubled->set_to("4'");
  doubled->set_chord(brindlast::chord_type::top);
  joist->add_advanced(std::move(doubled));
  auto cd = std::make_unique<brindlast::CD>();
  cd->set_cd(1.15);
  joist->add_advanced(std::move(cd));
  joist->add_advanced(std::make_unique<brindlast::flip>());
  auto criteria = std::make_unique<brindlast::advanced_deflection_criteria>();
  criteria->set_application(brindlast::advanced_deflection_criteria::roof_plaster_ceiling);
  criteria->set_t_denominator(360);
  joist->add_advanced(std::move(criteria));
  joist->add_advanced(std::make_unique<brindlast::full_trim>());
  auto plies = std::make_unique<brindlast::multiple_ply>();
  plies->set_plies(3);
  joist->add_advanced(std::move(plies));
  return joist;
}

// --- small frames --------------------------------------------------------------

// The "2x4" section of the templates: 3.5 in wide, 1.5 in high.
inline structure::cross_section_rectangle section_2x4(const std::string& id = "2x4") {
  structure::cross_section_rectangle section;
  section.set_id(id);
  section.set_name(id);
  section.set_width(3.5);
  section.set_height(1.5);
  section.set_area_cross_section(5.25);
  section.set_moment_of_inertia_z(0.984375);
  section.set_sx(1.3125);
  return section;
}

inline std::uint32_t add_node(structure::system& frame, double x, double y) {
  structure::node n;
  n.set_x(x);
  n.set_y(y);
  return frame.add_node(n).index();
}

inline std::uint32_t add_member(structure::system& frame, std::uint32_t from, std::uint32_t to,
                                const std::string& category = "chord",
                                const std::string& section = "2x4") {
  structure::member m;
  m.set_from(from);
  m.set_to(to);
  m.set_category(category);
  m.set_cross_section_id(section);
  return frame.add_member(m).index();
}

// A truss plate of the width at the node gripping the members.
inline structure::plate_tpi95& add_plate(structure::system& frame, std::uint32_t node, double width,
                                         const std::vector<std::uint32_t>& members = {}) {
  structure::plate_tpi95 plate;
  plate.set_width(width);
  plate.set_height(3);
  for (std::uint32_t m : members) {
    structure::member_plate grip;
    grip.set_member_id(m);
    plate.add_member_plate(grip);
  }
  frame.node_at(node).set_plate(plate);
  return dynamic_cast<structure::plate_tpi95&>(*frame.node_at(node).plate());
}

// A 4' joist's frame: chords at y 0 and y 10 with nodes every 2', no webs.
inline std::unique_ptr<structure::plane_frame> ladder() {
  auto frame = std::make_unique<structure::plane_frame>();
  frame->add_cross_section(section_2x4());
  for (double y : {0.0, 10.0}) {
    const std::uint32_t a = add_node(*frame, 0, y);
    const std::uint32_t b = add_node(*frame, 24, y);
    const std::uint32_t c = add_node(*frame, 48, y);
    add_member(*frame, a, b);
    add_member(*frame, b, c);
  }
  return frame;
}

}  // namespace advanced_fixture

#endif
