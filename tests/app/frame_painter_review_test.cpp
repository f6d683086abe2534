// Pictures of the painter for review, written to the build's review
// folder: the first pass of the program's new joist, and a frame built by
// hand with every element kind, every support kind, failure marks, loads
// and the joist's modifications, in both styles of the distributed loads.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <memory>

#include "analysis/structure_failures.h"
#include "analysis/structure_plates.h"
#include "joist/brindlast.h"
#include "joist/double_member.h"
#include "joist/gusset.h"
#include "joist/multiple_ply.h"
#include "joist/load_standard.h"
#include "joist/support_simple.h"
#include "painter_fixture.h"

namespace {

using namespace painter_fixture;

// The figure's layers as the report sets them, with member numbers.
void show_all(frame_painter& painter) {
  painter.show_nodes(true);
  painter.show_members(true);
  painter.show_node_numbers(true);
  painter.show_member_numbers(true);
  painter.show_loads(true);
}

QImage white_image(int width, int height) {
  QImage image = paper_image(width, height);
  image.fill(Qt::white);
  return image;
}

void save(const QImage& image, const char* name) {
  ASSERT_TRUE(QDir().mkpath(BRINDLAST_REVIEW_DIR));
  const QString file = QStringLiteral(BRINDLAST_REVIEW_DIR "/") + name;
  ASSERT_TRUE(image.save(file)) << file.toStdString();
}

TEST(Review, NewJoistFirstPass) {
  brindlast::brindlast joist;
  joist.set_depth("12\"");
  joist.set_span("12'");
  joist.set_spacing("12\"");
  joist.set_quantity(3);
  joist.add_support(std::make_unique<brindlast::support_simple>());
  joist.add_load(std::make_unique<brindlast::load_standard>());
  joist.regenerate("");
  ASSERT_FALSE(joist.passes().empty());

  settings_file settings;
  frame_painter painter;
  painter.set_settings(settings.get());
  painter.show_nodes(true);
  painter.show_members(true);
  painter.show_node_numbers(true);
  painter.show_loads(true);
  QImage image = white_image(800, 300);
  paint(painter, *joist.passes().front(), image, &joist);
  EXPECT_FALSE(bounds_of(image, clBlack).isEmpty());
  EXPECT_FALSE(bounds_of(image, clGreen).isEmpty());
  EXPECT_FALSE(bounds_of(image, clBlue).isEmpty());
  save(image, "frame_painter_new_joist.png");
}

// A short joist built by hand: chords in pieces, end sections with their
// edges, diagonal webs and a post, plates and a splice plate, every
// support kind, squash blocks, loads of every kind and failures of every
// kind.
frame_builder every_element() {
  frame_builder b;
  const double top = 10.5;
  const double xs[] = {0, 12.75, 24, 36, 47.25, 60};
  std::uint32_t bottom_node[6], top_node[6];
  for (int i = 0; i < 6; ++i) bottom_node[i] = b.node(xs[i], 0);
  for (int i = 0; i < 6; ++i) top_node[i] = b.node(xs[i], top);
  std::uint32_t bottom_chord[5], top_chord[5];
  for (int i = 0; i < 5; ++i) {
    bottom_chord[i] = b.connect(bottom_node[i], bottom_node[i + 1], "bottom_chord");
    top_chord[i] = b.connect(top_node[i], top_node[i + 1], "top_chord");
  }
  b.connect(bottom_node[0], top_node[1], "end_section");
  b.connect(top_node[4], bottom_node[5], "end_section");
  b.connect(bottom_node[1], top_node[1], "pseudo_member");
  b.connect(bottom_node[4], top_node[4], "pseudo_member");
  const std::uint32_t web = b.connect(bottom_node[1], top_node[2]);
  b.connect(top_node[2], bottom_node[3]);
  b.connect(bottom_node[3], top_node[3], "post");
  b.connect(top_node[3], bottom_node[4]);

  structure::plate_tpi95 plate;
  plate.set_left(-2);
  plate.set_top(-0.75);
  plate.set_width(4);
  plate.set_height(3);
  for (const std::uint32_t n : {bottom_node[1], top_node[2], bottom_node[3], top_node[3], bottom_node[4]})
    b.node_at(n).set_plate(plate);
  structure::splice_plate_tpi95 splice;
  splice.set_length(6);
  b.node_at(bottom_node[2]).set_splice_plate(splice);

  auto restrain = [&](std::uint32_t n, bool x, bool y, bool r) {
    b.node_at(n).set_restrain_x(x);
    b.node_at(n).set_restrain_y(y);
    b.node_at(n).set_restrain_rotate_z(r);
  };
  restrain(bottom_node[0], true, true, false);  // pin under the bottom chord
  restrain(bottom_node[5], false, true, false);  // roller under it
  restrain(top_node[0], true, false, false);     // horizontal only
  restrain(top_node[1], true, true, false);      // pin on the top chord
  restrain(top_node[4], false, true, false);     // roller on it
  restrain(top_node[5], false, false, true);     // fixed
  b.node_at(bottom_node[0]).set_squash_block(true);
  b.node_at(bottom_node[5]).set_squash_block(true);

  for (const std::uint32_t m : top_chord) b.uniform(m, 0, -40);
  b.linearly_variable(top_chord[2], -30);
  for (int i = 0; i < 3; ++i) b.uniform(bottom_chord[i], 4, 0);
  b.uniform(bottom_chord[4], 0, 15);
  b.joint(top_node[3], 0, -300);
  b.joint(top_node[2], 120, 80);
  b.joint(bottom_node[3], 0, 0, 500);
  b.joint(bottom_node[2], 0, 0, -500);

  structure::plane_frame& f = b.frame();
  f.add_failure(structure::member_failure(f.member_at(web), 8, 2, "bending", true));
  f.add_failure(structure::plate_failure(f.node_at(top_node[2]), 7, "plate"));
  f.add_failure(structure::splice_plate_failure(f.node_at(bottom_node[2]), 1, "splice"));
  f.add_failure(structure::node_failure(f.node_at(bottom_node[5]), 2, "bearing"));
  return b;
}

// A 12" joist of 5 ft over the frame, with a double member on the bottom
// chord, a plywood gusset and two plies.
std::unique_ptr<brindlast::brindlast> every_modification() {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("12\"");
  joist->set_span("5'");
  auto doubled = std::make_unique<brindlast::double_member>();
  doubled->set_chord(brindlast::chord_type::bottom);
  doubled->set_from("3'");
  doubled->set_to("47\"");
  joist->add_advanced(std::move(doubled));
  auto plywood = std::make_unique<brindlast::gusset>();
  plywood->set_from("2'");
  plywood->set_to("3'");
  joist->add_advanced(std::move(plywood));
  joist->add_advanced(std::make_unique<brindlast::multiple_ply>());
  return joist;
}

void review_every_element(bool load_lines, const char* name) {
  frame_builder b = every_element();
  const auto joist = every_modification();
  joist->passes().push_back(b.shared());  // its failures are the joist's
  settings_file settings(load_lines);
  frame_painter painter;
  painter.set_settings(settings.get());
  show_all(painter);
  painter.set_hovered_node(9);     // the top node at 36
  painter.set_hovered_member(14);  // the first web
  QImage image = white_image(800, 300);
  paint(painter, b.frame(), image, joist.get());
  EXPECT_FALSE(bounds_of(image, clRed).isEmpty());
  EXPECT_FALSE(bounds_of(image, clGreen).isEmpty());
  save(image, name);
}

TEST(Review, EveryElementWithLoadLines) {
  review_every_element(true, "frame_painter_elements_load_lines.png");
}

TEST(Review, EveryElementHatched) {
  review_every_element(false, "frame_painter_elements_hatched.png");
}

}  // namespace
