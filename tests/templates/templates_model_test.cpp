// What the rest of the program expects of every template's frame: node
// layout, members, categories and materials, truss plates and splices.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plates.h"
#include "templates_fixture.h"

namespace {

using namespace templates_fixture;
using structure::member;
using structure::node;

// The distance in inches from each end of the joist to its end-section limit. Nodes must exist
// there on both chords, end posts stand there, and end-block members lie within it; for J1204,
// with L = 48, the limits are x = 12.75 and 35.25.
constexpr double end_section = 12.75;

// Gathers pointers in the system's iteration order, so tests can check each index against its
// position and compare neighbours. The pointers point into the frame and are valid only while it
// lives.
std::vector<const node*> nodes_of(const structure::system& s) {
  std::vector<const node*> out;
  for (auto n = s.nodes_begin(); n != s.nodes_end(); ++n) out.push_back(&*n);
  return out;
}

std::vector<const member*> members_of(const structure::system& s) {
  std::vector<const member*> out;
  for (auto m = s.members_begin(); m != s.members_end(); ++m) out.push_back(&*m);
  return out;
}

// Exact comparison is enough because every node lies exactly on y = 0 or y = node_depth.
bool is_horizontal(const structure::system& s, const member& m) {
  return s.node_at(m.from()).y() == s.node_at(m.to()).y();
}

TEST(TemplateNodes, LieOnTheTwoChordsInCoordinateOrder) {
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const structure::plane_frame& f = frame_of(t.name);
    const double L = t.length;
    const double T = t.node_depth;
    const std::vector<const node*> nodes = nodes_of(f);
    // m is the number of two-foot steps. There are 2m + 5 nodes, so J1204 (4 feet, m = 2) has the
    // nine nodes listed in its own test.
    const int m = t.feet / 2;
    EXPECT_EQ(nodes.size(), static_cast<std::size_t>(2 * m + 5));

    // min_x starts at L and the max values start at 0, so after the loop they hold the real
    // extremes of the node set.
    double max_y = 0, min_x = L, max_x = 0;
    std::set<std::pair<double, double>> seen;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const node& n = *nodes[i];
      EXPECT_EQ(n.index(), i);
      EXPECT_TRUE(n.y() == 0 || n.y() == T) << "node " << i << " y " << n.y();
      EXPECT_EQ(n.z(), 0);
      EXPECT_FALSE(n.is_restrained()) << "node " << i;
      EXPECT_TRUE(n.loads_begin() == n.loads_end()) << "node " << i;
      EXPECT_EQ(n.squash_idx(), -1);
      EXPECT_FALSE(n.squash_block());
      EXPECT_EQ(n.bearing_length(), 0);
      // insert reports false as its second value when the same (x, y) was already seen, which
      // catches duplicate nodes.
      EXPECT_TRUE(seen.insert({n.x(), n.y()}).second) << "two nodes at " << n.x() << ", " << n.y();
      // A node is inserted after the nodes of smaller x, or of equal x and
      // smaller y: the templates are in that order already.
      if (i > 0) {
        const node& p = *nodes[i - 1];
        EXPECT_TRUE(p.x() < n.x() || (p.x() == n.x() && p.y() < n.y())) << "node " << i;
      }
      max_y = std::max(max_y, n.y());
      min_x = std::min(min_x, n.x());
      max_x = std::max(max_x, n.x());
    }
    // The top chord lies at node_depth and the span runs from 0 to L. node_at returns the all-ones
    // index when no node sits at the asked position.
    EXPECT_EQ(max_y, T);
    EXPECT_EQ(min_x, 0);
    EXPECT_EQ(max_x, L);
    // The corners and the end-section limits on both chords.
    for (double x : {0.0, end_section, L - end_section, L})
      for (double y : {0.0, T})
        EXPECT_NE(node_at(f, x, y), static_cast<std::uint32_t>(-1)) << "(" << x << ", " << y << ")";
    // Given the ordering checked above, the first node sits at the left end and the last at the
    // right end.
    EXPECT_EQ(nodes.front()->x(), 0);
    EXPECT_EQ(nodes.back()->x(), L);
  }
}

TEST(TemplateMembers, RunForwardAndChordsFormOneChainEach) {
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const structure::plane_frame& f = frame_of(t.name);
    const std::vector<const member*> members = members_of(f);
    // The member count is 4m + 7; for J1204 that is 15, matching the member count checked in its
    // own test.
    EXPECT_EQ(members.size(), static_cast<std::size_t>(4 * (t.feet / 2) + 7));

    std::map<double, std::vector<const member*>> chords;  // by y
    // Marks every node touched by a member with nonzero beta, at both ends.
    std::vector<bool> stiff_at(f.nodes_count(), false);
    for (std::size_t i = 0; i < members.size(); ++i) {
      const member& m = *members[i];
      EXPECT_EQ(m.index(), i);
      // Only to() is bounded, because once from() < to() holds, from() is in range too.
      ASSERT_LT(m.to(), f.nodes_count());
      // A member between two free nodes must run from the lower position.
      EXPECT_LT(m.from(), m.to()) << "member " << i;
      if (m.category() == "chord") {
        EXPECT_TRUE(is_horizontal(f, m)) << "member " << i;
        EXPECT_LT(f.node_at(m.from()).x(), f.node_at(m.to()).x()) << "member " << i;
        // Chord pieces are grouped by the exact y of their start node, which gives one bucket per
        // chord.
        chords[f.node_at(m.from()).y()].push_back(&m);
      }
      if (m.beta() != 0) stiff_at[m.from()] = stiff_at[m.to()] = true;
    }
    // Without a member that takes bending, a free node has no rotational
    // stiffness and the decomposition fails.
    for (std::size_t n = 0; n < stiff_at.size(); ++n) EXPECT_TRUE(stiff_at[n]) << "node " << n;

    // Each chord is one chain of pieces from x = 0 to L, without gaps or
    // overlaps, through every node on it.
    ASSERT_EQ(chords.size(), 2u);
    // The map is sorted by y, so its first key is the bottom chord and its last key the top chord.
    EXPECT_EQ(chords.begin()->first, 0);
    EXPECT_EQ(chords.rbegin()->first, t.node_depth);
    for (auto& [y, pieces] : chords) {
      // Member order need not follow x, so the pieces are sorted by start x before the chain is
      // walked.
      std::sort(pieces.begin(), pieces.end(), [&](const member* a, const member* b) {
        return f.node_at(a->from()).x() < f.node_at(b->from()).x();
      });
      // Each piece must start where the previous one ended, beginning at 0. A gap or an overlap
      // shows up as a start x that differs from the running end.
      double x = 0;
      for (const member* piece : pieces) {
        EXPECT_EQ(f.node_at(piece->from()).x(), x) << "chord y " << y;
        x = f.node_at(piece->to()).x();
      }
      EXPECT_EQ(x, t.length) << "chord y " << y;
      std::size_t nodes_on_chord = 0;
      for (auto n = f.nodes_begin(); n != f.nodes_end(); ++n) nodes_on_chord += n->y() == y;
      // A chain through n nodes has n − 1 pieces. In J1204 the bottom chord has 4 nodes and 3
      // pieces and the top chord 5 nodes and 4 pieces, 7 chords in all, which is 2m + 3.
      EXPECT_EQ(pieces.size() + 1, nodes_on_chord) << "chord y " << y;
    }
  }
}

TEST(TemplateMembers, CategoriesMaterialsAndStiffness) {
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const structure::plane_frame& f = frame_of(t.name);
    std::map<std::string, int> count;
    for (auto m = f.members_begin(); m != f.members_end(); ++m) {
      SCOPED_TRACE("member " + std::to_string(m->index()));
      ++count[m->category()];
      const node& a = f.node_at(m->from());
      const node& b = f.node_at(m->to());
      const std::string& c = m->category();
      if (c == "chord") {
        // A chord's material is chosen by the chord it lies on, read from its start node's y.
        EXPECT_EQ(m->material_id(), a.y() == 0 ? "bottom_chord" : "top_chord");
      } else if (c == "weba") {
        EXPECT_EQ(m->material_id(), "web");
        EXPECT_NE(a.y(), b.y());
        EXPECT_NE(a.x(), b.x());
      } else if (c == "endpost") {
        EXPECT_EQ(m->material_id(), "post");
        EXPECT_EQ(a.x(), b.x());
        EXPECT_TRUE(a.x() == end_section || a.x() == t.length - end_section);
      } else {
        // The end blocks: a vertical edge at each end and a diagonal
        // within each end section.
        EXPECT_TRUE(c == "osb" || c == "endsection") << c;
        EXPECT_TRUE(m->material_id() == "end_section" || m->material_id() == "pseudo_member");
        // pseudo_member is used exactly for the vertical end-block edges, the members whose two
        // ends share an x.
        EXPECT_EQ(m->material_id() == "pseudo_member", a.x() == b.x());
        // Each end-block member lies wholly inside one end section, either left of 12.75 or right
        // of L − 12.75.
        EXPECT_TRUE(std::max(a.x(), b.x()) <= end_section ||
                    std::min(a.x(), b.x()) >= t.length - end_section);
      }
      // Only the webs are pin-ended bars.
      EXPECT_EQ(m->beta() == 0, c == "weba");
      EXPECT_GT(m->in_span_increment(), 0);
      EXPECT_EQ(m->cross_section_id(), "2x4");
      // Every material and cross-section id a member names must resolve in the frame.
      EXPECT_NE(f.find_material(m->material_id()), nullptr);
      EXPECT_NE(f.find_cross_section(m->cross_section_id()), nullptr);
    }
    // One category per end-block member kind, two of each.
    const int m = t.feet / 2;
    // For m = 2 these counts are 7 + 2 + 2 + 2 + 2 = 15, which is 4m + 7.
    EXPECT_EQ(count, (std::map<std::string, int>{{"chord", 2 * m + 3},
                                                 {"endpost", 2},
                                                 {"endsection", 2},
                                                 {"osb", 2},
                                                 {"weba", 2 * m - 2}}));
  }
}

TEST(TemplateSymmetry, MirrorImageAboutMidspan) {
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const structure::plane_frame& f = frame_of(t.name);
    // Maps each node index to the index of the node at (L − x, y).
    std::vector<std::uint32_t> mirror(f.nodes_count());
    for (auto n = f.nodes_begin(); n != f.nodes_end(); ++n) {
      mirror[n->index()] = node_at(f, t.length - n->x(), n->y());
      ASSERT_NE(mirror[n->index()], static_cast<std::uint32_t>(-1)) << "node " << n->index();
    }
    // Members are keyed by (from, to). Mirroring reverses left and right, so the lookup below
    // orders the mirrored ends with min and max, because from() < to().
    std::map<std::pair<std::uint32_t, std::uint32_t>, const member*> by_ends;
    for (auto m = f.members_begin(); m != f.members_end(); ++m) by_ends[{m->from(), m->to()}] = &*m;
    std::vector<std::uint32_t> mirror_member(f.members_count());
    for (auto m = f.members_begin(); m != f.members_end(); ++m) {
      const std::uint32_t a = mirror[m->from()];
      const std::uint32_t b = mirror[m->to()];
      const auto it = by_ends.find({std::min(a, b), std::max(a, b)});
      ASSERT_NE(it, by_ends.end()) << "member " << m->index();
      EXPECT_EQ(it->second->category(), m->category());
      EXPECT_EQ(it->second->material_id(), m->material_id());
      EXPECT_EQ(it->second->beta(), m->beta());
      // Records each member's mirror image, so member-plate ids can be translated below.
      mirror_member[m->index()] = it->second->index();
    }
    for (auto n = f.nodes_begin(); n != f.nodes_end(); ++n) {
      const node& o = f.node_at(mirror[n->index()]);
      SCOPED_TRACE("node " + std::to_string(n->index()));
      ASSERT_EQ(n->plate() != nullptr, o.plate() != nullptr);
      if (!n->plate()) continue;
      const auto& p = dynamic_cast<const structure::plate_tpi95&>(*n->plate());
      const auto& q = dynamic_cast<const structure::plate_tpi95&>(*o.plate());
      EXPECT_EQ(q.width(), p.width());
      EXPECT_EQ(q.height(), p.height());
      EXPECT_EQ(q.top(), p.top());
      // A plate spanning [left, left + width] about its node mirrors to [−left − width, −left].
      // For J1204, node 2's plate has left −0.5 and width 3, so node 5's plate must have left
      // −2.5.
      EXPECT_EQ(q.left(), -p.left() - p.width());
      EXPECT_EQ(q.chord_embedment_area(), p.chord_embedment_area());
      // Keying by the mirrored member id lets the areas be compared regardless of the order of the
      // member plates.
      std::map<std::uint32_t, double> mirrored;
      for (auto mp = p.member_plates_begin(); mp != p.member_plates_end(); ++mp)
        mirrored[mirror_member[(*mp)->member_id()]] = (*mp)->embedment_area();
      std::map<std::uint32_t, double> other;
      for (auto mp = q.member_plates_begin(); mp != q.member_plates_end(); ++mp)
        other[(*mp)->member_id()] = (*mp)->embedment_area();
      ASSERT_EQ(other.size(), mirrored.size());
      // The tolerance allows for rounding in the stored embedment areas.
      for (const auto& [id, area] : other) EXPECT_NEAR(area, mirrored[id], 0.0011) << "member " << id;
    }
  }
}

TEST(TemplatePlates, AtEveryInteriorNodeWithUsableValues) {
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const structure::plane_frame& f = frame_of(t.name);
    bool web_embedment = false;
    for (auto n = f.nodes_begin(); n != f.nodes_end(); ++n) {
      SCOPED_TRACE("node " + std::to_string(n->index()));
      // Nodes strictly between the ends carry a plate; the end nodes at x = 0 and x = L carry
      // none.
      const bool interior = n->x() > 0 && n->x() < t.length;
      ASSERT_EQ(n->plate() != nullptr, interior);
      if (!interior) continue;
      const auto* p = dynamic_cast<const structure::plate_tpi95*>(n->plate());
      ASSERT_NE(p, nullptr);
      EXPECT_GT(p->width(), 0);
      EXPECT_GT(p->height(), 0);
      EXPECT_GT(p->V_LRAA(), 0);
      EXPECT_GT(p->V_LRAE(), 0);
      EXPECT_GT(p->V_LREA(), 0);
      EXPECT_GT(p->V_LREE(), 0);
      EXPECT_GT(p->shear_value(), 0);
      EXPECT_GT(p->tension_value(), 0);
      EXPECT_GT(p->shear_length(), 0);
      EXPECT_LE(p->shear_length(), p->width());
      EXPECT_EQ(p->gusset_bonus(), 0);
      // The plate covers its node (supports and loads snap to plates by x).
      EXPECT_LE(p->left(), 0);
      EXPECT_GE(p->left() + p->width(), 0);
      // The plate spans x from left to left + width and y from −top − height to −top, relative to
      // the node. For J1204's node 2 (left −0.5, top −2.5, size 3 by 3) that is −0.5 to 2.5 in
      // both directions, which contains the node.
      EXPECT_LE(-p->top() - p->height(), 0);
      EXPECT_GE(-p->top(), 0);

      // One member plate per chord piece, web and end post that meets the
      // node, in member order; none for the end blocks.
      std::vector<std::uint32_t> expected_ids;
      // The expected ids are built in member order from the chords, webs and end posts touching
      // the node, so the comparison below also checks the order.
      for (auto m = f.members_begin(); m != f.members_end(); ++m)
        if ((m->from() == n->index() || m->to() == n->index()) &&
            (m->category() == "chord" || m->category() == "weba" || m->category() == "endpost"))
          expected_ids.push_back(m->index());
      std::vector<std::uint32_t> ids;
      double chord_area = 0;
      for (auto mp = p->member_plates_begin(); mp != p->member_plates_end(); ++mp) {
        ids.push_back((*mp)->member_id());
        ASSERT_LT((*mp)->member_id(), f.members_count());
        const member& m = f.member_at((*mp)->member_id());
        EXPECT_GT((*mp)->embedment_area(), 0) << "member " << m.index();
        EXPECT_EQ((*mp)->nails(), 0u);
        if (m.category() == "chord") chord_area += (*mp)->embedment_area();
        if (m.category() == "weba") web_embedment = true;
      }
      EXPECT_EQ(ids, expected_ids);
      // The chord member plates' areas must add up to the plate's chord figure. For J1204's node 2
      // that is 1.25 + 6.25 = 7.5.
      EXPECT_NEAR(chord_area, p->chord_embedment_area(), 1e-9);
    }
    // The report's web embedment line needs one checked web member plate.
    EXPECT_TRUE(web_embedment);
  }
}

TEST(TemplatePlates, SplicesOnlyWhereAChordExceedsTheLongestLumber) {
  // 288 in is 24 ft, the longest chord piece allowed between cuts.
  constexpr double longest_piece = 288;
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const structure::plane_frame& f = frame_of(t.name);
    // For each chord, collects the x of its two ends and of any splices, so the piece lengths
    // between consecutive cuts can be measured.
    std::map<double, std::vector<double>> cuts;  // chord y -> x of ends and splices
    for (auto n = f.nodes_begin(); n != f.nodes_end(); ++n) {
      if (n->x() == 0 || n->x() == t.length) cuts[n->y()].push_back(n->x());
      if (!n->splice_plate()) continue;
      const auto* sp = dynamic_cast<const structure::splice_plate_tpi95*>(n->splice_plate());
      ASSERT_NE(sp, nullptr);
      // A splice may appear only when the joist is longer than one piece, and never at an end
      // node.
      EXPECT_GT(t.length, longest_piece);
      EXPECT_GT(n->x(), 0);
      EXPECT_LT(n->x(), t.length);
      EXPECT_GT(sp->length(), 0);
      EXPECT_GT(sp->width(), 0);
      EXPECT_GT(sp->allowable_tension(), 0);
      cuts[n->y()].push_back(n->x());
    }
    for (auto& [y, xs] : cuts) {
      std::sort(xs.begin(), xs.end());
      // After sorting, each gap between neighbouring cuts is one lumber piece and must not exceed
      // 288.
      for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        EXPECT_LE(xs[i + 1] - xs[i], longest_piece) << "chord y " << y << " from x " << xs[i];
    }
    // A spliced chord needs no more than one splice.
    for (const auto& [y, xs] : cuts) EXPECT_LE(xs.size(), 3u) << "chord y " << y;
  }
}

}  // namespace
