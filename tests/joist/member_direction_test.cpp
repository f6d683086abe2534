// A template may give a member from either of its nodes: a hand-made
// template folder or an archive gives a web, an end block or every member
// from the other end than the built-in templates do. The checks tell a
// member's ends apart (which end of a web a plate grips, the node a member
// starts at, the end its points are measured from), so the joist must
// check alike whichever way the file gives its members: the same failure
// log, the same values at the same places along each member.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "common/error_text.h"
#include "document_text.h"
#include "joist/brindlast.h"
#include "joist/flip.h"
#include "joist/full_trim.h"
#include "joist/load_concentrated.h"
#include "joist/load_standard.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist_fixture.h"
#include "stdplus/windows/resource_stream.h"

namespace {

using joist_fixture::failure_log;
using test_support::error_text;

// --- the joists -----------------------------------------------------------------

// 16" x 12' at 24" o.c., 10 psf dead and 200 psf live on the top chord and
// 5 psf dead on the bottom one, on a pin at its left end and a roller at
// its right one. The plate at node 12, (120", 14.5"), grips web 28, which
// runs down to (131.25", 0) and pulls on the plate.
std::unique_ptr<brindlast::brindlast> heavy_floor() {
  auto joist = joist_fixture::make_joist("16\"", "12'");
  joist->set_spacing("24\"");
  auto pin = std::make_unique<brindlast::support_pin>();
  pin->set_position("0\"");
  joist->add_support(std::move(pin));
  auto roller = std::make_unique<brindlast::support_roller>();
  roller->set_position("0\"");
  roller->set_end(brindlast::end_type::right);
  joist->add_support(std::move(roller));
  auto load = std::make_unique<brindlast::load_standard>();
  load->set_top_dead(10);
  load->set_top_live(200);
  load->set_bottom_dead(5);
  joist->add_load(std::move(load));
  return joist;
}

// The floor of one joist with 40 psf live on the top chord and 5,400 lb
// live on the top chord 6" from the left end (2,700 lb a foot of floor):
// the left end block, member 29 from (0, 0) to (12.75", 14.5"), carries
// much of it down to the pin in compression.
std::unique_ptr<brindlast::brindlast> end_point_load() {
  auto joist = heavy_floor();
  joist->set_quantity(1);
  dynamic_cast<brindlast::load_standard&>(**joist->loads_begin()).set_top_live(40);
  auto point = std::make_unique<brindlast::load_concentrated>();
  point->set_position("6\"");
  point->set_chord(brindlast::chord_type::top);
  point->set_live_magnitude(2700);
  joist->add_load(std::move(point));
  return joist;
}

// --- members given from their other end -----------------------------------------

using member_choice = std::function<bool(const structure::member&)>;

void turn_members(structure::plane_frame& frame, const member_choice& choose) {
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    if (!choose(*m)) continue;
    const std::uint32_t from = m->from();
    m->set_from(m->to());
    m->set_to(from);
  }
}

std::string printed(const structure::plane_frame& frame) {
  std::ostringstream out;
  stdplus::xml::print(frame, out, true);
  return out.str();
}

// --- what an analysis gives -----------------------------------------------------

// The lines of a failure log under the heading of the pass.
std::string failures_of(const std::string& log, const std::string& pass) {
  std::istringstream lines(log);
  std::string found;
  bool in_pass = false;
  for (std::string line; std::getline(lines, line);) {
    const bool heading = line.size() > 9 && line.compare(line.size() - 9, 9, " failures") == 0;
    if (heading)
      in_pass = line == pass + " failures";
    else if (in_pass)
      found += line + "\n";
  }
  return found;
}

// Each member of every solved pass runs between the nodes of the
// reference's member of its index, and has the same points at the same
// distances from its start, with the same values there.
void expect_same_members(const brindlast::brindlast& joist, const brindlast::brindlast& reference) {
  ASSERT_EQ(joist.passes().size(), reference.passes().size());
  for (std::size_t p = 0; p < joist.passes().size(); ++p) {
    const structure::plane_frame& pass = *joist.passes()[p];
    const structure::plane_frame& expected = *reference.passes()[p];
    SCOPED_TRACE(pass.name());
    ASSERT_EQ(pass.members_count(), expected.members_count());
    for (std::uint32_t i = 0; i < pass.members_count(); ++i) {
      const structure::member& m = pass.member_at(i);
      const structure::member& e = expected.member_at(i);
      ASSERT_EQ(m.from(), e.from()) << "member " << i;
      ASSERT_EQ(m.to(), e.to()) << "member " << i;
      ASSERT_EQ(m.in_spans_end() - m.in_spans_begin(), e.in_spans_end() - e.in_spans_begin())
          << "member " << i;
      for (auto a = m.in_spans_begin(), b = e.in_spans_begin(); a != m.in_spans_end(); ++a, ++b) {
        EXPECT_NEAR(a->local_x(), b->local_x(), 1e-9) << "member " << i;
        EXPECT_NEAR(a->axial_load(), b->axial_load(), 1e-6 * (1 + std::abs(b->axial_load())))
            << "member " << i << " at " << b->local_x();
        EXPECT_NEAR(a->moment(), b->moment(), 1e-6 * (1 + std::abs(b->moment())))
            << "member " << i << " at " << b->local_x();
        EXPECT_NEAR(a->csi(), b->csi(), 1e-9) << "member " << i << " at " << b->local_x();
      }
    }
  }
}

class MemberDirection : public joist_fixture::data_home_test {
 protected:
  MemberDirection() : data_home_test("member_direction") {}
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  // The joist built from the built-in templates and analysed.
  static std::unique_ptr<brindlast::brindlast> analysed(std::unique_ptr<brindlast::brindlast> joist,
                                                        const std::string& folder = "") {
    joist->regenerate(folder);
    joist->analyze();
    return joist;
  }

  // The joist analysed on a template folder whose template of its size
  // gives the chosen members from their other end.
  static std::unique_ptr<brindlast::brindlast> from_folder(std::unique_ptr<brindlast::brindlast> joist,
                                                           const member_choice& choose) {
    const joist_fixture::template_folder_copy folder;
    const std::string name = joist->stock_name();
    auto frame = brindlast::brindlast::load_frame(name, brindlast::source_resource);
    turn_members(*frame, choose);
    std::ofstream(folder.dir() / (name + ".frame"), std::ios::binary) << printed(*frame);
    return analysed(std::move(joist), folder.path());
  }

  // The joist's failure log holds each line under the heading of its pass;
  // with the chosen members given from their other end, in a template
  // folder and in an archive, it has the same log.
  static void expect_same_log_turned(const std::function<std::unique_ptr<brindlast::brindlast>()>& make,
                                     const member_choice& choose,
                                     const std::vector<std::pair<std::string, std::string>>& lines) {
    const std::string log = failure_log(*analysed(make()));
    for (const auto& [pass, line] : lines)
      ASSERT_NE(failures_of(log, pass).find(line), std::string::npos) << pass << ": " << line << "\n" << log;
    EXPECT_EQ(failure_log(*from_folder(make(), choose)), log);
    EXPECT_EQ(failure_log(*from_archive(make(), choose)), log);
  }

  // The joist saved as an archive whose template gives the chosen members
  // from their other end, opened again and analysed.
  static std::unique_ptr<brindlast::brindlast> from_archive(std::unique_ptr<brindlast::brindlast> joist,
                                                            const member_choice& choose) {
    joist->regenerate("");
    const auto saved = brindlast::read_joist(document_text::document_of(document_text::text_of(*joist, true)), true);
    turn_members(*saved->base_frame(), choose);
    return analysed(brindlast::read_joist(document_text::document_of(document_text::text_of(*saved, true)), true));
  }
};

bool web_28(const structure::member& m) { return m.index() == 28; }
bool end_block_29(const structure::member& m) { return m.index() == 29; }
bool every_member(const structure::member&) { return true; }

// The web pulls on the plate that grips its upper end: its force counts
// toward the plate's tension whichever end the file starts it at. The
// built-in template's log holds the plate's tension failures of the issue's
// figures (1.12 in the DL pass, 1.05 in the L pass); the web given from its
// lower node loses neither.
TEST_F(MemberDirection, AWebPullsOnItsPlateFromEitherEnd) {
  expect_same_log_turned(heavy_floor, web_28,
                         {{"DL", "Plate failure:Plate 12: Tension Resistence Ratio = 1.12 ) > 1.0\n"},
                          {"L", "Plate failure:Plate 12: Tension Resistence Ratio = 1.05 ) > 1.0\n"}});
}

// The same on the floor 12" deep with 250 psf live on its top chord: its
// plate 12 fails in tension at 1.04 either way.
TEST_F(MemberDirection, AShallowFloorsWebPullsOnItsPlateFromEitherEnd) {
  const auto shallow_floor = [] {
    auto joist = heavy_floor();
    joist->set_depth("12\"");
    dynamic_cast<brindlast::load_standard&>(**joist->loads_begin()).set_top_live(250);
    return joist;
  };
  expect_same_log_turned(shallow_floor, web_28,
                         {{"DL", "Plate failure:Plate 12: Tension Resistence Ratio = 1.04 ) > 1.0\n"}});
}

// The end block buckles as a member that starts at the bottom chord (K =
// 1.0), whichever node the file starts it at. By hand, at the block's top
// end, 19.3" from the bottom chord, in the DL pass: fc = 738.6 psi and
// fb1 = 1896.7 psi, Fc' = 1850 x CP = 1541 psi, Fb1' = 2500 x 1.1 (flat
// use) = 2750 psi, and with lu = (12.75² + 14.5²)^½ = 19.31" on d = 1.5":
// FcE1 = 0.822 x 620,000 / (1.0 x 19.31 / 1.5)² = 3075.8 psi; (fc/Fc')² +
// fb1 / (Fb1' (1 - fc/FcE1)) = 0.2297 + 0.9077 = 1.137 (1.10 in the L
// pass). With K = 0.65 it would pass at 0.997.
TEST_F(MemberDirection, AnEndBlockBucklesAlikeFromEitherEnd) {
  const std::string failure = "Member failure:29 local x:19.3 (NDS 2015 Eq.(3.9-3)=";
  expect_same_log_turned(end_point_load, end_block_29,
                         {{"DL", failure + "1.14)>1.0"}, {"L", failure + "1.10)>1.0"}});
}

// The built-in templates give every member from its left node, a vertical
// one from its lower node: the reader turns none of them, and their passes
// are those of the templates as they were made.
TEST_F(MemberDirection, TheBuiltInTemplatesAreReadAsGiven) {
  int templates = 0;
  for (const auto& [depth, longest] : {std::pair{12, 24}, {14, 26}, {16, 28}, {18, 30}})
    for (int feet = 4; feet <= longest; feet += 2) {
      const std::string name = "J" + std::to_string(depth) + (feet < 10 ? "0" : "") + std::to_string(feet);
      SCOPED_TRACE(name);
      const stdplus::windows::auto_Resource resource(stdplus::windows::own_module, name,
                                                     stdplus::windows::resource_type::raw_data);
      const std::unique_ptr<structure::element> given =
          stdplus::xml::read(std::string_view(resource.data(), resource.size()), element_factory());
      const auto& as_given = dynamic_cast<const structure::plane_frame&>(*given);
      const auto read = brindlast::brindlast::load_frame(name, brindlast::source_resource);
      ASSERT_EQ(read->members_count(), as_given.members_count());
      for (std::uint32_t i = 0; i < as_given.members_count(); ++i) {
        EXPECT_EQ(read->member_at(i).from(), as_given.member_at(i).from()) << "member " << i;
        EXPECT_EQ(read->member_at(i).to(), as_given.member_at(i).to()) << "member " << i;
      }
      ++templates;
    }
  EXPECT_EQ(templates, 50);
}

// A template gives no loads: the joist file does. Member 14 of the 16" x
// 12' template runs along the top chord from node 6 at x 48" to node 8 at
// x 72"; a file that loads it (5 lb/in down over its 24" and 300 lb down
// 6" from its left end) loaded every pass with 420 lb that no list showed.
// It is refused at the load's line whichever way the file gives the
// member, naming the member as the file gives it.
TEST_F(MemberDirection, AMembersOwnLoadsAreRefusedWhicheverWayItIsGiven) {
  constexpr std::uint32_t loaded = 14;
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as built");
    const joist_fixture::template_folder_copy folder;
    auto joist = heavy_floor();
    const std::string name = joist->stock_name();
    auto frame = brindlast::brindlast::load_frame(name, brindlast::source_resource);
    structure::member& m = frame->member_at(loaded);
    ASSERT_EQ(frame->node_at(m.from()).x(), 48);
    ASSERT_EQ(frame->node_at(m.to()).x(), 72);
    if (turned) {
      const std::uint32_t from = m.from();
      m.set_from(m.to());
      m.set_to(from);
    }
    structure::load_uniform spread;
    spread.set_force_y(turned ? 5 : -5);
    m.add_load(spread);
    structure::load_concentrated point;
    point.set_local_x(turned ? 18 : 6);
    point.set_force_y(turned ? 300 : -300);
    m.add_load(point);
    const std::string text = printed(*frame);
    const std::string file = folder.write(name + ".frame", text);
    const std::size_t load = text.find("<load_uniform");
    ASSERT_NE(load, std::string::npos);
    const std::size_t begin = text.rfind('\n', load) + 1;
    const std::size_t line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + begin, '\n')) + 1;
    EXPECT_EQ(error_text([&] { joist->regenerate(folder.path()); }),
              "The template file \"" + file + "\" cannot be read at line " + std::to_string(line) + " \"" +
                  text.substr(begin, text.find('\n', begin) - begin) + "\": member 14 (node " +
                  std::to_string(m.from()) + " to node " + std::to_string(m.to()) +
                  ") is given a load (<load_uniform>); a template gives no supports, bearings, squash blocks or "
                  "loads: the joist file does\n" +
                  std::string(brindlast::template_folder_remedy));
  }
}

// One web, one end block, then every member given from its other end, in a
// template folder and in an archive: the same failure log, and every
// member's values at the same places measured from the same end; so too
// when the joist is flipped and fully trimmed.
TEST_F(MemberDirection, EveryMemberChecksAlikeWhicheverWayItIsGiven) {
  struct joist_case {
    const char* name;
    std::function<std::unique_ptr<brindlast::brindlast>()> make;
  };
  // The flip turns the frame upside down and the full trim cuts it, both
  // after it is read.
  const auto flipped_and_trimmed = [] {
    auto joist = heavy_floor();
    joist->add_advanced(std::make_unique<brindlast::flip>());
    joist->add_advanced(std::make_unique<brindlast::full_trim>());
    return joist;
  };
  const joist_case joists[] = {{"heavy floor", heavy_floor},
                               {"point load at the end", end_point_load},
                               {"heavy floor flipped, fully trimmed", flipped_and_trimmed}};
  struct turn_case {
    const char* name;
    member_choice choose;
  };
  const turn_case turns[] = {{"web 28", web_28}, {"end block 29", end_block_29}, {"every member", every_member}};
  for (const joist_case& j : joists) {
    const auto reference = analysed(j.make());
    const std::string log = failure_log(*reference);
    for (const turn_case& t : turns) {
      SCOPED_TRACE(std::string(j.name) + ", " + t.name);
      {
        SCOPED_TRACE("template folder");
        const auto turned = from_folder(j.make(), t.choose);
        EXPECT_EQ(failure_log(*turned), log);
        expect_same_members(*turned, *reference);
      }
      {
        SCOPED_TRACE("archive");
        const auto turned = from_archive(j.make(), t.choose);
        EXPECT_EQ(failure_log(*turned), log);
        expect_same_members(*turned, *reference);
      }
    }
  }
}

}  // namespace
