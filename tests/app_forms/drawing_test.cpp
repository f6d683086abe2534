#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "app/forms/TPaintBox.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/Canvas.h"
#include "vex_bcb/TVexPrintPreviewDialog.h"

namespace {

class Drawing : public test_support::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window->resize(900, 600);
    window->show();
    QApplication::processEvents();
  }
  QImage picture() const { return window->PaintFrame->grab().toImage(); }
};

// The New joist is drawn; without its loads the picture changes.
TEST_F(Drawing, TheNewJoistIsDrawnWithItsLoads) {
  const QImage with_loads = picture();
  const QRgb background = with_loads.pixel(0, 0);
  int drawn = 0;
  for (int y = 0; y < with_loads.height(); ++y)
    for (int x = 0; x < with_loads.width(); ++x) drawn += with_loads.pixel(x, y) != background;
  EXPECT_GT(drawn, 1000);
  window->actShowLoads->trigger();
  EXPECT_NE(picture(), with_loads);
}

// A move over a node fills the cursor panel and both result windows,
// hidden as they are; turning the option on shows the last node touched.
TEST_F(Drawing, AMouseMoveFillsTheCursorPanelAndBothResultWindows) {
  structure::plane_frame& frame = *joist().passes().front();
  const structure::node& node = frame.node_at(3);
  const int x = static_cast<int>(window->m_painter.screen_x(node.x()));
  const int y = static_cast<int>(window->m_painter.screen_y(node.y()));
  const auto member = window->m_painter.nearest_member(frame, x, y);
  window->PaintFrameMouseMove(window->PaintFrame, Qt::NoModifier, x, y);

  EXPECT_EQ(window->m_hovered_node, 3);
  EXPECT_EQ(window->m_node_window->StatusPanel(1)->text(), "3");
  EXPECT_EQ(window->m_hovered_member, member.index);
  EXPECT_EQ(window->m_member_window->editResultMember->text(), QString::number(member.index));
  const double world_x = window->m_painter.world_x(x) - static_cast<double>(joist().left_trim());
  const double world_y = window->m_painter.world_y(y);
  EXPECT_EQ(panel(5), QString::number(world_x, 'f', 1) + "\"," + QString::number(world_y, 'f', 1) + "\"");
  EXPECT_FALSE(window->m_node_window->isVisible());

  window->actOptionDisplayNodeOutputs->trigger();
  EXPECT_TRUE(window->m_node_window->isVisible());
  EXPECT_EQ(window->m_node_window->StatusPanel(1)->text(), "3");

  // While the window fills its own controls, a move does nothing.
  window->m_programmatic_change = true;
  window->PaintFrameMouseMove(window->PaintFrame, Qt::NoModifier, 0, 0);
  window->m_programmatic_change = false;
  EXPECT_EQ(window->m_hovered_node, 3);
}

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The pointer moving over the drawing (no button held) reaches the
// handler; a repaint is queued only when the hovered node or member
// changes.
TEST_F(Drawing, MovingThePointerOverTheDrawingRepaintsOnlyOnAChange) {
  structure::plane_frame& frame = *joist().passes().front();
  auto point_of = [&](int node) {
    return QPointF(static_cast<int>(window->m_painter.screen_x(frame.node_at(node).x())),
                   static_cast<int>(window->m_painter.screen_y(frame.node_at(node).y())));
  };
  auto move_to = [&](const QPointF& at) {
    QMouseEvent move(QEvent::MouseMove, at, window->PaintFrame->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window->PaintFrame, &move);
    QApplication::processEvents();
  };
  PaintCounter counter;
  window->PaintFrame->installEventFilter(&counter);
  EXPECT_TRUE(window->PaintFrame->hasMouseTracking());

  // A quarter of the way from bottom node 5 to bottom node 7.
  const QPointF along = point_of(5) + (point_of(7) - point_of(5)) / 4.0;
  move_to(along);
  EXPECT_EQ(window->m_hovered_node, 5);
  EXPECT_EQ(window->m_node_window->StatusPanel(1)->text(), "5");
  const int member = window->m_hovered_member;
  EXPECT_GE(member, 0);
  EXPECT_FALSE(panel(5).isEmpty());
  EXPECT_GT(counter.paints, 0);

  // One pixel on: the same node and member, a new cursor text, no repaint.
  counter.paints = 0;
  const QString cursor = panel(5);
  move_to(along + QPointF(1, 0));
  EXPECT_EQ(window->m_hovered_node, 5);
  EXPECT_EQ(window->m_hovered_member, member);
  EXPECT_NE(panel(5), cursor);
  EXPECT_EQ(counter.paints, 0);

  move_to(point_of(9));
  EXPECT_EQ(window->m_hovered_node, 9);
  EXPECT_GT(counter.paints, 0);
  window->PaintFrame->removeEventFilter(&counter);
}

}  // namespace

namespace {

// The preview's pages come from the window's report: page 1 composes the
// lines; nothing is drawn while the window fills its controls.
TEST_F(Drawing, ReportPagesComeFromTheWindow) {
  QImage page(850, 1100, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  vcl::Canvas canvas(&painter);
  bool more = true;
  window->m_programmatic_change = true;
  window->VexPrintPreviewDialogPrintPage(window->VexPrintPreviewDialog, &canvas, 1, 850, 1100, more);
  window->m_programmatic_change = false;
  EXPECT_FALSE(more);
  EXPECT_TRUE(window->m_report.m_report_lines.empty());
  window->VexPrintPreviewDialogPrintPage(window->VexPrintPreviewDialog, &canvas, 1, 850, 1100, more);
  EXPECT_FALSE(window->m_report.m_report_lines.empty());
}

}  // namespace
