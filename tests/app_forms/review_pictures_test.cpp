// Writes pictures of the main window at its minimum width and of both
// result windows, for a person to look at: review/*.png in the build
// folder (the about box's picture comes with its own tests). The texts in
// them are the longest the windows show.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include "analysis/structure_in_span.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plates.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "common/app_font.h"
#include "common/event_passes.h"
#include "main_window_fixture.h"

namespace {

using ReviewPictures = test_support::MainWindowTest;

void save_review(QWidget& window, const char* name) {
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(window.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"))) << name;
}

void save_at_minimum_width(TformMain& main, const char* name) {
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  main.resize(main.minimumSizeHint().width(), 480);
  QApplication::processEvents();
  // The rebuild fits the drawing to its new size, also in a test process
  // whose program end has already been asked for.
  main.UpdateJoistFromControls();
  main.StatusPanel(5)->setText(QStringLiteral("-1111.0\",-222.2\""));
  main.ShowStatusMessage("A message");
  test_support::run_event_passes();
  save_review(main, name);
}

// In the interface font, and in a monospace one.
TEST_F(ReviewPictures, MainWindowAtItsMinimumWidth) {
  save_at_minimum_width(*window, "main_window_minimum_width");
  const test_support::scoped_app_font app_font(test_support::monospace_font());
  TformMain main(nullptr, settings.get());
  save_at_minimum_width(main, "main_window_minimum_width_monospace");
}

TEST_F(ReviewPictures, ResultWindows) {
  structure::node node;
  node.set_index(123);
  node.set_reaction_y(-12345.678);
  node.set_restrain_y(true);
  node.set_plate(structure::plate_tpi95());
  window->m_node_window->SetNode(node);
  structure::member member;
  member.set_index(45);
  member.set_length(40);
  structure::in_span point;
  point.set_local_x(20);
  point.set_axial_load(-12345.6789);
  point.set_moment(-123456.789);
  point.set_csi(0.9876);
  member.add_in_span(point);
  window->m_member_window->SetMember(member, 0.3);
  for (QWidget* result : {static_cast<QWidget*>(window->m_node_window), static_cast<QWidget*>(window->m_member_window)}) {
    result->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(result));
  }
  window->m_node_window->PageControl1->setCurrentWidget(window->m_node_window->tabPlate);
  test_support::run_event_passes();
  save_review(*window->m_node_window, "results_node");
  save_review(*window->m_member_window, "results_member");

  // Cleared by a rebuild: the word says why, the numbers pointed at stay.
  window->m_hovered_node = 123;
  window->m_hovered_member = 45;
  window->UpdateJoistFromControls();
  for (QWidget* result : {static_cast<QWidget*>(window->m_node_window), static_cast<QWidget*>(window->m_member_window)}) {
    result->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(result));
  }
  test_support::run_event_passes();
  save_review(*window->m_node_window, "results_node_not_analysed");
  save_review(*window->m_member_window, "results_member_not_analysed");
}

}  // namespace
