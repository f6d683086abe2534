// Which stretch of a chord a missing member takes out, a double member
// doubles and a distributed load covers: the stretch runs between the
// chord nodes that its two ends found (an end within the snap distance of
// a node moves to it, and only then), whatever the order of the cuts and
// of the loads; the loads of every pass add up to the vertical reactions.
//
// The joists are built on the templates of 16" depth. The 16' template has
// its bottom chord nodes at x 0, 12.75, 36, 60, ... 156, 179.25, 192 and
// its top chord nodes at 0, 12.75, 24, 48, ... 168, 179.25, 192 (every 2'
// from 24, the end sections 12.75" long); missing and double members snap
// by 1.5", by 0" within the end sections.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_failures.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "common/error_text.h"
#include "joist/double_member.h"
#include "joist/load_cll.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/missing_member.h"
#include "joist/support_simple.h"
#include "advanced_fixture.h"
#include "joist_fixture.h"

namespace {

using advanced_fixture::pass_named;
using brindlast::chord_type;
using brindlast::end_type;
using test_support::error_text;

class CutStretch : public advanced_fixture::Advanced {
 protected:
  void SetUp() override {
    Advanced::SetUp();
    joist_fixture::settings_guard::settings().set_snap_loads("1.5\"");
    joist_fixture::settings_guard::settings().set_snap_plate_loads(false);
  }
};

// The floor of the issue: 16" deep, 16" o.c., a pin at the left end and a
// roller at the right end, 40 psf live and 10 psf dead on the top chord and
// 5 psf dead on the bottom chord.
std::unique_ptr<brindlast::brindlast> floor_joist(const std::string& span = "16'") {
  auto joist = joist_fixture::make_joist("16\"", span);
  joist->set_spacing("16\"");
  joist->set_quantity(12);
  joist->add_support(std::make_unique<brindlast::support_simple>());
  auto load = std::make_unique<brindlast::load_standard>();
  load->set_top_live(40);
  load->set_top_dead(10);
  load->set_bottom_live(0);
  load->set_bottom_dead(5);
  joist->add_load(std::move(load));
  return joist;
}

// The standard load of floor_joist on a span of the given inches, per pass:
// (top + bottom psf) x 16 / 144 lb per inch.
std::map<std::string, double> floor_load(double span) {
  return {{"DL", 55.0 * 16 / 144 * span},
          {"D", 15.0 * 16 / 144 * span},
          {"L", 40.0 * 16 / 144 * span}};
}

template <class Kind>
std::unique_ptr<Kind> stretch(chord_type chord, const std::string& from, const std::string& to,
                              end_type end = end_type::left) {
  auto spec = std::make_unique<Kind>();
  spec->set_from(from);
  spec->set_to(to);
  spec->set_end(end);
  spec->set_chord(chord);
  return spec;
}

bool on_chord(const structure::member& m, chord_type chord) {
  const double y = m.from_node().y();
  return m.to_node().y() == y && (y == 0) == (chord == chord_type::bottom);
}

// The stretches of x that the chord's members cover, joined where they
// meet, in ascending order.
std::vector<std::pair<double, double>> chord_cover(const structure::system& pass,
                                                   chord_type chord) {
  std::vector<std::pair<double, double>> spans;
  for (auto m = pass.members_begin(); m != pass.members_end(); ++m)
    if (on_chord(*m, chord))
      spans.emplace_back(std::min(m->from_node().x(), m->to_node().x()),
                         std::max(m->from_node().x(), m->to_node().x()));
  std::sort(spans.begin(), spans.end());
  std::vector<std::pair<double, double>> joined;
  for (const auto& s : spans) {
    if (!joined.empty() && s.first <= joined.back().second)
      joined.back().second = std::max(joined.back().second, s.second);
    else
      joined.push_back(s);
  }
  return joined;
}

using cover = std::vector<std::pair<double, double>>;

// In every pass the vertical reactions add up to the load applied.
void expect_reactions_carry(const brindlast::brindlast& joist,
                            const std::map<std::string, double>& load) {
  ASSERT_EQ(joist.passes().size(), load.size());
  for (const auto& pass : joist.passes()) {
    SCOPED_TRACE(pass->name());
    EXPECT_NEAR(joist_fixture::total_vertical_reaction(*pass), load.at(pass->name()), 1e-6);
  }
}

// Cut ends that snap outward, inward, onto nodes and inside the end
// sections (where the snap is 0), on both chords, measured from both ends:
// the chord loses exactly the members between the nodes its ends found,
// the double member over the same positions doubles exactly those, and the
// floor load over the cut still reaches the supports.
TEST_F(CutStretch, TheStretchRunsBetweenTheNodesItsEndsFound) {
  struct row {
    const char* name;
    chord_type chord;
    end_type end;
    const char* from;
    const char* to;
    double start;  // the stretch in frame x, found by hand from the nodes
    double end_x;
  };
  const row table[] = {
      // 61" is 1" right of the node at 60": From moves out to it.
      {"bottom, From 1\" outside a node", chord_type::bottom, end_type::left, "61\"", "65\"", 60,
       65},
      {"bottom, From 1\" inside a node", chord_type::bottom, end_type::left, "59\"", "65\"", 60,
       65},
      {"bottom, To 1\" outside a node", chord_type::bottom, end_type::left, "50\"", "83\"", 50, 84},
      {"bottom, onto nodes", chord_type::bottom, end_type::left, "5'", "7'", 60, 84},
      {"bottom, no node near", chord_type::bottom, end_type::left, "62\"", "82\"", 62, 82},
      // 192 - 131 = 61, 192 - 127 = 65.
      {"bottom, from the right", chord_type::bottom, end_type::right, "131\"", "127\"", 60, 65},
      {"top, From 1\" outside a node", chord_type::top, end_type::left, "49\"", "60\"", 48, 60},
      {"top, From 1\" inside a node", chord_type::top, end_type::left, "47\"", "60\"", 48, 60},
      // 192 - 95 = 97 moves to 96; 192 - 84 = 108.
      {"top, from the right", chord_type::top, end_type::right, "95\"", "84\"", 96, 108},
      {"top, both ends 1\" outside", chord_type::top, end_type::right, "97\"", "71\"", 96, 120},
      // 180 lies in the right end section (past 179.25): no snap there.
      {"top, end section", chord_type::top, end_type::left, "14'8\"", "15'", 176, 180},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    auto cut = floor_joist();
    cut->add_advanced(stretch<brindlast::missing_member>(r.chord, r.from, r.to, r.end));
    cut->regenerate("");
    for (const auto& pass : cut->passes()) {
      SCOPED_TRACE(pass->name());
      EXPECT_EQ(chord_cover(*pass, r.chord), (cover{{0, r.start}, {r.end_x, 192}}));
    }
    cut->analyze();
    expect_reactions_carry(*cut, floor_load(192));

    auto doubled = floor_joist();
    doubled->add_advanced(stretch<brindlast::double_member>(r.chord, r.from, r.to, r.end));
    doubled->regenerate("");
    const structure::plane_frame& pass = pass_named(*doubled, "DL");
    for (auto m = pass.members_begin(); m != pass.members_end(); ++m) {
      const bool inside = on_chord(*m, r.chord) && m->from_node().x() >= r.start &&
                          m->to_node().x() <= r.end_x;
      EXPECT_EQ(m->cross_section_id(), inside ? "double2x4" : "2x4")
          << m->from_node().x() << " to " << m->to_node().x();
    }
  }
}

// The joist: the bottom chord cut from 61" to 65". From moves to
// the node at 60", so the chord is cut from 60" to 65" and the joist fails
// as it does with From typed 60".
TEST_F(CutStretch, ACutWhoseEndSnapsOutwardIsNotLost) {
  auto joist = floor_joist();
  joist->add_advanced(stretch<brindlast::missing_member>(chord_type::bottom, "61\"", "65\""));
  joist->regenerate("");
  joist->analyze();
  EXPECT_EQ(chord_cover(pass_named(*joist, "DL"), chord_type::bottom),
            (cover{{0, 60}, {65, 192}}));
  EXPECT_FALSE(joist->no_failures());

  // Every pass fails as the joist cut from 60" typed does, failure for
  // failure.
  auto typed = floor_joist();
  typed->add_advanced(stretch<brindlast::missing_member>(chord_type::bottom, "60\"", "65\""));
  typed->regenerate("");
  typed->analyze();
  ASSERT_EQ(joist->passes().size(), typed->passes().size());
  for (std::size_t i = 0; i < joist->passes().size(); ++i) {
    const structure::plane_frame& snapped = *joist->passes()[i];
    const structure::plane_frame& at_node = *typed->passes()[i];
    SCOPED_TRACE(snapped.name());
    std::vector<std::string> a, b;
    for (auto f = snapped.failures_begin(); f != snapped.failures_end(); ++f)
      a.push_back((*f)->message());
    for (auto f = at_node.failures_begin(); f != at_node.failures_end(); ++f)
      b.push_back((*f)->message());
    EXPECT_EQ(a, b);
  }
  const structure::plane_frame& dl = pass_named(*joist, "DL");
  EXPECT_GT(dl.failures_end() - dl.failures_begin(), 0);
}

// The double-count joist: the top chord cut from 49" to 60" (From
// moves to the node at 48") with a zero load at 55" that only makes a
// node. 55" now lies inside the cut, 7" from its nearest end: no chord is
// there to take it. Without that load the floor load over the cut, 50 psf
// x 16 / 144 over 12", goes half to each end, and the reactions hold the
// whole load.
TEST_F(CutStretch, TheLoadOverACutIsCountedOnce) {
  auto marked = floor_joist();
  marked->add_advanced(stretch<brindlast::missing_member>(chord_type::top, "49\"", "60\""));
  auto mark = std::make_unique<brindlast::load_concentrated>();
  mark->set_position("55\"");
  mark->set_point(true);
  marked->add_load(std::move(mark));
  EXPECT_EQ(error_text([&] { marked->regenerate(""); }),
            "A loading, support, or advanced command specifies position 55\", where the chord "
            "has no member (a missing member cuts it there)");

  auto joist = floor_joist();
  joist->add_advanced(stretch<brindlast::missing_member>(chord_type::top, "49\"", "60\""));
  joist->regenerate("");
  joist->analyze();
  expect_reactions_carry(*joist, floor_load(192));
  const structure::plane_frame& dl = pass_named(*joist, "DL");
  for (double x : {48.0, 60.0}) {
    double carried = 0;
    for (auto n = dl.nodes_begin(); n != dl.nodes_end(); ++n)
      if (n->x() == x && n->y() != 0)
        for (auto l = n->loads_begin(); l != n->loads_end(); ++l) carried += l->force_y();
    EXPECT_NEAR(carried, -50.0 * 16 / 144 * 12 / 2, 1e-9) << x;
  }
}

// Cuts that lie one inside the other or overlap take out the union of
// their stretches in either order: the top chord from 42" to 52" (the node
// at 48" between).
TEST_F(CutStretch, OverlappingCutsTakeOutTheirUnionInEitherOrder) {
  struct row {
    const char* name;
    const char* first_from;
    const char* first_to;
    const char* second_from;
    const char* second_to;
  };
  const row table[] = {
      {"nested, outer first", "42\"", "52\"", "45\"", "49\""},
      {"nested, inner first", "45\"", "49\"", "42\"", "52\""},
      {"overlapping, left first", "42\"", "47\"", "45\"", "52\""},
      {"overlapping, right first", "45\"", "52\"", "42\"", "47\""},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    auto joist = floor_joist();
    joist->add_advanced(
        stretch<brindlast::missing_member>(chord_type::top, r.first_from, r.first_to));
    joist->add_advanced(
        stretch<brindlast::missing_member>(chord_type::top, r.second_from, r.second_to));
    joist->regenerate("");
    for (const auto& pass : joist->passes())
      EXPECT_EQ(chord_cover(*pass, chord_type::top), (cover{{0, 42}, {52, 192}})) << pass->name();
    joist->analyze();
    expect_reactions_carry(*joist, floor_load(192));
  }
}

// A cut moved between two regenerations takes out and carries over the
// stretch where it now is: the top chord cut from 49" to 60" (48" to 60"),
// then from 73" to 84" (72" to 84"), frames of as many members and nodes.
TEST_F(CutStretch, ACutMovedBetweenRegenerationsActsWhereItNowIs) {
  auto joist = floor_joist();
  joist->add_advanced(stretch<brindlast::missing_member>(chord_type::top, "49\"", "60\""));
  joist->regenerate("");
  EXPECT_EQ(chord_cover(pass_named(*joist, "DL"), chord_type::top), (cover{{0, 48}, {60, 192}}));
  auto& cut = dynamic_cast<brindlast::missing_member&>(**joist->advanced_begin());
  cut.set_from("73\"");
  cut.set_to("84\"");
  joist->regenerate("");
  for (const auto& pass : joist->passes())
    EXPECT_EQ(chord_cover(*pass, chord_type::top), (cover{{0, 72}, {84, 192}})) << pass->name();
  joist->analyze();
  expect_reactions_carry(*joist, floor_load(192));
}

// A cut to the joist's end and a zero-length cut at that end, in either
// order, on the 18' template (top chord nodes ... 192, 203.25, 216): the
// end is on the joist, so the passes are built; the zero-length cut cuts
// nothing, which the validation says.
TEST_F(CutStretch, AZeroLengthCutAtTheEndOfACutEnd) {
  for (bool end_first : {false, true}) {
    SCOPED_TRACE(end_first ? "zero-length cut first" : "zero-length cut second");
    auto joist = floor_joist("18'");
    auto to_end = stretch<brindlast::missing_member>(chord_type::top, "17'", "18'");
    auto at_end = stretch<brindlast::missing_member>(chord_type::top, "18'", "18'");
    if (end_first) std::swap(to_end, at_end);
    joist->add_advanced(std::move(to_end));
    joist->add_advanced(std::move(at_end));
    EXPECT_EQ(error_text([&] { joist->regenerate(""); }), "no exception");
    if (joist->passes().empty()) continue;
    EXPECT_EQ(chord_cover(pass_named(*joist, "DL"), chord_type::top), (cover{{0, 204}}));
    std::string message;
    joist->validate(message);
    EXPECT_EQ(message,
              "\n  The missing member 18' to 18' from left end on top chord ends at the node at "
              "216\" at both ends: it cuts nothing.");
  }
}

// A position inside a cut follows one rule from either end: within the
// snap distance of the node at the cut's end it goes to that node,
// farther inside it is refused. The top chord is cut from 8' to 9' (x 96"
// to 108"); a point load of 100 lb 1" and 5" inside it.
TEST_F(CutStretch, APositionInsideACutIsJudgedAlikeFromEitherEnd) {
  struct row {
    const char* position;
    end_type end;
    const char* error;  // null: the load lands on the node at 96"
  };
  const char* refused =
      "A loading, support, or advanced command specifies position 101\", where the chord has no "
      "member (a missing member cuts it there)";
  const char* refused_from_right =
      "A loading, support, or advanced command specifies position 91\" from the right end, where "
      "the chord has no member (a missing member cuts it there)";
  const row table[] = {
      {"8'1\"", end_type::left, nullptr},
      {"7'11\"", end_type::right, nullptr},
      {"8'5\"", end_type::left, refused},
      {"7'7\"", end_type::right, refused_from_right},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.position);
    auto joist = floor_joist();
    joist->add_advanced(stretch<brindlast::missing_member>(chord_type::top, "8'", "9'"));
    auto point = std::make_unique<brindlast::load_concentrated>();
    point->set_position(r.position);
    point->set_end(r.end);
    point->set_point(true);
    point->set_dead_magnitude(100);
    joist->add_load(std::move(point));
    const std::string error = error_text([&] { joist->regenerate(""); });
    if (r.error) {
      EXPECT_EQ(error, r.error);
      continue;
    }
    ASSERT_EQ(error, "no exception");
    const structure::plane_frame& d = pass_named(*joist, "D");
    double at_96 = 0;
    for (auto n = d.nodes_begin(); n != d.nodes_end(); ++n)
      if (n->x() == 96 && n->y() != 0)
        for (auto l = n->loads_begin(); l != n->loads_end(); ++l) at_96 += l->force_y();
    // The point load and half the 10 psf dead load over the 12" cut.
    EXPECT_NEAR(at_96, -100 - 10.0 * 16 / 144 * 12 / 2, 1e-9);
  }
}

// A joist of 16" depth and 16" o.c. on a simple support pair with the
// loads given and nothing else.
std::unique_ptr<brindlast::brindlast> bare_joist(
    std::vector<std::unique_ptr<brindlast::load_spec>> loads) {
  auto joist = joist_fixture::make_joist("16\"", "16'");
  joist->set_spacing("16\"");
  joist->set_quantity(12);
  joist->add_support(std::make_unique<brindlast::support_simple>());
  for (auto& load : loads) joist->add_load(std::move(load));
  return joist;
}

// The scan's patch at its snapshot: 1,000 lb on 2' by 2' of floor (250
// psf) from 47" to 71", snapping by 0.25". The top chord nodes nearest its
// ends lie 1" away (48" and 72"), so both ends make nodes, and the joist
// carries 250 x 16 / 144 lb per inch over 24": 666.67 lb, no more.
TEST_F(CutStretch, APatchLoadsItsOwnExtent) {
  joist_fixture::settings_guard::settings().set_snap_concentrated_live_loads("0.25\"");
  joist_fixture::settings_guard::settings().set_snap_plate_concentrated_live_loads(false);
  auto patch = std::make_unique<brindlast::load_cll>();
  patch->set_from("47.00");
  patch->set_to("71.00");
  patch->set_pressure(250);
  std::vector<std::unique_ptr<brindlast::load_spec>> loads;
  loads.push_back(std::move(patch));
  auto joist = bare_joist(std::move(loads));
  joist->regenerate("");
  joist->analyze();
  const double carried = 250.0 * 16 / 144 * 24;
  expect_reactions_carry(*joist, {{"DL", carried}, {"D", carried}, {"L", 0}});
}

// Two uniform loads ending in the right end section (past 179.25", where
// the snap is 0): 12 plf from 96" to 181.5" and 120 plf from 96" to 180".
// 1 lb/in over 85.5" and 10 lb/in over 84": 925.5 lb in either order.
TEST_F(CutStretch, LoadsEndingCloseTogetherKeepTheirTotalsInEitherOrder) {
  for (bool long_first : {true, false}) {
    SCOPED_TRACE(long_first ? "the longer load first" : "the shorter load first");
    const auto dead_plf = [](const char* to, double plf) {
      auto load = std::make_unique<brindlast::load_uniform>();
      load->set_from("96\"");
      load->set_to(to);
      load->set_chord(chord_type::top);
      load->set_pounds_per_linear_foot(true);
      load->set_dead_magnitude(plf);
      return load;
    };
    std::vector<std::unique_ptr<brindlast::load_spec>> loads;
    loads.push_back(dead_plf("181.5\"", 12));
    loads.push_back(dead_plf("180\"", 120));
    if (!long_first) std::swap(loads[0], loads[1]);
    auto joist = bare_joist(std::move(loads));
    joist->regenerate("");
    joist->analyze();
    expect_reactions_carry(*joist, {{"DL", 925.5}, {"D", 925.5}, {"L", 0}});
  }
}


// Loads whose ends lie within the snap distance of each other (1.5", away
// from the template's nodes at 48", 96" and 120") meet at the node the
// first of them in order of position finds or makes, whatever their order
// in the list: uniform loads of 10 plf from 30" to 100" and 20 plf from
// 40" to 101" end at the node at 100" and carry their totals as typed
// (10/12 x 70 + 20/12 x 61 = 160 lb), concentrated dead loads of 100 and
// 200 lb/ft at 50" and 51" both
// act at 50" (300 x 16/12 = 400 lb on a joist at 16" o.c.). Both list
// orders give one frame, node for node.
TEST_F(CutStretch, LoadsWithinTheSnapOfEachOtherMeetAtOnePlaceInEitherOrder) {
  const auto uniform = [](const char* from, const char* to, double plf) {
    auto load = std::make_unique<brindlast::load_uniform>();
    load->set_from(from);
    load->set_to(to);
    load->set_chord(chord_type::top);
    load->set_pounds_per_linear_foot(true);
    load->set_dead_magnitude(plf);
    return load;
  };
  const auto point = [](const char* at, double pounds) {
    auto load = std::make_unique<brindlast::load_concentrated>();
    load->set_position(at);
    load->set_chord(chord_type::top);
    load->set_dead_magnitude(pounds);
    return load;
  };
  std::vector<std::vector<double>> top_nodes;
  std::vector<std::vector<double>> reactions;
  for (bool listed_by_position : {true, false}) {
    SCOPED_TRACE(listed_by_position ? "listed by position" : "listed the other way round");
    std::vector<std::unique_ptr<brindlast::load_spec>> loads;
    loads.push_back(uniform("30\"", "100\"", 10));
    loads.push_back(uniform("40\"", "101\"", 20));
    loads.push_back(point("50\"", 100));
    loads.push_back(point("51\"", 200));
    if (!listed_by_position) std::reverse(loads.begin(), loads.end());
    auto joist = bare_joist(std::move(loads));
    joist->regenerate("");
    joist->analyze();
    const double total = 10.0 / 12 * 70 + 20.0 / 12 * 61 + 300.0 * 16 / 12;
    expect_reactions_carry(*joist, {{"DL", total}, {"D", total}, {"L", 0}});

    const structure::system& pass = pass_named(*joist, "DL");
    std::vector<double> xs;
    for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n)
      if (n->y() != 0) xs.push_back(n->x());
    std::sort(xs.begin(), xs.end());
    EXPECT_TRUE(std::binary_search(xs.begin(), xs.end(), 100.0));
    EXPECT_FALSE(std::binary_search(xs.begin(), xs.end(), 101.0));
    EXPECT_TRUE(std::binary_search(xs.begin(), xs.end(), 50.0));
    EXPECT_FALSE(std::binary_search(xs.begin(), xs.end(), 51.0));
    top_nodes.push_back(xs);
    std::vector<double> r;
    for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n)
      if (n->restrain_y()) r.push_back(n->reaction_y());
    reactions.push_back(r);
  }
  EXPECT_EQ(top_nodes[0], top_nodes[1]);
  ASSERT_EQ(reactions[0].size(), reactions[1].size());
  for (std::size_t i = 0; i < reactions[0].size(); ++i)
    EXPECT_NEAR(reactions[0][i], reactions[1][i], 1e-9);
}

// --- stretches whose ends meet at one node ------------------------------------------

// A missing or double member whose two ends find one node (a short cut
// across a node, or From typed equal to To) would take out or double no
// chord member: the validation names it, where its ends met, measured from
// the end it is measured from. Beside a node the same short cut cuts.
TEST_F(CutStretch, AStretchWhoseEndsMeetAtOneNodeIsRefusedByName) {
  struct row {
    const char* name;
    bool missing;  // else a double member
    chord_type chord;
    end_type end;
    const char* from;
    const char* to;
    const char* line;  // the validation's text; empty where the stretch cuts
    // A joist of a 15'6" span trimmed 6" at its left end keeps the frame x
    // of a place measured from the right end (192 - position).
    bool trimmed = false;
  };
  const row table[] = {
      {"bottom, across the node at 60\"", true, chord_type::bottom, end_type::left, "59\"", "61\"",
       "\n  The missing member 59\" to 61\" from left end on btm chord ends at the node at 60\" at "
       "both ends: it cuts nothing."},
      {"top, across the node at 48\"", true, chord_type::top, end_type::left, "46.6\"", "49.4\"",
       "\n  The missing member 46.6\" to 49.4\" from left end on top chord ends at the node at 48\" "
       "at both ends: it cuts nothing."},
      // 192 - 131 = 61 and 192 - 133 = 59 meet at 60", 132" from the right.
      {"bottom, from the right", true, chord_type::bottom, end_type::right, "131\"", "133\"",
       "\n  The missing member 131\" to 133\" from right end on btm chord ends at the node at 132\" "
       "at both ends: it cuts nothing."},
      // The node at x 60 is 186 + 6 - 60 = 132" from the right end.
      {"bottom, from the right of a trimmed joist", true, chord_type::bottom, end_type::right,
       "131\"", "133\"",
       "\n  The missing member 131\" to 133\" from right end on btm chord ends at the node at 132\" "
       "at both ends: it cuts nothing.",
       true},
      {"typed onto the node", true, chord_type::bottom, end_type::left, "5'", "5'",
       "\n  The missing member 5' to 5' from left end on btm chord ends at the node at 60\" at both "
       "ends: it cuts nothing."},
      // No node at 62": the one made there is both ends.
      {"zero length away from nodes", true, chord_type::bottom, end_type::left, "62\"", "62\"",
       "\n  The missing member 62\" to 62\" from left end on btm chord ends at the node at 62\" at "
       "both ends: it cuts nothing."},
      {"zero length at the joist's end", true, chord_type::top, end_type::left, "16'", "16'",
       "\n  The missing member 16' to 16' from left end on top chord ends at the node at 192\" at "
       "both ends: it cuts nothing."},
      {"double, across the node at 60\"", false, chord_type::bottom, end_type::left, "59\"", "61\"",
       "\n  The double member 59\" to 61\" from left end on btm chord ends at the node at 60\" at "
       "both ends: it doubles nothing."},
      {"double, zero length from the right", false, chord_type::top, end_type::right, "0", "0",
       "\n  The double member 0 to 0 from right end on top chord ends at the node at 0\" at both "
       "ends: it doubles nothing."},
      {"beside the node", true, chord_type::bottom, end_type::left, "50\"", "52.8\"", ""},
      {"double, beside the node", false, chord_type::top, end_type::left, "50\"", "52.8\"", ""},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    auto joist = floor_joist(r.trimmed ? "15'6\"" : "16'");
    if (r.trimmed) joist->set_left_trim("6\"");
    if (r.missing)
      joist->add_advanced(stretch<brindlast::missing_member>(r.chord, r.from, r.to, r.end));
    else
      joist->add_advanced(stretch<brindlast::double_member>(r.chord, r.from, r.to, r.end));
    ASSERT_EQ(error_text([&] { joist->regenerate(""); }), "no exception");
    std::string message;
    joist->validate(message);
    EXPECT_EQ(message, r.line);
    // Regenerated again, the joist says it once.
    joist->regenerate("");
    std::string again;
    joist->validate(again);
    EXPECT_EQ(again, r.line);
  }
  // The cut beside the node takes out its own stretch.
  auto beside = floor_joist();
  beside->add_advanced(stretch<brindlast::missing_member>(chord_type::bottom, "50\"", "52.8\""));
  beside->regenerate("");
  EXPECT_EQ(chord_cover(pass_named(*beside, "DL"), chord_type::bottom),
            (cover{{0, 50}, {52.8, 192}}));
}

// A distributed load across a node (both its ends within the snap distance
// of it) still carries its magnitude over the extent it was given, at that
// node; beside the node and measured from either end it carries the same.
// Loads of 1,000 lb on the 16' joist (top chord nodes every 2' from 24",
// bottom chord nodes at 36", 60", ...), dead only.
TEST_F(CutStretch, ALoadAcrossANodeKeepsItsTotal) {
  joist_fixture::settings_guard::settings().set_snap_concentrated_live_loads("1.5\"");
  joist_fixture::settings_guard::settings().set_snap_plate_concentrated_live_loads(false);
  enum kind { uniform_plf, uniform_psf, linear, patch };
  struct row {
    const char* name;
    kind what;
    chord_type chord;
    end_type end;
    const char* from;
    const char* to;
    double start;  // plf, psf, or the patch's psf
    double finish;
  };
  const row table[] = {
      // 6,000 plf = 500 lb/in over 2".
      {"top, across the node at 48\"", uniform_plf, chord_type::top, end_type::left, "47\"",
       "49\"", 6000, 6000},
      // 4,000 plf = 333.3 lb/in over 3".
      {"top, 3\" across the node", uniform_plf, chord_type::top, end_type::left, "46.5\"", "49.5\"",
       4000, 4000},
      {"top, beside the node", uniform_plf, chord_type::top, end_type::left, "52\"", "54\"", 6000,
       6000},
      {"bottom, across the node at 60\"", uniform_plf, chord_type::bottom, end_type::left, "59\"",
       "61\"", 6000, 6000},
      // 192 - 145 = 47, 192 - 143 = 49.
      {"from the right", uniform_plf, chord_type::top, end_type::right, "145\"", "143\"", 6000,
       6000},
      // 4,500 psf x 16 / 144 = 500 lb/in.
      {"psf, across the node", uniform_psf, chord_type::top, end_type::left, "47\"", "49\"", 4500,
       4500},
      // From 3,000 to 9,000 plf: 6,000 plf on average.
      {"linearly variable, across the node", linear, chord_type::top, end_type::left, "47\"",
       "49\"", 3000, 9000},
      {"linearly variable, from the right", linear, chord_type::top, end_type::right, "143\"",
       "145\"", 9000, 3000},
      // 9,000 psf x 16 / 144 = 1,000 lb/in over 1".
      {"the scan's patch, across the node", patch, chord_type::top, end_type::left, "47.5",
       "48.5", 9000, 9000},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    std::unique_ptr<brindlast::load_continuous> load;
    if (r.what == uniform_plf || r.what == uniform_psf) {
      auto uniform = std::make_unique<brindlast::load_uniform>();
      uniform->set_dead_magnitude(r.start);
      uniform->set_pounds_per_linear_foot(r.what == uniform_plf);
      load = std::move(uniform);
    } else if (r.what == linear) {
      auto varying = std::make_unique<brindlast::load_linearly_variable>();
      varying->set_start_dead_magnitude(r.start);
      varying->set_end_dead_magnitude(r.finish);
      varying->set_pounds_per_linear_foot(true);
      load = std::move(varying);
    } else {
      auto cll = std::make_unique<brindlast::load_cll>();
      cll->set_pressure(r.start);
      load = std::move(cll);
    }
    load->set_from(r.from);
    load->set_to(r.to);
    load->set_end(r.end);
    load->set_chord(r.chord);
    std::vector<std::unique_ptr<brindlast::load_spec>> loads;
    loads.push_back(std::move(load));
    auto joist = bare_joist(std::move(loads));
    joist->regenerate("");
    std::string message;
    joist->validate(message);
    EXPECT_EQ(message, "");
    joist->analyze();
    expect_reactions_carry(*joist, {{"DL", 1000}, {"D", 1000}, {"L", 0}});
  }
}

// A distributed load typed with no length carries nothing: one with a
// magnitude is refused by name; one without any stays a load of nothing.
TEST_F(CutStretch, ADistributedLoadOfNoLengthIsRefusedByName) {
  auto uniform = std::make_unique<brindlast::load_uniform>();
  uniform->set_from("4'");
  uniform->set_to("48\"");
  uniform->set_dead_magnitude(6000);
  uniform->set_pounds_per_linear_foot(true);
  auto varying = std::make_unique<brindlast::load_linearly_variable>();
  varying->set_from("2'");
  varying->set_to("2'");
  varying->set_end(end_type::right);
  varying->set_chord(chord_type::bottom);
  varying->set_end_live_magnitude(10);
  auto empty = std::make_unique<brindlast::load_uniform>();
  empty->set_from("6'");
  empty->set_to("6'");
  // A horizontal magnitude alone, live or dead, is a magnitude.
  auto along_live = std::make_unique<brindlast::load_uniform>();
  along_live->set_from("8'");
  along_live->set_to("8'");
  along_live->set_horizontal_live_magnitude(25);
  auto along_dead = std::make_unique<brindlast::load_uniform>();
  along_dead->set_from("10'");
  along_dead->set_to("10'");
  along_dead->set_horizontal_dead_magnitude(-5);
  std::vector<std::unique_ptr<brindlast::load_spec>> loads;
  loads.push_back(std::move(uniform));
  loads.push_back(std::move(varying));
  loads.push_back(std::move(empty));
  loads.push_back(std::move(along_live));
  loads.push_back(std::move(along_dead));
  auto joist = bare_joist(std::move(loads));
  joist->regenerate("");
  std::string message;
  joist->validate(message);
  EXPECT_EQ(message,
            "\n  The Uniform load 4' to 48\" from left (top) has no length: it carries nothing."
            "\n  The Linearly Variable load 2' to 2' from right (btm) has no length: it carries "
            "nothing."
            "\n  The Uniform load 8' to 8' from left (top) has no length: it carries nothing."
            "\n  The Uniform load 10' to 10' from left (top) has no length: it carries nothing.");
}

// --- where ends snap, which node takes a place, in which order loads go ---------------

// A load whose end snaps outward to a node covers the stretch to that node
// with its total as typed: 12 plf on the bottom chord from 61" (1" from the
// node at 60") to 120" (no bottom node near) carries its 59 lb as 59/60
// lb/in over the 60" from 60" to 120", on every member there.
TEST_F(CutStretch, ALoadWhoseEndSnapsOutwardSpreadsItsTypedTotalToTheNode) {
  auto load = std::make_unique<brindlast::load_uniform>();
  load->set_from("61\"");
  load->set_to("120\"");
  load->set_chord(chord_type::bottom);
  load->set_pounds_per_linear_foot(true);
  load->set_dead_magnitude(12);
  std::vector<std::unique_ptr<brindlast::load_spec>> loads;
  loads.push_back(std::move(load));
  auto joist = bare_joist(std::move(loads));
  joist->regenerate("");
  const structure::plane_frame& d = pass_named(*joist, "D");
  std::vector<std::pair<double, double>> loaded;
  for (auto m = d.members_begin(); m != d.members_end(); ++m)
    for (auto l = m->loads_begin(); l != m->loads_end(); ++l) {
      const auto* uniform = dynamic_cast<const structure::load_uniform*>(*l);
      ASSERT_NE(uniform, nullptr);
      EXPECT_NEAR(uniform->force_y(), -59.0 / 60, 1e-12);
      loaded.emplace_back(m->from_node().x(), m->to_node().x());
    }
  std::sort(loaded.begin(), loaded.end());
  EXPECT_EQ(loaded, (std::vector<std::pair<double, double>>{{60, 84}, {84, 108}, {108, 120}}));
  joist->analyze();
  expect_reactions_carry(*joist, {{"DL", 59}, {"D", 59}, {"L", 0}});
}

// Two nodes as near to a position inside a cut (the top chord cut from
// 100" to 103", a point load at 101.5", 1.5" from each): the load goes to
// the node nearer the end it is measured from, at 100" from the left end
// and at 103" (89" from the right end of the 192" joist) from the right
// end, so that a joist and its mirror image find mirrored nodes.
TEST_F(CutStretch, APositionAsNearToBothEndsOfACutGoesToTheNodeNearerItsEnd) {
  for (end_type end : {end_type::left, end_type::right}) {
    SCOPED_TRACE(end == end_type::left ? "from the left" : "from the right");
    auto point = std::make_unique<brindlast::load_concentrated>();
    // 192 - 90.5 = 101.5.
    point->set_position(end == end_type::left ? "101.5\"" : "90.5\"");
    point->set_end(end);
    point->set_point(true);
    point->set_dead_magnitude(100);
    std::vector<std::unique_ptr<brindlast::load_spec>> loads;
    loads.push_back(std::move(point));
    auto joist = bare_joist(std::move(loads));
    joist->add_advanced(stretch<brindlast::missing_member>(chord_type::top, "100\"", "103\""));
    joist->regenerate("");
    const structure::plane_frame& d = pass_named(*joist, "D");
    std::map<double, double> at;
    for (auto n = d.nodes_begin(); n != d.nodes_end(); ++n)
      if (n->y() != 0)
        for (auto l = n->loads_begin(); l != n->loads_end(); ++l) at[n->x()] += l->force_y();
    EXPECT_EQ(at, (std::map<double, double>{{end == end_type::left ? 100.0 : 103.0, -100}}));
  }
}

// The plate snap serves a position inside a cut from the node before it
// too: the top chord cut from 2' to 4', a point load at 26", 2" from the
// node at 24" (beyond the 1.5" snap) on its plate (22" to 26").
TEST_F(CutStretch, ThePlateOfTheNodeBeforeACutTakesAPositionInsideIt) {
  for (bool plate_snap : {true, false}) {
    SCOPED_TRACE(plate_snap ? "with the plate snap" : "without the plate snap");
    joist_fixture::settings_guard::settings().set_snap_plate_loads(plate_snap);
    auto point = std::make_unique<brindlast::load_concentrated>();
    point->set_position("26\"");
    point->set_point(true);
    point->set_dead_magnitude(100);
    std::vector<std::unique_ptr<brindlast::load_spec>> loads;
    loads.push_back(std::move(point));
    auto joist = bare_joist(std::move(loads));
    joist->add_advanced(stretch<brindlast::missing_member>(chord_type::top, "2'", "4'"));
    const std::string error = error_text([&] { joist->regenerate(""); });
    if (!plate_snap) {
      EXPECT_EQ(error,
                "A loading, support, or advanced command specifies position 26\", where the chord "
                "has no member (a missing member cuts it there)");
      continue;
    }
    ASSERT_EQ(error, "no exception");
    const structure::plane_frame& d = pass_named(*joist, "D");
    std::map<double, double> at;
    for (auto n = d.nodes_begin(); n != d.nodes_end(); ++n)
      if (n->y() != 0)
        for (auto l = n->loads_begin(); l != n->loads_end(); ++l) at[n->x()] += l->force_y();
    EXPECT_EQ(at, (std::map<double, double>{{24, -100}}));
  }
}

// Loads are taken in order of their lower ends: A from 10" to 100.5" comes
// before B from 20" to 99.5", so A makes the node at 100.5" and B's end
// snaps to it (1" away), in either list order. A carries 1 lb/in over
// 90.5", B its 2 lb/in over 79.5" as typed: 249.5 lb.
TEST_F(CutStretch, LoadsAreOrderedByTheirLowerEnds) {
  const auto dead_plf = [](const char* from, const char* to, double plf) {
    auto load = std::make_unique<brindlast::load_uniform>();
    load->set_from(from);
    load->set_to(to);
    load->set_chord(chord_type::top);
    load->set_pounds_per_linear_foot(true);
    load->set_dead_magnitude(plf);
    return load;
  };
  for (bool a_first : {true, false}) {
    SCOPED_TRACE(a_first ? "A listed first" : "B listed first");
    std::vector<std::unique_ptr<brindlast::load_spec>> loads;
    loads.push_back(dead_plf("10\"", "100.5\"", 12));
    loads.push_back(dead_plf("20\"", "99.5\"", 24));
    if (!a_first) std::swap(loads[0], loads[1]);
    auto joist = bare_joist(std::move(loads));
    joist->regenerate("");
    const structure::system& pass = pass_named(*joist, "DL");
    std::vector<double> xs;
    for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n)
      if (n->y() != 0) xs.push_back(n->x());
    std::sort(xs.begin(), xs.end());
    EXPECT_TRUE(std::binary_search(xs.begin(), xs.end(), 100.5));
    EXPECT_FALSE(std::binary_search(xs.begin(), xs.end(), 99.5));
    joist->analyze();
    expect_reactions_carry(*joist, {{"DL", 249.5}, {"D", 249.5}, {"L", 0}});
  }
}

// An item off the joist that makes another's position fail is named for
// its own fault: a bottom chord cut from -3" (before the left end) would
// take the chord out to the pin at 0", one to 17' (past the 16' span) to
// the roller at the right end.
TEST_F(CutStretch, ACutOffTheJoistIsNamedBeforeWhatItCutsAway) {
  auto before = floor_joist();
  before->add_advanced(stretch<brindlast::missing_member>(chord_type::bottom, "-3\"", "2'"));
  EXPECT_EQ(error_text([&] { before->regenerate(""); }),
            "One or more missing members has a negative position.");
  EXPECT_TRUE(before->passes().empty());

  auto past = floor_joist();
  past->add_advanced(stretch<brindlast::missing_member>(chord_type::bottom, "15'", "17'"));
  EXPECT_EQ(error_text([&] { past->regenerate(""); }),
            "One or more missing members extends beyond the length of the joist.");

  // On the joist, a cut to the right end takes out the chord the roller
  // stands on: the roller's position, 0" from the right end, says so.
  auto to_end = floor_joist();
  to_end->add_advanced(stretch<brindlast::missing_member>(chord_type::bottom, "15'", "16'"));
  EXPECT_EQ(error_text([&] { to_end->regenerate(""); }),
            "A loading, support, or advanced command specifies position 0\" from the right end, "
            "where the chord has no member (a missing member cuts it there)");
}

// Several faults off the joist are named one a line, in the validation's
// order (supports, loads, advanced commands), none with its indent: a load
// from -1" and a bottom chord cut from -3" to 17', which takes out the
// chord both supports stand on.
TEST_F(CutStretch, FaultsOffTheJoistAreNamedOneALine) {
  auto joist = floor_joist();
  auto load = stretch<brindlast::load_uniform>(chord_type::top, "-1\"", "2'");
  load->set_dead_magnitude(10);
  joist->add_load(std::move(load));
  joist->add_advanced(stretch<brindlast::missing_member>(chord_type::bottom, "-3\"", "17'"));
  EXPECT_EQ(error_text([&] { joist->regenerate(""); }),
            "One or more distributed loads has a negative position.\n"
            "One or more missing members extends beyond the length of the joist.\n"
            "One or more missing members has a negative position.");
  EXPECT_TRUE(joist->passes().empty());
}

}  // namespace
