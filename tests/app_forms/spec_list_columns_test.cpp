// The spec lists (Supports, Loads, Advanced) give their columns the width
// their texts need and the last column the rest of the view: no text is
// cut with an ellipsis while there is room, and a text longer than the
// view makes the list scroll sideways instead. Writes
// review/spec_list_columns.png.

#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

#include "app/forms/TListView.h"
#include "common/watchdog.h"
#include "joist/custom_design_consideration.h"
#include "joist/support_pin.h"
#include "main_window_fixture.h"

namespace {

using SpecListColumns = test_support::MainWindowTest;

// Every text of the list shows whole, and the last column reaches the
// view's right edge.
void expect_whole(TListView& list, const std::string& name) {
  const int columns = list.model()->columnCount();
  for (int row = 0; row < list.model()->rowCount(); ++row)
    for (int column = 0; column < columns; ++column) {
      const QModelIndex index = list.model()->index(row, column);
      EXPECT_LE(list.sizeHintForIndex(index).width(), list.columnWidth(column))
          << name << ": " << index.data().toString().toStdString();
    }
  EXPECT_GE(list.columnViewportPosition(columns - 1) + list.columnWidth(columns - 1), list.viewport()->width())
      << name;
}

// The list shows and has been fitted since it last showed or changed size
// (the fit runs on a timer): its rows' texts fit their columns, and its last
// column ends at the view's right edge, or is as wide as its texts when they
// need more room (a fit still to come leaves the width of the old size).
bool fitted(const TListView& list) {
  const int columns = list.model()->columnCount();
  if (!list.isVisible() || list.model()->rowCount() == 0 || columns == 0) return false;
  const int last = columns - 1;
  int last_needs = list.horizontalHeader()->sectionSizeHint(last);
  for (int row = 0; row < list.model()->rowCount(); ++row)
    for (int column = 0; column < columns; ++column) {
      const int needs = list.sizeHintForIndex(list.model()->index(row, column)).width();
      if (needs > list.columnWidth(column)) return false;
      if (column == last) last_needs = std::max(last_needs, needs);
    }
  const int end = list.columnViewportPosition(last) + list.columnWidth(last);
  return end == list.viewport()->width() || (end > list.viewport()->width() && list.columnWidth(last) <= last_needs);
}

TEST_F(SpecListColumns, ColumnsTakeTheWidthTheirTextsNeedAndTheLastTheRest) {
  auto pin = std::make_unique<brindlast::support_pin>();
  pin->set_position("10'");
  joist().add_support(std::move(pin));
  auto note = std::make_unique<brindlast::custom_design_consideration>();
  note->set_message("Joists bear on a steel beam at mid-span; the beam is designed by others");
  joist().add_advanced(std::move(note));
  window->UpdateJoistFromControls();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

  const struct {
    QWidget* page;
    TListView* list;
    const char* name;
  } lists[] = {{window->tabSupports, window->lvSupports, "Supports"},
               {window->tabLoads, window->lvLoads, "Loads"},
               {window->tabAdvanced, window->lvAdvanced, "Advanced"}};
  for (const auto& l : lists) {
    window->Pages->setCurrentWidget(l.page);
    const QScrollBar& sideways = *l.list->horizontalScrollBar();
    static_cast<void>(
        QTest::qWaitFor([&] { return fitted(*l.list) && !sideways.isVisible(); }, test_support::far_wait_ms));
    ASSERT_GT(l.list->model()->rowCount(), 0) << l.name;
    expect_whole(*l.list, l.name);
    EXPECT_FALSE(l.list->horizontalScrollBar()->isVisible()) << l.name;
    if (l.list == window->lvLoads) {
      const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
      QDir().mkpath(dir);
      EXPECT_TRUE(window->Pages->grab().save(dir + QStringLiteral("/spec_list_columns.png")));
    }
  }

  // A text longer than the view: the list scrolls, and still cuts nothing.
  auto long_note = std::make_unique<brindlast::custom_design_consideration>();
  long_note->set_message(std::string(30, 'x') + " " + std::string(200, 'y'));
  joist().add_advanced(std::move(long_note));
  window->UpdateJoistFromControls();
  window->Pages->setCurrentWidget(window->tabAdvanced);
  // The view lays itself out on a timer: on a slow machine (a sanitizer
  // build) the scroll bar shows some time after the page.
  const QScrollBar& scroll = *window->lvAdvanced->horizontalScrollBar();
  EXPECT_TRUE(QTest::qWaitFor([&] { return scroll.isVisible(); }, test_support::far_wait_ms));
  expect_whole(*window->lvAdvanced, "Advanced, a long text");

  // Narrower: the texts keep their room, the last column the rest.
  const int pages_width = window->Pages->width();
  window->resize(window->width() - 200, window->height());
  static_cast<void>(QTest::qWaitFor([&] { return window->Pages->width() < pages_width; }, test_support::far_wait_ms));
  window->Pages->setCurrentWidget(window->tabLoads);
  static_cast<void>(QTest::qWaitFor([&] { return fitted(*window->lvLoads); }, test_support::far_wait_ms));
  expect_whole(*window->lvLoads, "Loads, narrower");
}

}  // namespace
