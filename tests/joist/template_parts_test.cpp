// A template's members and nodes are judged by what they are, not only by
// their words: a member category that the member's place contradicts, and
// a support, bearing, squash block or load of the template's own (which
// the joist file gives), acted in every pass without a word; each is
// refused at the line that gives it. What a solve works out afresh is
// taken, and every built-in template reads as it is.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_in_span.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "common/error_text.h"
#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/template_reader.h"
#include "joist_fixture.h"
#include "stdplus/windows/resource_stream.h"
#include "stdplus/xml/reader.h"
#include "template_text_fixture.h"

namespace {

using template_text::built_frame;
using template_text::expect_refused;
using template_text::line_at;
using template_text::named;
using template_text::place_after;
using template_text::printed;
using template_text::refusal;
using test_support::error_text;

const std::string what = "The template file \"/t/J1620.frame\"";

class TemplateParts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }
  joist_fixture::settings_guard m_settings;
};

// The text with the value of an attribute of the element found by the
// markers ({"<node\n", "index=\"11\""}) replaced; the attribute's place in
// the text.
struct changed_text {
  std::string text;
  std::size_t place;
};
changed_text with_value(const std::string& text, const std::vector<std::string>& markers,
                        const std::string& attribute, const std::string& value) {
  const std::size_t element = place_after(text, markers);
  const std::size_t place = text.find("\n   " + attribute + "=\"", element) + 4;
  const std::size_t begin = place + attribute.size() + 2;
  std::string changed = text;
  changed.replace(begin, text.find('"', begin) - begin, value);
  return {changed, place};
}

// The text with the lines given inserted before the end tag of the
// element found by the markers; the place of the inserted text.
changed_text with_child(const std::string& text, const std::vector<std::string>& markers, const std::string& tag,
                        const std::string& child) {
  const std::size_t element = place_after(text, markers);
  const std::size_t end = text.rfind('\n', text.find("  </" + tag + ">", element)) + 1;
  std::string changed = text;
  changed.insert(end, child);
  return {changed, end + child.find('<')};
}

const std::string given_by_the_joist_file =
    "; a template gives no supports, bearings, squash blocks or loads: the joist file does";
const std::string worked_out_by_the_analysis =
    "; a template gives none: the analysis works it out from the joist file's supports and loads";

refusal refused_at(const char* what_row, const changed_text& changed, const std::string& reason) {
  return {what_row, "J1620", changed.text, line_at(changed.text, changed.place), std::nullopt,
          [reason](const std::string&) { return reason; }};
}

// J1620 (16" deep, 20' long) with a support, bearing, squash block or load
// of its own: node 11 restrained vertically analysed on three supports (33
// failure lines instead of 81 at 160 psf), node 12 linked to node 0 sent
// 453 lb past every member (48 lines), the end nodes' bearing lengths of
// 100" hid both crushing failures at 250 psf, a joint or member load was
// added to every pass and shown nowhere, a z other than 0 changed the
// length of every member at its node. Each is refused at its line, as a
// template folder's file and as an archive's template.
TEST_F(TemplateParts, ASupportBearingSquashBlockOrLoadOfItsOwnIsRefusedAtItsLine) {
  const std::string text = printed("J1620");
  const auto node = [](int index) { return std::vector<std::string>{"<node\n", "index=\"" + std::to_string(index) + "\""}; };
  struct node_row {
    int node;
    std::string attribute;
    const char* value;
    std::string reason;
  };
  const std::string node_0 = "node 0 (x = 0, y = 0) gives the ";
  const std::string node_11 = "node 11 (x = 108\", y = 0) gives the ";
  const std::string node_12 = "node 12 (x = 120\", y = 14.5\") gives the ";
  std::vector<node_row> node_rows;
  for (const std::string restraint :
       {"restrain_x", "restrain_y", "restrain_z", "restrain_rotate_x", "restrain_rotate_y", "restrain_rotate_z"})
    node_rows.push_back({11, restraint, "1", node_11 + restraint + " 1, a support" + given_by_the_joist_file});
  node_rows.push_back({0, "bearing_length", "100", node_0 + "bearing_length 100, a support's bearing" + given_by_the_joist_file});
  node_rows.push_back({12, "squash_block", "1", node_12 + "squash_block 1, a squash block" + given_by_the_joist_file});
  // A link to no node: template_given_once_test.cpp.
  for (const char* index : {"0", "24"})
    node_rows.push_back({12, "squash_idx", index,
                         node_12 + "squash_idx " + index + ", a squash block's link to node " + index +
                             given_by_the_joist_file});
  node_rows.push_back({12, "surcharge_y", "453", node_12 + "surcharge_y 453, a squash block's load" + worked_out_by_the_analysis});
  node_rows.push_back({0, "has_been_checked", "1",
                       node_0 + "has_been_checked 1, which skips its bearing check" + worked_out_by_the_analysis});
  node_rows.push_back({4, "z", "3",
                       "node 4 (x = 24\", y = 14.5\") gives the z 3; a joist's frame lies in its plane, at z = 0 (a z "
                       "changes the length of every member at the node)"});
  std::vector<refusal> refusals;
  for (const node_row& r : node_rows)
    refusals.push_back(refused_at(r.attribute.c_str(), with_value(text, node(r.node), r.attribute, r.value), r.reason));
  const std::vector<std::string> member_9 = {"<member\n", "index=\"9\""};
  refusals.push_back(refused_at("a total load", with_value(text, member_9, "total_load", "453"),
                                "member 9 (node 11 to node 13) gives the total_load 453, the sum of its loads" +
                                    worked_out_by_the_analysis));
  refusals.push_back(refused_at("a buckling length", with_value(text, member_9, "stiff_buckle_length", "50"),
                                "member 9 (node 11 to node 13) gives the stiff_buckle_length 50, a chord's length past "
                                "its support" +
                                    worked_out_by_the_analysis));
  refusals.push_back(refused_at("a joint load",
                                with_child(text, node(5), "node", "    <load_joint\n     force_y=\"-453\">\n    </load_joint>\n"),
                                "node 5 (x = 36\", y = 0) is given a joint load" + given_by_the_joist_file));
  for (const char* load : {"load_uniform", "load_concentrated", "load_linearly_variable"})
    refusals.push_back(refused_at(load,
                                  with_child(text, member_9, "member",
                                             "    <" + std::string(load) + "\n     force_y=\"-1\">\n    </" + load + ">\n"),
                                  "member 9 (node 11 to node 13) is given a load (<" + std::string(load) + ">)" +
                                      given_by_the_joist_file));
  for (const refusal& r : refusals) expect_refused(r);
}

// The failure log of the 16" joist 20' long under 160 psf on its top
// chord, its template the folder's J1620.frame, as the frame's text.
std::string failures_with_template(const std::string& frame_text) {
  const joist_fixture::template_folder_copy folder;
  folder.write("J1620.frame", frame_text);
  auto joist = joist_fixture::make_new_joist("16\"", "20'");
  dynamic_cast<brindlast::load_standard&>(**joist->loads_begin()).set_top_live(160);
  joist->regenerate(folder.path());
  joist->analyze();
  const std::string log = folder.path("failures.log");
  EXPECT_TRUE(joist->write_failures(log));
  return test_support::temp_folder::read_file(log);
}

// What a solve works out afresh, what nothing reads and what every pass
// resets is taken whatever the template gives: the joist analyses as with
// the built-in template.
TEST_F(TemplateParts, WhatTheAnalysisWorksOutAfreshIsTaken) {
  auto frame = built_frame("J1620");
  structure::node& n = frame->node_at(11);
  n.set_equivalent_load_y(-453);
  n.set_total_load_y(-453);
  n.set_reaction_y(453);
  n.set_displacement_y(-1);
  n.set_displacement_theta_z(0.5);
  n.set_output_fbrg(99);
  dynamic_cast<structure::plate_tpi95&>(*frame->node_at(5).plate()).set_output_shear_ratio(9);
  (*frame->node_at(5).plate()->member_plates_begin())->set_output_force_ratio(9);
  structure::member& m = frame->member_at(9);
  m.set_length(1);
  m.set_effective_length(1);
  m.set_direction_cosine_x(0.5);
  m.set_end_action_i_force_x(453);
  m.set_stiffness_constant_axial(1);
  m.set_restrained_end_action_i_force_y(453);
  m.set_fv_prime(1);
  m.set_lu(1);
  m.set_is_in_cant_left(true);
  structure::in_span point;
  point.set_local_x(3);
  point.set_moment(1e6);
  m.add_in_span(point);
  const std::string given = printed(*frame);
  ASSERT_EQ(error_text([&] { brindlast::read_plane_frame(given, what); }), "no exception");
  const std::string expected = failures_with_template(printed("J1620"));
  EXPECT_NE(expected.find("failures"), std::string::npos) << expected;
  EXPECT_EQ(failures_with_template(given), expected);
}

// A member's category, judged by where the member lies: J1620's web 27
// written "chord" (or "endpost", "endsection", "osb") at 160 psf gave 73
// failure lines instead of 81, its plate checks gone; chord 9 written
// "endsection" lost its two NDS lines (1.36, 1.24); a web written "post"
// halved its plate ratios and escaped Missing Web; an end post written
// "endsection" lost its axial and combined checks. A chord lies along a
// chord line; an end block stands upright at an end of the joist, an end
// post upright within an end section, an OSB board's member slants there;
// a web joins the chords outside the end sections, and a post stands
// upright there. Each category that its member's place contradicts is
// refused at its line, naming the member, its place and the categories of
// a member there.
TEST_F(TemplateParts, ACategoryItsMembersPlaceContradictsIsRefusedAtItsLine) {
  const std::string text = printed("J1620");
  const std::string outside = "not within an end section";
  const std::string left = "within the left end section";
  const std::string right = "within the right end section";
  const std::string webs = "\"weba\", \"webb\" or \"webc\"";
  struct row {
    int member;
    const char* category;
    std::string member_text;
    std::string lies;
    std::string categories;
  };
  const row rows[] = {
      {27, "chord", "member 27 (node 2 to node 4)", "slants from x = 12.75\" to 24\", " + outside, webs},
      {27, "endpost", "member 27 (node 2 to node 4)", "slants from x = 12.75\" to 24\", " + outside, webs},
      {27, "endsection", "member 27 (node 2 to node 4)", "slants from x = 12.75\" to 24\", " + outside, webs},
      {27, "osb", "member 27 (node 2 to node 4)", "slants from x = 12.75\" to 24\", " + outside, webs},
      {27, "post", "member 27 (node 2 to node 4)", "slants from x = 12.75\" to 24\", " + outside, webs},
      {9, "endsection", "member 9 (node 11 to node 13)", "lies along the bottom chord", "\"chord\""},
      {9, "weba", "member 9 (node 11 to node 13)", "lies along the bottom chord", "\"chord\""},
      {16, "post", "member 16 (node 3 to node 4)", "lies along the top chord", "\"chord\""},
      {0, "endsection", "member 0 (node 2 to node 3)", "stands upright at x = 12.75\", " + left, "\"endpost\""},
      {0, "osb", "member 0 (node 2 to node 3)", "stands upright at x = 12.75\", " + left, "\"endpost\""},
      {1, "post", "member 1 (node 21 to node 22)", "stands upright at x = 227.25\", " + right, "\"endpost\""},
      {2, "endpost", "member 2 (node 0 to node 1)", "stands upright at the joist's left end (x = 0)",
       "\"endsection\""},
      {3, "osb", "member 3 (node 23 to node 24)", "stands upright at the joist's right end (x = 240\")",
       "\"endsection\""},
      {45, "endsection", "member 45 (node 0 to node 3)", "slants from x = 0 to 12.75\", " + left, "\"osb\""},
      {45, "weba", "member 45 (node 0 to node 3)", "slants from x = 0 to 12.75\", " + left, "\"osb\""},
      {46, "endpost", "member 46 (node 22 to node 23)", "slants from x = 227.25\" to 240\", " + right, "\"osb\""},
  };
  for (const row& r : rows) {
    const changed_text changed =
        with_value(text, {"<member\n", "index=\"" + std::to_string(r.member) + "\""}, "category", r.category);
    expect_refused(refused_at(r.category, changed,
                              r.member_text + " has the category \"" + r.category + "\", but it " + r.lies +
                                  ": a member there is " + r.categories));
  }
  // Each category reads where its member lies.
  const struct {
    int member;
    const char* category;
  } fits[] = {{9, "chord"}, {0, "endpost"}, {2, "endsection"}, {45, "osb"},
              {27, "weba"}, {27, "webb"}, {27, "webc"}};
  for (const auto& f : fits) {
    const changed_text changed =
        with_value(text, {"<member\n", "index=\"" + std::to_string(f.member) + "\""}, "category", f.category);
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(changed.text, what); }), "no exception") << f.category;
  }
}

// Places a rounding's width apart are one, as everywhere on the joist
// (1e-10", within the place rule's 1e-9"): J1620's end post head at x =
// 12.7500000001" was refused as slanting "from x = 12.75\" to 12.75\"",
// its end block top at x = 1e-10" alike, and its end post foot there was
// refused as listed out of order. Each reads, upright where it was: an end
// post within the end section (at 12.75" + 1e-10" too), an end block at
// the joist's end, on either side; a member given downward across such an
// x is turned upward, as on an upright. A member off upright by more (its
// foot 1e-4" or 1e-8" toward the end) is refused as before, its places
// written so that they differ.
TEST_F(TemplateParts, PlacesARoundingsWidthApartAreOne) {
  const std::string text = printed("J1620");
  const auto node_x = [&](const std::string& changed, int node, const char* x) {
    return with_value(changed, {"<node\n", "index=\"" + std::to_string(node) + "\""}, "x", x).text;
  };
  struct moved {
    int node;
    const char* x;
  };
  const std::vector<moved> reads[] = {
      {{3, "12.7500000001"}},                       // the left end post's head
      {{1, "1e-10"}},                               // the left end block's top
      {{2, "12.7500000001"}, {3, "12.7500000001"}},  // the left end post, within its end section
      {{2, "12.7500000001"}},                       // its foot, listed before its head
      {{22, "227.2499999999"}},                     // the right end post's head
      {{24, "239.9999999999"}},                     // the right end block's top
      {{21, "227.2500000001"}},                     // the right end post's foot
  };
  for (const std::vector<moved>& row : reads) {
    std::string changed = text;
    for (const moved& m : row) changed = node_x(changed, m.node, m.x);
    SCOPED_TRACE("node " + std::to_string(row[0].node) + " at x = " + row[0].x);
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(changed, what); }), "no exception");
  }

  // End post 0 given downward, from its head to its foot 1e-10" right of
  // it, runs upward once read.
  {
    std::string changed = node_x(text, 2, "12.7500000001");
    // Member 0 is the first; its from and to come before its index.
    changed = with_value(changed, {"<member\n"}, "from", "3").text;
    changed = with_value(changed, {"<member\n"}, "to", "2").text;
    std::unique_ptr<structure::plane_frame> frame;
    EXPECT_EQ(error_text([&] { frame = brindlast::read_plane_frame(changed, what); }), "no exception");
    if (frame) {
      EXPECT_EQ(frame->member_at(0).from(), 2u);
      EXPECT_EQ(frame->member_at(0).to(), 3u);
    }
  }

  const std::string left = ", within the left end section: a member there is \"osb\"";
  struct refused_row {
    int node;
    const char* x;
    std::string reason;
  };
  const refused_row refused[] = {
      {2, "12.7499",
       "member 0 (node 2 to node 3) has the category \"endpost\", but it slants from x = 12.7499\" to 12.75\"" + left},
      {2, "12.74999999",
       "member 0 (node 2 to node 3) has the category \"endpost\", but it slants from x = 12.74999999\" to 12.75\"" +
           left},
      {1, "1e-08",
       "member 2 (node 0 to node 1) has the category \"endsection\", but it slants from x = 0 to 1e-08\"" + left},
  };
  for (const refused_row& r : refused) {
    const changed_text changed = with_value(text, {"<node\n", "index=\"" + std::to_string(r.node) + "\""}, "x", r.x);
    const std::size_t tag = place_after(changed.text, {"<member\n", r.node == 2 ? "index=\"0\"" : "index=\"2\""});
    const std::size_t at = changed.text.find("\n   category=\"", tag) + 4;
    expect_refused({r.x, "J1620", changed.text, line_at(changed.text, at), std::nullopt,
                    [reason = r.reason](const std::string&) { return reason; }});
  }
}

// A 4' joist 12" deep laid out as the built-in templates lay theirs out,
// with a post at mid-span between its two webs: nodes (x, 0) and (x,
// 10.375) at x = 0, 12.75, 24, 35.25 and 48, member 14 the post.
std::unique_ptr<structure::plane_frame> frame_with_a_post() {
  const auto built = built_frame("J1204");
  auto frame = std::make_unique<structure::plane_frame>();
  for (auto m = built->materials_begin(); m != built->materials_end(); ++m) frame->add_material(*m->second);
  for (auto s = built->cross_sections_begin(); s != built->cross_sections_end(); ++s)
    frame->add_cross_section(*s->second);
  for (const double x : {0.0, 12.75, 24.0, 35.25, 48.0})
    for (const double y : {0.0, 10.375}) {
      structure::node n;
      n.set_x(x);
      n.set_y(y);
      frame->add_node(n);
    }
  const auto add = [&](std::uint32_t from, std::uint32_t to, const char* category, const char* material) {
    structure::member m;
    m.set_from(from);
    m.set_to(to);
    m.set_category(category);
    m.set_material_id(material);
    m.set_cross_section_id("2x4");
    m.set_beta(1);
    m.set_in_span_increment(0.1);
    frame->add_member(m);
  };
  add(0, 1, "endsection", "pseudo_member");
  add(8, 9, "endsection", "pseudo_member");
  add(2, 3, "endpost", "post");
  add(6, 7, "endpost", "post");
  add(0, 3, "osb", "end_section");
  add(7, 8, "osb", "end_section");
  for (std::uint32_t i = 0; i + 2 <= 8; i += 2) add(i, i + 2, "chord", "bottom_chord");
  for (std::uint32_t i = 1; i + 2 <= 9; i += 2) add(i, i + 2, "chord", "top_chord");
  add(4, 5, "post", "post");
  add(2, 5, "weba", "web");
  add(5, 6, "weba", "web");
  return frame;
}

// A post stands upright between the chords outside the end sections: it
// reads there; a slanting web written "post", or the post written
// "endpost", is refused.
TEST_F(TemplateParts, APostStandsUprightOutsideTheEndSections) {
  const std::string text = printed(*frame_with_a_post());
  const std::string what_4 = "The template file \"/t/J1204.frame\"";
  ASSERT_EQ(error_text([&] { brindlast::read_plane_frame(text, what_4); }), "no exception");
  const std::string outside = ", not within an end section";
  struct row {
    int member;
    const char* category;
    std::string reason;
  };
  const row rows[] = {
      {15, "post",
       "member 15 (node 2 to node 5) has the category \"post\", but it slants from x = 12.75\" to 24\"" + outside +
           ": a member there is \"weba\", \"webb\" or \"webc\""},
      {14, "endpost",
       "member 14 (node 4 to node 5) has the category \"endpost\", but it stands upright at x = 24\"" + outside +
           ": a member there is \"post\", \"weba\", \"webb\" or \"webc\""},
  };
  for (const row& r : rows) {
    const changed_text changed =
        with_value(text, {"<member\n", "index=\"" + std::to_string(r.member) + "\""}, "category", r.category);
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(changed.text, what_4); }),
              what_4 + " cannot be read at " + named(line_at(changed.text, changed.place)) + ": " + r.reason);
  }
  for (const char* web : {"weba", "webb", "webc"}) {
    const changed_text changed = with_value(text, {"<member\n", "index=\"14\""}, "category", web);
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(changed.text, what_4); }), "no exception") << web;
  }
}

// Every built-in template reads as the plain reader reads it, and so does
// the template of every archive the program writes of it (its base frame,
// whatever supports, squash blocks and loads its passes carry).
TEST_F(TemplateParts, EveryBuiltInTemplateAndEveryArchivedOneReadsAsItIs) {
  const test_support::temp_folder folder("template_parts");
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(BRINDLAST_TEMPLATE_DIR)) {
    if (entry.path().extension() != ".frame") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    ++count;
    const stdplus::windows::auto_Resource resource(stdplus::windows::own_module, name,
                                                   stdplus::windows::resource_type::raw_data);
    const std::string_view text(resource.data(), resource.size());
    const std::unique_ptr<structure::element> plain = stdplus::xml::read(text, element_factory());
    const std::string expected = printed(dynamic_cast<const structure::plane_frame&>(*plain));
    EXPECT_EQ(printed(*brindlast::read_plane_frame(text, "The built-in template")), expected);

    const int depth = std::stoi(name.substr(1, 2));
    const int feet = std::stoi(name.substr(3, 2));
    auto joist = joist_fixture::make_new_joist(std::to_string(depth) + "\"", std::to_string(feet) + "'");
    joist->regenerate("");
    const std::string archive = folder.path(name + ".jaf");
    brindlast::save_joist(archive, *joist, true);
    auto opened = brindlast::open_joist(archive);
    EXPECT_EQ(printed(*opened->base_frame()), expected);
  }
  EXPECT_EQ(count, 50u);
}

// A template file that ends in a Ctrl-Z after its end tag (or in several),
// which old editors left there, reads as without them, as a joist file
// does; a Ctrl-Z with anything after it is no end of the file.
TEST_F(TemplateParts, ATemplateFileEndingInCtrlZReadsAsWithoutIt) {
  const std::string text = printed("J1620");
  for (const std::string end : {"\x1A", "\x1A\x1A\x1A", "\r\n\x1A"}) {
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(text + end, what); }), "no exception");
    const joist_fixture::template_folder_copy folder;
    folder.write("J1620.frame", text + end);
    auto joist = joist_fixture::make_new_joist("16\"", "20'");
    EXPECT_EQ(error_text([&] { joist->regenerate(folder.path()); }), "no exception");
  }
  const std::string given = text + "\x1A\n";
  EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(given, what); }),
            what + " cannot be read at " + named(line_at(given, text.size())) +
                ": the template goes on after its frame's end tag; a template holds one frame and nothing after it");
}

}  // namespace
