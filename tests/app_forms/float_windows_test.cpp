#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

#include "analysis/structure_in_span.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plates.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "common/app_font.h"

namespace {

bool tab_visible(QTabWidget* tabs, QWidget* page) { return tabs->isTabVisible(tabs->indexOf(page)); }

TEST(FloatResultsNode, ShowsTheNodesValues) {
  QWidget owner;
  TformFloatResultsNode window(&owner);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.StatusPanel(0)->text(), "Node:");

  structure::node node;
  node.set_index(7);
  node.set_reaction_x(123.456);
  node.set_reaction_y(-2);
  node.set_displacement_y(-0.05);
  node.set_displacement_theta_z(0.00001);
  node.set_restrain_y(true);
  structure::plate_tpi95 plate;
  plate.set_output_shear_ratio(0.5);
  node.set_plate(plate);
  window.SetNode(node);
  EXPECT_EQ(window.StatusPanel(1)->text(), "7");
  EXPECT_EQ(window.editResultHorizontalReaction->text(), "123.46");
  EXPECT_EQ(window.editResultVerticalReaction->text(), "-2.00");
  EXPECT_EQ(window.editResultMomentReaction->text(), "0.00");
  EXPECT_EQ(window.editHorizontalDeflection->text(), "0.0000");
  EXPECT_EQ(window.editVerticalDeflection->text(), "-0.0500");
  EXPECT_EQ(window.editRotation->text(), "0.0000");
  EXPECT_EQ(window.editPlateShearRatio->text(), "0.5000");
  EXPECT_TRUE(tab_visible(window.PageControl1, window.tabPlate));
  EXPECT_TRUE(tab_visible(window.PageControl1, window.tabReactions));
  EXPECT_TRUE(tab_visible(window.PageControl1, window.TabSheet1));

  // Free and without a plate: Deflections only; the plate boxes keep their
  // text.
  structure::node free_node;
  free_node.set_index(3);
  window.SetNode(free_node);
  EXPECT_FALSE(tab_visible(window.PageControl1, window.tabPlate));
  EXPECT_FALSE(tab_visible(window.PageControl1, window.tabReactions));
  EXPECT_TRUE(tab_visible(window.PageControl1, window.TabSheet1));
  EXPECT_EQ(window.editPlateShearRatio->text(), "0.5000");
  EXPECT_EQ(window.StatusPanel(1)->text(), "3");
}

structure::in_span point(double x, double moment) {
  structure::in_span p;
  p.set_local_x(x);
  p.set_axial_load(x + 1);
  p.set_shear(-x);
  p.set_moment(moment);
  p.set_dy(-0.05);
  p.set_csi(0.25);
  return p;
}

TEST(FloatResultsMember, ShowsTheFirstPointBeyondThePointer) {
  QWidget owner;
  TformFloatResultsMember window(&owner);

  structure::member member;
  member.set_index(4);
  member.set_length(40);
  window.SetMember(member, 0.3);  // no points yet: the position only
  EXPECT_EQ(window.editResultMember->text(), "4");
  EXPECT_EQ(window.editResultLocalX->text(), "12.0000");
  EXPECT_EQ(window.editMoment->text(), "");

  for (double x : {0.0, 10.0, 20.0, 30.0, 40.0}) member.add_in_span(point(x, x == 20.0 ? 1200.0 : 0.0));
  window.SetMember(member, 0.3);
  EXPECT_EQ(window.editResultLocalX->text(), "20.0000");
  EXPECT_EQ(window.editAxialLoad->text(), "21.0000");
  EXPECT_EQ(window.editShear->text(), "-20.0000");
  EXPECT_EQ(window.editMoment->text(), "100.0000");
  EXPECT_EQ(window.editDY->text(), "-0.0500");
  EXPECT_EQ(window.editCSI->text(), "0.2500");

  // A point at the position itself is passed over.
  window.SetMember(member, 0.25);
  EXPECT_EQ(window.editResultLocalX->text(), "20.0000");
  // Beyond the last point: the position, the values stay.
  window.SetMember(member, 1.0);
  EXPECT_EQ(window.editResultLocalX->text(), "40.0000");
  EXPECT_EQ(window.editMoment->text(), "100.0000");

  // The members of the end sections show no in-span values; near names do.
  struct row {
    const char* category;
    bool blank;
  };
  for (const row& r : {row{"endsection", true}, row{"osb", true}, row{"end_section", false}, row{"OSB", false}}) {
    member.set_category(r.category);
    window.SetMember(member, 0.3);
    EXPECT_EQ(window.editResultLocalX->text(), r.blank ? "12.0000" : "20.0000") << r.category;
    EXPECT_EQ(window.editCSI->text(), r.blank ? " " : "0.2500") << r.category;
    EXPECT_EQ(window.editResultMember->text(), "4");
  }
}

// Both windows open at their smallest size, and still show every caption
// and every tab whole, in a proportional and in a monospace font.
TEST(FloatResultWindows, CaptionsShowWholeInEveryFont) {
  for (const QFont& font : test_support::interface_fonts()) {
    const test_support::scoped_app_font app_font(font);
    const std::string name = font.family().toStdString();
    QWidget owner;
    TformFloatResultsNode node_window(&owner);
    TformFloatResultsMember member_window(&owner);
    for (QWidget* window : {static_cast<QWidget*>(&node_window), static_cast<QWidget*>(&member_window)}) {
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window)) continue;
        EXPECT_LE(label->sizeHint().width(), label->width()) << name << ": " << label->text().toStdString();
      }
    }
    const QTabBar* tabs = node_window.PageControl1->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
      EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << name << ": " << tabs->tabText(i).toStdString();
  }
}

}  // namespace
