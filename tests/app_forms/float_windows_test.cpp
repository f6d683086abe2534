#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "analysis/structure_in_span.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "app/forms/TPaintBox.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "common/app_font.h"
#include "common/event_passes.h"
#include "common/modal_user.h"
#include "common/watchdog.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TVexLengthEdit.h"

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
    // The longest words that the windows show instead of values.
    node_window.ClearResults(QStringLiteral("Point at a node in the drawing."));
    member_window.ClearResults(QStringLiteral("Member 1234 is not in this joist."));
    test_support::run_event_passes();
    for (QLabel* note : {node_window.lblNote, member_window.lblNote}) {
      ASSERT_TRUE(note->isVisible());
      EXPECT_LE(note->sizeHint().width(), note->width()) << name << ": " << note->text().toStdString();
    }
    const QTabBar* tabs = node_window.PageControl1->tabBar();
    for (int i = 0; i < tabs->count(); ++i)
      EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << name << ": " << tabs->tabText(i).toStdString();
  }
}

// The result windows in the main window: after every rebuild and every
// analysis they show the current analysis's values for the node and the
// member last pointed at, or a word saying why there are none.
class ResultWindowsFollow : public test_support::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window->resize(900, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (vcl::Action* option : {window->actOptionDisplayNodeOutputs, window->actOptionDisplayMemberOutputs})
      if (!option->isChecked()) option->trigger();
  }

  structure::plane_frame& pass() const { return *joist().passes().front(); }

  void analyse() {
    test_support::modal_user preview([](QDialog& dialog) { dialog.reject(); });
    window->actJoistAnalyzeExecute(window.get());
    ASSERT_TRUE(pass().analysed());
  }

  // Moves the pointer onto the node in the drawing; the member found there
  // and the fraction along it.
  std::pair<int, double> point_at_node(int node) {
    const int x = static_cast<int>(window->m_painter.screen_x(pass().node_at(node).x()));
    const int y = static_cast<int>(window->m_painter.screen_y(pass().node_at(node).y()));
    const auto member = window->m_painter.nearest_member(pass(), x, y);
    window->PaintFrameMouseMove(window->PaintFrame, Qt::NoModifier, x, y);
    EXPECT_EQ(window->m_hovered_node, node);
    return {member.index, member.fraction};
  }

  // The value boxes' texts by name.
  static std::map<std::string, std::string> values(const QWidget& result_window) {
    std::map<std::string, std::string> texts;
    for (const QLineEdit* edit : result_window.findChildren<QLineEdit*>())
      texts[edit->objectName().toStdString()] = edit->text().toStdString();
    return texts;
  }
  // What the windows show for the node and the member of the current pass.
  std::map<std::string, std::string> node_values(int node) const {
    TformFloatResultsNode expected(nullptr);
    expected.SetNode(pass().node_at(node));
    return values(expected);
  }
  std::map<std::string, std::string> member_values(int member, double fraction) const {
    TformFloatResultsMember expected(nullptr);
    expected.SetMember(pass().member_at(member), fraction);
    return values(expected);
  }
  static bool all_empty(const QWidget& result_window) {
    for (const auto& [name, text] : values(result_window))
      if (!text.empty()) return false;
    return true;
  }

  TformFloatResultsNode& node_window() const { return *window->m_node_window; }
  TformFloatResultsMember& member_window() const { return *window->m_member_window; }
};

TEST_F(ResultWindowsFollow, AfterAChangeAndANewAnalysisTheWindowsShowTheNewValues) {
  // Nothing pointed at yet.
  analyse();
  EXPECT_EQ(node_window().lblNote->text(), "Point at a node in the drawing.");
  EXPECT_EQ(member_window().lblNote->text(), "Point at a member in the drawing.");
  EXPECT_TRUE(all_empty(node_window()));
  EXPECT_TRUE(all_empty(member_window()));

  const auto [member, fraction] = point_at_node(3);
  ASSERT_GE(member, 0);
  const std::map<std::string, std::string> first_node = node_values(3);
  const std::map<std::string, std::string> first_member = member_values(member, fraction);
  EXPECT_EQ(values(node_window()), first_node);
  EXPECT_EQ(values(member_window()), first_member);
  EXPECT_FALSE(node_window().lblNote->isVisibleTo(&node_window()));
  EXPECT_FALSE(member_window().lblNote->isVisibleTo(&member_window()));

  // A change rebuilds the joist: a new frame, in which nothing is pointed
  // at until the pointer moves over it, as after an Open.
  window->editSpan->setText("14'");
  ASSERT_EQ(joist().span_text(), "14'");
  EXPECT_EQ(window->m_hovered_node, -1);
  EXPECT_EQ(window->m_hovered_member, -1);
  EXPECT_EQ(panel(5).toStdString(), "");
  EXPECT_EQ(node_window().lblNote->text(), "Point at a node in the drawing.");
  EXPECT_EQ(member_window().lblNote->text(), "Point at a member in the drawing.");
  EXPECT_TRUE(all_empty(node_window()));
  EXPECT_TRUE(all_empty(member_window()));

  // The new analysis shows its values once the pointer is on node 3 again.
  analyse();
  EXPECT_TRUE(node_window().isVisible());
  EXPECT_EQ(node_window().lblNote->text(), "Point at a node in the drawing.");
  const auto [new_member, new_fraction] = point_at_node(3);
  EXPECT_EQ(values(node_window()), node_values(3));
  EXPECT_EQ(values(member_window()), member_values(new_member, new_fraction));
  EXPECT_NE(values(node_window()), first_node);
  EXPECT_FALSE(node_window().lblNote->isVisibleTo(&node_window()));
}

// After a rebuild the drawing marks no node or member: the numbers pointed
// at before would name others, elsewhere, of the new frame (here the far
// end's, beyond the shorter joist). The drawing is the one a window that
// never pointed at anything shows; pointing at the new frame's last node
// shows its values.
TEST_F(ResultWindowsFollow, AfterARebuildTheDrawingMarksNothing) {
  // The node whose nearest member has the highest number: both lie at the
  // far end of the 12' joist.
  int node = 0;
  int member = -1;
  for (int i = 0; i < static_cast<int>(pass().nodes_count()); ++i) {
    const int x = static_cast<int>(window->m_painter.screen_x(pass().node_at(i).x()));
    const int y = static_cast<int>(window->m_painter.screen_y(pass().node_at(i).y()));
    const int nearest = window->m_painter.nearest_member(pass(), x, y).index;
    if (nearest > member) std::tie(node, member) = std::pair(i, nearest);
  }
  analyse();
  EXPECT_EQ(point_at_node(node).first, member);
  EXPECT_EQ(values(node_window()), node_values(node));

  // A shorter joist has fewer nodes and members; and a middle one, whose
  // numbers the old ones name.
  for (const char* span : {"6'", "10'"}) {
    SCOPED_TRACE(span);
    point_at_node(node < static_cast<int>(pass().nodes_count()) ? node : 2);
    window->editSpan->setText(span);
    EXPECT_EQ(window->m_hovered_node, -1);
    EXPECT_EQ(window->m_hovered_member, -1);
    TformMain fresh(nullptr, settings.get());
    fresh.resize(window->size());
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    fresh.editSpan->setText(span);
    QApplication::processEvents();
    ASSERT_EQ(fresh.PaintFrame->size(), window->PaintFrame->size());
    EXPECT_EQ(window->PaintFrame->grab().toImage(), fresh.PaintFrame->grab().toImage());

    analyse();
    EXPECT_EQ(node_window().lblNote->text().toStdString(), "Point at a node in the drawing.");
    EXPECT_EQ(member_window().lblNote->text().toStdString(), "Point at a member in the drawing.");
    EXPECT_TRUE(all_empty(node_window()));
    EXPECT_EQ(node_window().StatusPanel(1)->text(), "");
  }

  // The last node of the frame shows its values.
  const int last = static_cast<int>(pass().nodes_count()) - 1;
  point_at_node(last);
  EXPECT_FALSE(node_window().lblNote->isVisibleTo(&node_window()));
  EXPECT_EQ(node_window().StatusPanel(1)->text(), QString::number(last));
  EXPECT_EQ(values(node_window())["editVerticalDeflection"], node_values(last)["editVerticalDeflection"]);
}

std::string where(const QPoint& place) { return std::to_string(place.x()) + ", " + std::to_string(place.y()); }

// The result windows come back where the designer put them: a rebuild
// hides them and an analysis shows them again at their last place;
// turning an option off and on does the same. A place partly off the
// screen comes back wholly on it.
//
// A window manager places a window that is shown again as it places a new
// one, unless the program gives it a place; Qt's offscreen platform keeps
// the place of a hidden window. The test stands in for the window manager:
// while a window is hidden it is taken as one the program never placed
// (the window manager placed it and the designer dragged it), and its
// native window is put where a window manager put it in the designer's
// session, (45, 365).
TEST_F(ResultWindowsFollow, AResultWindowShownAgainKeepsItsPlace) {
  analyse();
  QWidget* const results[] = {&node_window(), &member_window()};
  for (QWidget* result : results) ASSERT_TRUE(QTest::qWaitForWindowExposed(result));
  const QRect area = node_window().screen()->availableGeometry();
  // Where the designer drags them: the window system moves the windows,
  // and the forms learn their new places from it.
  const QPoint places[] = {area.topLeft() + QPoint(area.width() / 2, area.height() / 3),
                           area.topLeft() + QPoint(20, area.height() / 2)};
  for (int i = 0; i < 2; ++i) {
    results[i]->windowHandle()->setFramePosition(places[i]);
    EXPECT_TRUE(QTest::qWaitFor([&] { return results[i]->pos() == places[i]; }, test_support::far_wait_ms));
    EXPECT_TRUE(area.contains(results[i]->frameGeometry()));
  }
  const auto at_places = [&] {
    for (int i = 0; i < 2; ++i)
      if (!results[i]->isVisible() || results[i]->pos() != places[i]) return false;
    return true;
  };

  const QPoint placed_anew = area.topLeft() + QPoint(45, 365);
  const auto placed_anew_while_hidden = [&](QWidget* result) {
    EXPECT_FALSE(result->isVisible());
    result->setAttribute(Qt::WA_Moved, false);
    result->windowHandle()->setFramePosition(placed_anew);
  };

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    window->editSpan->setText(round == 0 ? "14'" : "12'");
    for (QWidget* result : results) placed_anew_while_hidden(result);
    analyse();
    static_cast<void>(QTest::qWaitFor(at_places, test_support::far_wait_ms));
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(results[i]->isVisible()) << i;
      EXPECT_EQ(where(results[i]->pos()), where(places[i])) << i;
    }
  }
  // The screen as the designer sees it after the second analysis: the
  // windows drawn at their places.
  QPixmap screen(area.size());
  screen.fill(Qt::darkCyan);
  QPainter painter(&screen);
  for (QWidget* shown : {static_cast<QWidget*>(window.get()), results[0], results[1]})
    painter.drawPixmap(shown->pos() - area.topLeft(), shown->grab());
  painter.end();
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(screen.save(dir + QStringLiteral("/result_windows_kept_place.png")));

  window->actOptionDisplayNodeOutputs->trigger();
  placed_anew_while_hidden(&node_window());
  window->actOptionDisplayNodeOutputs->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return node_window().isVisible() && node_window().pos() == places[0]; },
                              test_support::far_wait_ms));
  EXPECT_EQ(where(node_window().pos()), where(places[0]));

  // Left partly below and beside the screen, it comes back wholly on it.
  const QPoint off(area.right() - 40, area.bottom() - 15);
  node_window().windowHandle()->setFramePosition(off);
  static_cast<void>(QTest::qWaitFor([&] { return node_window().pos() == off; }, test_support::far_wait_ms));
  window->editSpan->setText("14'");
  analyse();
  EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(node_window().frameGeometry()); }, test_support::far_wait_ms));
  EXPECT_TRUE(area.contains(node_window().frameGeometry()));
  EXPECT_EQ(where(member_window().pos()), where(places[1]));
}

// After another joist is opened nothing is pointed at: the drawing marks no
// node or member of the joist before, the cursor panel is empty, and the
// result windows ask to point at one. The drawing is the one a window that
// never pointed at anything shows of the same file.
TEST_F(ResultWindowsFollow, AnotherJoistOpenedHasNothingPointedAt) {
  const std::string file = folder.path("other.jdf");
  window->editSpan->setText("10'");
  window->SaveJoistFile(file);
  window->editSpan->setText("12'");
  window->SaveJoistFile(folder.path("this.jdf"));  // nothing to ask about at the open
  analyse();
  point_at_node(3);
  ASSERT_GE(window->m_hovered_member, 0);
  ASSERT_FALSE(panel(5).isEmpty());

  {
    // The idle update enables Open again after the analysis.
    window->UpdateActions();
    auto user = test_support::choose(file);
    window->actJoistOpen->trigger();
  }
  ASSERT_EQ(joist().span_text(), "10'");
  EXPECT_EQ(window->m_hovered_node, -1);
  EXPECT_EQ(window->m_hovered_member, -1);
  EXPECT_EQ(panel(5).toStdString(), "");
  analyse();
  EXPECT_EQ(node_window().lblNote->text().toStdString(), "Point at a node in the drawing.");
  EXPECT_EQ(member_window().lblNote->text().toStdString(), "Point at a member in the drawing.");

  TformMain fresh(nullptr, settings.get());
  fresh.resize(window->size());
  fresh.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
  fresh.LoadJoistFile(AnsiString(file));
  QApplication::processEvents();
  ASSERT_EQ(fresh.PaintFrame->size(), window->PaintFrame->size());
  const QImage opened = window->PaintFrame->grab().toImage();
  EXPECT_EQ(opened, fresh.PaintFrame->grab().toImage());
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(window->grab().save(dir + QStringLiteral("/main_window_after_another_joist_opened.png")));
}

}  // namespace
