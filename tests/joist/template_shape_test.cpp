// A template that is not a frame of the joist is refused by name, saying
// what is wrong with it: a template folder's file of another stock length
// or depth (as an archive's template is refused for analysis), one
// without the members along one of its chords, and a frame whose bottom
// chord is not at y 0, or with a horizontal member or a node between its
// two chords, whose loads and positions would land on a chord it is not
// on.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "common/error_text.h"
#include "common/frame_edits.h"
#include "document_text.h"
#include "joist/brindlast.h"
#include "joist/chord_line.h"
#include "joist/chord_type.h"
#include "joist/full_trim.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist_fixture.h"

namespace {

using test_support::error_text;

std::unique_ptr<structure::plane_frame> built_in(const std::string& name) {
  return brindlast::brindlast::load_frame(name, brindlast::source_resource);
}

std::string printed(const structure::plane_frame& frame) {
  std::ostringstream out;
  stdplus::xml::print(frame, out, true);
  return out.str();
}

// What a refusal of a template folder's file tells the user to do.
const std::string remedy =
    "\nChoose another template folder, or the built-in templates, under Options > Change Template Folder.";

class TemplateShape : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  // Puts the frame in the folder under the template's name; its path.
  std::string put(const std::string& name, const structure::plane_frame& frame) const {
    std::ofstream(m_folder.dir() / (name + ".frame"), std::ios::binary) << printed(frame);
    return (m_folder.dir() / (name + ".frame")).string();
  }

  joist_fixture::settings_guard m_settings;
  joist_fixture::template_folder_copy m_folder;
};

// The README's 20' x 16" sample on a folder whose J1620.frame holds the
// 12' x 12" frame is refused naming the file, its length and depth and the
// joist's; so is a frame that starts right of x = 0, and one of the right
// length for a joist of another depth. With a full trim the joist needs the
// stock two feet longer.
TEST_F(TemplateShape, AFolderFileNotMadeForTheJoistIsRefusedByName) {
  struct row {
    const char* what;
    const char* name;                                      // the template replaced
    std::function<std::unique_ptr<structure::plane_frame>()> frame;  // what it holds
    const char* depth;
    const char* span;
    bool full_trim;
    std::string fault;  // after the file's quoted name
  };
  const auto shifted = [] {
    auto frame = built_in("J1612");
    for (auto n = frame->nodes_begin(); n != frame->nodes_end(); ++n) n->set_x(n->x() + 6);
    return frame;
  };
  const row rows[] = {
      {"another span and depth", "J1620", [] { return built_in("J1212"); }, "16\"", "20'", false,
       " is 12' long and 12\" deep; the joist needs one 20' long (its stock length) and 16\" deep."},
      {"another depth", "J1612", [] { return built_in("J1212"); }, "16\"", "12'", false,
       " is 12' long and 12\" deep; the joist needs one 12' long (its stock length) and 16\" deep."},
      {"the next stock with a full trim", "J1214", [] { return built_in("J1212"); }, "12\"", "12'", true,
       " is 12' long and 12\" deep; the joist needs one 14' long (its stock length) and 12\" deep."},
      {"starting right of x = 0", "J1612", shifted, "16\"", "12'", false,
       " starts at x = 6\"; a joist's frame starts at its left end, x = 0."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string path = put(r.name, *r.frame());
    auto joist = joist_fixture::make_new_joist(r.depth, r.span);
    if (r.full_trim) joist->add_advanced(std::make_unique<brindlast::full_trim>());
    EXPECT_EQ(error_text([&] { joist->regenerate(m_folder.path()); }),
              "The template file \"" + path + "\"" + r.fault + remedy);
    EXPECT_TRUE(joist->passes().empty());
  }

  // A file that holds a frame without a node is refused by the same check.
  {
    const std::string path = (m_folder.dir() / "J1620.frame").string();
    std::ofstream(path, std::ios::binary) << "<plane_frame></plane_frame>";
    auto joist = joist_fixture::make_new_joist("16\"", "20'");
    EXPECT_EQ(error_text([&] { joist->regenerate(m_folder.path()); }),
              "The template file \"" + path +
                  "\" has no nodes; the joist needs one 20' long (its stock length) and 16\" deep." + remedy);
    EXPECT_TRUE(joist->passes().empty());
  }

  // The folder's own file of the sample analyses.
  auto sample = brindlast::open_joist(BRINDLAST_SAMPLE_JOIST);
  const joist_fixture::template_folder_copy own;
  EXPECT_NO_THROW(sample->regenerate(own.path()));
}

// A frame without the members along one of its chords is refused naming
// that chord: supports and loads placed on it would find no member there.
TEST_F(TemplateShape, AFrameWithoutTheMembersOfAChordIsRefusedNamingIt) {
  struct row {
    brindlast::chord_type chord;  // whose members are taken out of J1612
    const char* lacking;
  };
  for (const row& r : {row{brindlast::chord_type::top, "no members along its top chord"},
                       row{brindlast::chord_type::bottom, "no members along its bottom chord"}}) {
    SCOPED_TRACE(r.lacking);
    auto frame = built_in("J1612");
    const unsigned before = frame->members_count();
    for (std::uint32_t i = frame->members_count(); i-- > 0;) {
      const structure::member& m = frame->member_at(i);
      if (brindlast::is_chord_member(frame->node_at(m.from()), frame->node_at(m.to()), r.chord))
        frame->remove_member(i);
    }
    ASSERT_LT(frame->members_count(), before);
    const std::string path = put("J1612", *frame);
    auto joist = joist_fixture::make_new_joist("16\"", "12'");
    EXPECT_EQ(error_text([&] { joist->regenerate(m_folder.path()); }),
              "The template file \"" + path + "\" has " + r.lacking +
                  "; a joist's frame has members along its bottom chord and its top chord." + remedy);
    EXPECT_TRUE(joist->passes().empty());
  }
}

// The top chord is the line of the frame's top, the bottom chord the line
// y = 0: a 2x4 strut from (0, 2") to (12.75", 2") would take the top
// chord's loads, a frame whose bottom chord lies at y 1" finds no bottom
// chord, and a node halfway down a web would be taken for a top-chord
// node. Each is refused when read, from a template folder and from an
// archive.
TEST_F(TemplateShape, AFrameOffItsChordLinesIsRefusedByName) {
  struct row {
    const char* what;
    std::function<void(structure::plane_frame&)> change;  // of J1612
    std::string fault;
  };
  const row rows[] = {
      {"a strut below the top chord",
       [](structure::plane_frame& f) { test_support::add_horizontal_member(f, 4, 0, 12.75, 2); },
       " has member 31 at y = 2\" between its chords (y = 0 and y = 14.5\"): a horizontal member lies "
       "along the bottom chord or the top chord"},
      {"the bottom chord at y 1\"",
       [](structure::plane_frame& f) { test_support::raise_nodes(f, 1); },
       " has its bottom chord at y = 1\"; a joist's bottom chord lies at y = 0"},
      {"a node halfway down web 28",
       [](structure::plane_frame& f) {
         structure::node middle;
         middle.set_x(125.625);
         middle.set_y(7.25);
         const std::uint32_t at = f.add_node(middle).index();
         structure::member lower(f.member_at(28));
         f.member_at(28).set_to(at);
         lower.set_from(at);
         f.add_member(lower);
       },
       " has node 17 at y = 7.25\" between its chords (y = 0 and y = 14.5\"): every node of a joist lies on "
       "its bottom chord or its top chord"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    auto frame = built_in("J1612");
    r.change(*frame);

    const std::string path = put("J1612", *frame);
    auto joist = joist_fixture::make_new_joist("16\"", "12'");
    EXPECT_EQ(error_text([&] { joist->regenerate(m_folder.path()); }),
              "The template file \"" + path + "\"" + r.fault + remedy);

    auto saved = joist_fixture::make_new_joist("16\"", "12'");
    saved->regenerate("");
    r.change(*saved->base_frame());
    const stdplus::ini_mem archive = document_text::document_of(document_text::text_of(*saved, true));
    EXPECT_EQ(error_text([&] { brindlast::read_joist(archive, true); }), "The joist file's template" + r.fault);
  }

  // The chord lines are exact (every check asks which chord by equal y): a
  // node 1e-10" above the top chord's line is refused too, its height and
  // the top's written so that they read apart (both read 14.5" before).
  auto frame = built_in("J1612");
  frame->node_at(1).set_y(14.5 + 1e-10);
  EXPECT_EQ(brindlast::chord_lines_fault(*frame),
            "has member 12 at y = 14.5\" between its chords (y = 0 and y = 14.5000000001\"): a horizontal member lies "
            "along the bottom chord or the top chord");
}

}  // namespace
