// The about box's version table fits inside the dialog with the panel's
// margins at every font size: in the interface font and a monospace one, at
// 96 DPI and at 144 DPI (fonts half as large again in pixels), every column
// and every row shows without a scroll bar. Writes
// review/about_box_144dpi.png.

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <string>
#include <vector>

#include "common/app_font.h"
#include "common/modal_user.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexAboutDialog.h"
#include "vex_bcb/TvexfrmAboutDlg.h"

namespace {

// The interface fonts at 96 DPI, and as 144 DPI shows them.
std::vector<std::pair<std::string, QFont>> fonts_at_two_resolutions() {
  std::vector<std::pair<std::string, QFont>> fonts;
  for (const QFont& font : test_support::interface_fonts()) {
    fonts.emplace_back(font.family().toStdString() + " at 96 DPI", font);
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * 1.5);
    fonts.emplace_back(font.family().toStdString() + " at 144 DPI", larger);
  }
  return fonts;
}

TEST(AboutBox, TheVersionTableFitsInsideTheDialog) {
  const auto fonts = fonts_at_two_resolutions();
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const std::string& name = fonts[i].first;
    const QFont& font = fonts[i].second;
    SCOPED_TRACE(name);
    const test_support::scoped_app_font app_font(font);
    TVexAboutDialog about;
    test_support::modal_user user([&](QDialog& dialog) {
      auto& form = dynamic_cast<TvexfrmAboutDlg&>(dialog);
      const QTableWidget& table = *form.vlVersionInfo;
      // The table inside its panel's margins, the panel inside the dialog.
      const QRect panel = form.GroupPanel3->geometry();
      EXPECT_TRUE(form.rect().contains(QRect(form.GroupPanel3->mapTo(&form, QPoint(0, 0)), panel.size())));
      EXPECT_TRUE(form.GroupPanel3->contentsRect().contains(table.geometry()));
      // Every column and every row in view, with no scroll bar.
      EXPECT_FALSE(table.horizontalScrollBar()->isVisible());
      EXPECT_FALSE(table.verticalScrollBar()->isVisible());
      EXPECT_LE(table.horizontalHeader()->length(), table.viewport()->width());
      const int last = table.rowCount() - 1;
      ASSERT_GE(last, 0);
      EXPECT_LE(table.rowViewportPosition(last) + table.rowHeight(last), table.viewport()->height());
      // Each cell as wide as the view sizes it.
      for (int row = 0; row <= last; ++row)
        for (int column = 0; column < 2; ++column)
          EXPECT_LE(table.sizeHintForIndex(table.model()->index(row, column)).width(), table.columnWidth(column))
              << table.item(row, column)->text().toStdString();
      // The interface font at 144 DPI, for the review.
      if (i == 1) {
        const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
        QDir().mkpath(dir);
        EXPECT_TRUE(form.grab().save(dir + QStringLiteral("/about_box_144dpi.png")));
      }
      dialog.close();
    });
    about.Execute();
    EXPECT_EQ(user.runs, 1);
  }
}

}  // namespace
