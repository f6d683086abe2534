// The result windows at the edge of a new joist: the node or member last
// pointed at carries the number that is the new joist's count of nodes or
// members, the first number past its last one. It is not in that joist, and
// the window says so instead of showing values.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <string>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "app/forms/TPaintBox.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "common/modal_user.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

class ResultWindowBounds : public test_support::MainWindowTest {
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

  // Moves the pointer to the point of the drawing (world inches).
  void point_at(double x, double y) {
    window->PaintFrameMouseMove(window->PaintFrame, Qt::NoModifier,
                                static_cast<int>(window->m_painter.screen_x(x)),
                                static_cast<int>(window->m_painter.screen_y(y)));
  }

  static bool all_empty(const QWidget& result_window) {
    for (const QLineEdit* edit : result_window.findChildren<QLineEdit*>())
      if (!edit->text().isEmpty()) return false;
    return true;
  }
};

TEST_F(ResultWindowBounds, TheNumberThatIsTheNewJoistsCountIsNotInIt) {
  // The counts of the 6' joist.
  window->editSpan->setText("6'");
  const int nodes = static_cast<int>(pass().nodes_count());
  const int members = static_cast<int>(pass().members_count());

  // On the 12' joist, the node of that number is pointed at, then the
  // member; the joist becomes the 6' one and is analysed.
  struct row {
    const char* kind;
    int number;
    QWidget* result_window;
    QLabel* note;
  };
  const row rows[] = {{"Node", nodes, window->m_node_window, window->m_node_window->lblNote},
                      {"Member", members, window->m_member_window, window->m_member_window->lblNote}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.kind);
    window->editSpan->setText("12'");
    ASSERT_GT(static_cast<int>(r.kind == std::string("Node") ? pass().nodes_count() : pass().members_count()),
              r.number);
    if (r.kind == std::string("Node")) {
      const structure::node& node = pass().node_at(static_cast<std::uint32_t>(r.number));
      point_at(node.x(), node.y());
      ASSERT_EQ(window->m_hovered_node, r.number);
    } else {
      const structure::member& member = pass().member_at(static_cast<std::uint32_t>(r.number));
      const structure::node& start = member.from_node();
      const structure::node& end = member.to_node();
      point_at((start.x() + end.x()) / 2, (start.y() + end.y()) / 2);
      ASSERT_EQ(window->m_hovered_member, r.number);
    }
    window->editSpan->setText("6'");
    analyse();
    EXPECT_EQ(r.note->text().toStdString(),
              std::string(r.kind) + " " + std::to_string(r.number) + " is not in this joist.");
    EXPECT_TRUE(r.note->isVisibleTo(r.result_window));
    EXPECT_TRUE(all_empty(*r.result_window));
  }
}

}  // namespace
