// Chord members given from their right node to their left one, as a
// hand-edited archive or template folder may give them, carry the joist's
// loads as the members given left to right do: the in-span loads of the
// standard, uniform and linearly variable loads are given in member axes,
// and on a member that runs right to left those axes point left and down.
// The joist analyses as the one given left to right: the same reactions and
// the same member forces at every node.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "document_text.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_uniform.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/template_reader.h"
#include "joist_fixture.h"

namespace {

namespace fs = std::filesystem;
using joist_fixture::settings_guard;

// --- reversing members in a printed frame -----------------------------------

std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// The quoted value of an attribute's line, and the line with another value.
std::string value_of(const std::string& line) {
  const auto open = line.find('"');
  return line.substr(open + 1, line.rfind('"') - open - 1);
}
std::string with_value(const std::string& line, const std::string& value) {
  const auto open = line.find('"');
  return line.substr(0, open + 1) + value + line.substr(line.rfind('"'));
}

// The lines of a printed frame with the chosen members (by index, the order
// of the member elements) given from their to node to their from node.
// Returns how many members were turned.
std::size_t reverse_members(std::vector<std::string>& lines,
                            const std::set<std::uint32_t>& chosen) {
  std::size_t turned = 0;
  std::uint32_t member = 0;
  bool in_chosen = false;
  std::size_t from_line = lines.size();
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const std::string line = trimmed(lines[j]);
    if (line == "<member") {
      in_chosen = chosen.count(member++) != 0;
      from_line = lines.size();
      continue;
    }
    if (!in_chosen) continue;
    if (line.rfind("from=\"", 0) == 0) {
      from_line = j;
    } else if (line.rfind("to=\"", 0) == 0 && from_line < lines.size()) {
      const std::string from = value_of(lines[from_line]);
      lines[from_line] = with_value(lines[from_line], value_of(lines[j]));
      lines[j] = with_value(lines[j], from);
      in_chosen = false;
      ++turned;
    }
  }
  return turned;
}

// Which members of a frame to turn.
using member_choice = std::function<bool(const structure::member&)>;

bool is_chord_member(const structure::member& m) {
  return m.from_node().y() == m.to_node().y();
}

std::set<std::uint32_t> chosen_members(const structure::plane_frame& frame,
                                       const member_choice& choose) {
  std::set<std::uint32_t> chosen;
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m)
    if (choose(*m)) chosen.insert(m->index());
  return chosen;
}

// --- what an analysis gives -------------------------------------------------

struct end_forces {
  double x, y, moment;
};

// The forces that the joints exert on each member, in the frame's axes, by
// the member's node pair: the lower node's first. The same whichever way the
// member runs.
using forces_by_pair =
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::pair<end_forces, end_forces>>;

forces_by_pair member_forces(const structure::system& solved) {
  forces_by_pair forces;
  for (auto m = solved.members_begin(); m != solved.members_end(); ++m) {
    const double cx = m->direction_cosine_x();
    const double cy = m->direction_cosine_y();
    const auto global = [&](double fx, double fy, double moment) {
      return end_forces{cx * fx - cy * fy, cy * fx + cx * fy, moment};
    };
    end_forces at_from = global(m->end_action_i_force_x(), m->end_action_i_force_y(),
                                m->end_action_i_moment_z());
    end_forces at_to = global(m->end_action_j_force_x(), m->end_action_j_force_y(),
                              m->end_action_j_moment_z());
    if (m->from() < m->to())
      forces[{m->from(), m->to()}] = {at_from, at_to};
    else
      forces[{m->to(), m->from()}] = {at_to, at_from};
  }
  return forces;
}

// The vertical reactions by node.
std::map<std::uint32_t, double> reactions(const structure::system& solved) {
  std::map<std::uint32_t, double> found;
  for (auto n = solved.nodes_begin(); n != solved.nodes_end(); ++n)
    if (n->restrain_y()) found[n->index()] = n->reaction_y();
  return found;
}

void expect_near(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::fabs(expected))) << what;
}

// Every pass of the joist solved gives the reactions and member forces of
// the reference's pass of the same name.
void expect_same_analysis(const brindlast::brindlast& joist,
                          const brindlast::brindlast& reference) {
  ASSERT_EQ(joist.passes().size(), reference.passes().size());
  for (std::size_t p = 0; p < joist.passes().size(); ++p) {
    const auto solved = joist_fixture::solve(*joist.passes()[p]);
    const auto expected = joist_fixture::solve(*reference.passes()[p]);
    const structure::system& s = *solved->system();
    const structure::system& e = *expected->system();
    SCOPED_TRACE(s.name());
    ASSERT_EQ(s.name(), e.name());

    const auto r = reactions(s);
    const auto r_expected = reactions(e);
    ASSERT_EQ(r.size(), r_expected.size());
    for (const auto& [node, value] : r_expected) {
      ASSERT_EQ(r.count(node), 1u) << "node " << node;
      expect_near(r.at(node), value, "reaction at node " + std::to_string(node));
    }

    const forces_by_pair f = member_forces(s);
    const forces_by_pair f_expected = member_forces(e);
    ASSERT_EQ(f.size(), f_expected.size());
    for (const auto& [pair, ends] : f_expected) {
      ASSERT_EQ(f.count(pair), 1u) << "member " << pair.first << "-" << pair.second;
      const auto& [low, high] = f.at(pair);
      const std::string name =
          "member " + std::to_string(pair.first) + "-" + std::to_string(pair.second);
      expect_near(low.x, ends.first.x, name + " x at " + std::to_string(pair.first));
      expect_near(low.y, ends.first.y, name + " y at " + std::to_string(pair.first));
      expect_near(low.moment, ends.first.moment, name + " moment at " + std::to_string(pair.first));
      expect_near(high.x, ends.second.x, name + " x at " + std::to_string(pair.second));
      expect_near(high.y, ends.second.y, name + " y at " + std::to_string(pair.second));
      expect_near(high.moment, ends.second.moment,
                  name + " moment at " + std::to_string(pair.second));
    }
  }
}

// The vertical reactions of a solved pass at its left-most and right-most
// supports.
std::pair<double, double> end_reactions(const structure::system& solved) {
  const structure::node* left = nullptr;
  const structure::node* right = nullptr;
  for (auto n = solved.nodes_begin(); n != solved.nodes_end(); ++n) {
    if (!n->restrain_y()) continue;
    if (!left || n->x() < left->x()) left = &*n;
    if (!right || n->x() > right->x()) right = &*n;
  }
  if (!left) return {0, 0};
  return {left->reaction_y(), right->reaction_y()};
}

class ReversedChords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }
  void SetUp() override {
    m_settings.settings().set_template_files("");
    m_settings.settings().set_snap_loads("1.5\"");
    m_settings.settings().set_snap_plate_loads(false);
  }

  settings_guard m_settings;
};

// The 12' x 12" new joist with a uniform load of 30 psf live on the top
// chord from 2' to 4' and a linearly variable one on the bottom chord from
// 3' (0 psf) to 9' (40 psf live), at 12" spacing, saved as an archive and
// read back with some of its chord members given right to left.
//
// By hand, in the DL pass: the standard load is (40 + 10) psf on the top
// chord and 5 psf on the bottom one over the 144" frame, 660 lb, 330 lb at
// each end by symmetry; the uniform load 30 lb/ft over 2 ft, 60 lb at 36",
// gives 45 lb to the left support and 15 lb to the right one; the
// linearly variable load rises to 40 lb/ft over 6 ft, 120 lb at two thirds
// of its length, 84", and gives 50 lb and 70 lb. So 425 lb at the left end
// and 415 lb at the right one, 840 lb in all.
TEST_F(ReversedChords, ArchiveAnalysesAsTheOneGivenLeftToRight) {
  auto saved = joist_fixture::make_new_joist("12\"", "12'");
  auto uniform = std::make_unique<brindlast::load_uniform>();
  uniform->set_from("2'");
  uniform->set_to("4'");
  uniform->set_chord(brindlast::chord_type::top);
  uniform->set_live_magnitude(30);
  saved->add_load(std::move(uniform));
  auto variable = std::make_unique<brindlast::load_linearly_variable>();
  variable->set_from("3'");
  variable->set_to("9'");
  variable->set_chord(brindlast::chord_type::bottom);
  variable->set_end_live_magnitude(40);
  saved->add_load(std::move(variable));
  saved->regenerate("");
  const std::string archive = document_text::text_of(*saved, true);

  const auto reference = brindlast::read_joist(document_text::document_of(archive), true);
  reference->regenerate("");
  {
    const auto dl = joist_fixture::solve(*reference->passes().front());
    ASSERT_EQ(dl->system()->name(), "DL");
    const auto [left, right] = end_reactions(*dl->system());
    EXPECT_NEAR(left, 425, 1e-6);
    EXPECT_NEAR(right, 415, 1e-6);
  }

  const structure::plane_frame& frame = *saved->base_frame();
  struct reversal {
    const char* label;
    member_choice choose;
    std::size_t count;
  };
  const reversal cases[] = {
      {"one top chord member, 24\" to 48\"",
       [](const structure::member& m) {
         const double a = m.from_node().x(), b = m.to_node().x();
         return is_chord_member(m) && m.from_node().y() != 0 && std::min(a, b) == 24 &&
                std::max(a, b) == 48;
       },
       1},
      {"every chord member", is_chord_member, 15},
  };
  for (const reversal& c : cases) {
    SCOPED_TRACE(c.label);
    const std::set<std::uint32_t> chosen = chosen_members(frame, c.choose);
    ASSERT_EQ(chosen.size(), c.count);

    stdplus::ini_mem document = document_text::document_of(archive);
    const int count = std::stoi(document.get("Template", "LinesCount", "0"));
    std::vector<std::string> lines;
    for (int j = 0; j < count; ++j)
      lines.push_back(document.get("Template", std::to_string(j), ""));
    ASSERT_EQ(reverse_members(lines, chosen), c.count);
    for (int j = 0; j < count; ++j) document.set("Template", std::to_string(j), lines[j]);

    const auto reversed = brindlast::read_joist(document, true);
    reversed->regenerate("");
    expect_same_analysis(*reversed, *reference);
  }
}

// A template folder whose 16" templates give every chord member right to
// left analyses the sample joist (20', 16", 40/10 psf top and 5 psf bottom
// at 16" o.c.) as the built-in templates do: its DL load, (55 * 16 / 144) *
// 240 = 1466.67 lb, rests half on each support.
TEST_F(ReversedChords, TemplateFolderAnalysesAsTheBuiltInTemplates) {
  const joist_fixture::template_folder_copy folder;
  std::size_t templates = 0;
  for (const auto& entry : fs::directory_iterator(folder.dir())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("J16", 0) != 0 || entry.path().extension() != ".frame") continue;
    std::string text;
    {
      std::ifstream in(entry.path(), std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::set<std::uint32_t> chosen;
    {
      const auto frame = brindlast::read_plane_frame(text, name);
      ASSERT_NE(frame, nullptr) << name;
      chosen = chosen_members(*frame, is_chord_member);
    }
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(reverse_members(lines, chosen), chosen.size()) << name;
    ASSERT_GT(chosen.size(), 0u) << name;
    std::ofstream out(entry.path(), std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    ++templates;
  }
  ASSERT_GT(templates, 0u);

  const auto reference = brindlast::open_joist(BRINDLAST_SAMPLE_JOIST);
  reference->regenerate("");
  const auto reversed = brindlast::open_joist(BRINDLAST_SAMPLE_JOIST);
  reversed->regenerate(folder.path());

  const auto dl = joist_fixture::solve(*reversed->passes().front());
  ASSERT_EQ(dl->system()->name(), "DL");
  const auto [left, right] = end_reactions(*dl->system());
  EXPECT_NEAR(left, 55.0 * 16 / 144 * 240 / 2, 1e-6);
  EXPECT_NEAR(right, 55.0 * 16 / 144 * 240 / 2, 1e-6);
  expect_same_analysis(*reversed, *reference);
}

}  // namespace
