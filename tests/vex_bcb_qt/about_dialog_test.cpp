// The about box: the version facts of the running executable, the rows that
// a version block gives, the ways to close it, and its picture. Writes
// review/about_box.png.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/app_font.h"
#include "common/modal_user.h"
#include "common/temp_folder.h"
#include "common/version_elf.h"
#include "stdplus/windows/version_info.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexAboutDialog.h"
#include "vex_bcb/TvexfrmAboutDlg.h"

namespace {

using namespace std::string_literals;
using rows_t = std::vector<std::pair<QString, QString>>;
using test_support::modal_user;

// The reference dynamic_cast throws std::bad_cast if the dialog shown is not a TvexfrmAboutDlg, so
// a wrong dialog fails the test instead of handing back a bad pointer.
TvexfrmAboutDlg& form_of(QDialog& dialog) { return dynamic_cast<TvexfrmAboutDlg&>(dialog); }

// Reads the version table as (name, value) pairs in row order. Every cell must hold an item,
// because QTableWidget::item returns null for a cell without one.
rows_t rows_of(const TvexfrmAboutDlg& form) {
  rows_t rows;
  for (int row = 0; row < form.vlVersionInfo->rowCount(); ++row)
    rows.emplace_back(form.vlVersionInfo->item(row, 0)->text(), form.vlVersionInfo->item(row, 1)->text());
  return rows;
}

// The program's picture: a parallel-chord truss over a sky, on 64 by 120
// pixels.
QPixmap program_picture() {
  // fillRect below covers every pixel, so whatever the new pixmap held at first never shows.
  QPixmap picture(64, 120);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The gradient runs down the full 120 pixels, dark blue at the top to pale blue at the bottom.
  QLinearGradient sky(0, 0, 0, 120);
  sky.setColorAt(0, QColor(40, 90, 170));
  sky.setColorAt(1, QColor(200, 225, 250));
  p.fillRect(picture.rect(), sky);
  const QColor wood(200, 150, 80);
  p.setPen(QPen(wood.darker(150), 1));
  p.setBrush(wood);
  // Two 5-pixel chords at y 40 and y 70, each running from x 4 to x 60.
  p.drawRect(QRectF(4, 40, 56, 5));
  p.drawRect(QRectF(4, 70, 56, 5));
  p.setPen(QPen(wood.darker(120), 2.5));
  // Each pass draws one V between the chords. For i = 0 it goes from (8,45) down to (14,70) and
  // back up to (20,45). For i = 3 it ends at x 56, still inside the chords.
  for (int i = 0; i < 4; ++i) {
    const double x = 8 + 12 * i;
    p.drawLine(QPointF(x, 45), QPointF(x + 6, 70));
    p.drawLine(QPointF(x + 6, 70), QPointF(x + 12, 45));
  }
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(150, 150, 150));
  // Two 6-pixel supports under the lower chord. The one at x 54 ends at 60, flush with the chord's
  // end.
  for (const double x : {4.0, 54.0}) p.drawRect(QRectF(x, 75, 6, 8));
  p.setPen(Qt::white);
  QFont font = p.font();
  font.setPixelSize(14);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(0, 92, 64, 20), Qt::AlignCenter, QStringLiteral("BS"));
  return picture;
}

TEST(AboutDialog, ShowsTheRunningExecutablesVersion) {
  TVexAboutDialog about;
  about.SetPicture(program_picture());
  modal_user user([&](QDialog& dialog) {
    TvexfrmAboutDlg& form = form_of(dialog);
    EXPECT_EQ(form.windowTitle(), "About");
    EXPECT_GE(form.minimumWidth(), 300);
    EXPECT_EQ(form.minimumHeight(), 200);
    EXPECT_EQ(form.btnOk->text(), "&Ok");
    EXPECT_EQ(form.lblCompanyName->text(), "");  // the build gives no company
    EXPECT_EQ(form.lblProductName->text(), "BrindlastSelector");
    // The project version written in four parts.
    std::string version = BRINDLAST_PROJECT_VERSION;
    while (std::count(version.begin(), version.end(), '.') < 3) version += ".0";
    const rows_t rows = rows_of(form);
    // ASSERT stops the callback here, so rows[1] and rows[2] are never read from a shorter list.
    ASSERT_EQ(rows.size(), 3u);
    // The first row must match the padded version exactly. A project version of 1.2 is compared as
    // 1.2.0.0.
    EXPECT_EQ(rows[0], std::make_pair(QStringLiteral("File Version"), QString::fromStdString(version)));
    EXPECT_EQ(rows[1].first, "Copyright");
    EXPECT_FALSE(rows[1].second.isEmpty());
    EXPECT_EQ(rows[2].first, "Comments");
    EXPECT_FALSE(rows[2].second.isEmpty());
    // The pixmaps are compared as QImages, since QImage compares pixel data while QPixmap has no
    // operator==.
    EXPECT_EQ(form.Image->pixmap().toImage(), about.Picture().toImage());

    // The picture is grabbed before the Ok click that ends the dialog.
    const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(form.grab().save(dir + QStringLiteral("/about_box.png")));
    QTest::mouseClick(form.btnOk, Qt::LeftButton);
  });
  about.Execute();
  // The callback must have run exactly once for the one Execute.
  EXPECT_EQ(user.runs, 1);
}

// Every text of the box shows whole, in a proportional and in a monospace
// font: the names, and each cell of the table within the table's view.
TEST(AboutDialog, TextsShowWhole) {
  for (const QFont& font : test_support::interface_fonts()) {
    // A new dialog is built under each interface font, so its layout is computed for that font.
    const test_support::scoped_app_font app_font(font);
    const std::string name = font.family().toStdString();
    TVexAboutDialog about;
    modal_user user([&](QDialog& dialog) {
      TvexfrmAboutDlg& form = form_of(dialog);
      for (const QLabel* label : {form.lblCompanyName, form.lblProductName})
        EXPECT_LE(label->sizeHint().width(), label->width()) << name;
      const QTableWidget& table = *form.vlVersionInfo;
      // The right edge of the second column must lie inside the viewport, so no cell is cut off
      // past the view.
      EXPECT_LE(table.columnViewportPosition(1) + table.columnWidth(1), table.viewport()->width()) << name;
      for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < 2; ++column) {
          const QString text = table.item(row, column)->text();
          // Strictly less than the column width: text exactly as wide as its column fails.
          EXPECT_LT(table.fontMetrics().horizontalAdvance(text), table.columnWidth(column))
              << name << ": " << text.toStdString();
        }
      dialog.close();
    });
    about.Execute();
    EXPECT_EQ(user.runs, 1);
  }
}

TEST(AboutDialog, RowsOnlyForValuesWithText) {
  // Each row is a version-string table, given as NUL-separated key/value pairs, with the labels
  // and table rows it must produce. A key with an empty value, or no key at all, gives an empty
  // label or no row.
  struct row {
    const char* what;
    std::string strings;
    QString company;
    QString product;
    rows_t rows;
  };
  const row table[] = {
      {"every value",
       "CompanyName\0Vexworks\0ProductName\0Joists\0FileVersion\0" "2.1.0.7\0LegalCopyright\0(c) us\0Comments\0Beams\0"s,
       "Vexworks",
       "Joists",
       {{"File Version", "2.1.0.7"}, {"Copyright", "(c) us"}, {"Comments", "Beams"}}},
      {"empty comments",
       "ProductName\0Joists\0FileVersion\0" "2.1.0.7\0LegalCopyright\0(c) us\0Comments\0\0"s,
       "",
       "Joists",
       {{"File Version", "2.1.0.7"}, {"Copyright", "(c) us"}}},
      {"comments alone", "Comments\0Beams\0"s, "", "", {{"Comments", "Beams"}}},
      {"empty table", ""s, "", "", {}},
  };
  test_support::temp_folder folder("brindlast_about");
  for (const row& r : table) {
    const stdplus::windows::version_info info(folder.write("exe", test_support::make_versioned_elf(r.strings)));
    // The form is never shown here; ShowVersionInfo alone fills the labels and the table.
    TvexfrmAboutDlg form;
    form.ShowVersionInfo(info);
    EXPECT_EQ(form.lblCompanyName->text(), r.company) << r.what;
    EXPECT_EQ(form.lblProductName->text(), r.product) << r.what;
    EXPECT_EQ(rows_of(form), r.rows) << r.what;
  }
}

TEST(AboutDialog, EveryWayOfClosingEndsExecute) {
  // Four ways to close the dialog. Each must end Execute without an exception and leave the dialog
  // hidden.
  const std::pair<const char*, std::function<void(TvexfrmAboutDlg&)>> ways[] = {
      {"Ok button", [](TvexfrmAboutDlg& f) { QTest::mouseClick(f.btnOk, Qt::LeftButton); }},
      {"Enter", [](TvexfrmAboutDlg& f) { QTest::keyClick(&f, Qt::Key_Return); }},
      {"Escape", [](TvexfrmAboutDlg& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
      {"close box", [](TvexfrmAboutDlg& f) { f.close(); }},
  };
  for (const auto& way : ways) {
    const char* how = way.first;
    const auto& close = way.second;
    TVexAboutDialog about;
    // QPointer becomes null once the dialog object is destroyed, which is what the final check
    // relies on.
    QPointer<QDialog> shown;
    bool closed = false;
    modal_user user([&](QDialog& dialog) {
      shown = &dialog;
      close(form_of(dialog));
      // Read right after the close action, while the callback still runs inside Execute.
      closed = !dialog.isVisible();
    });
    EXPECT_NO_THROW(about.Execute()) << how;
    EXPECT_TRUE(closed) << how;
    // Each Execute makes its own form and frees it.
    EXPECT_TRUE(shown.isNull()) << how;
  }
}

TEST(AboutDialog, PictureIsCopiedAndShownAtTheNextExecute) {
  QPixmap red(8, 8);
  red.fill(Qt::red);
  QPixmap blue(8, 8);
  blue.fill(Qt::blue);
  TVexAboutDialog about;
  // A freshly made TVexAboutDialog holds no picture.
  EXPECT_TRUE(about.Picture().isNull());
  QImage shown;
  // The one callback serves both Execute calls and overwrites shown each time, so each check sees
  // the latest dialog.
  modal_user user([&](QDialog& dialog) {
    shown = form_of(dialog).Image->pixmap().toImage();
    dialog.close();
  });
  about.SetPicture(red);
  about.Execute();
  EXPECT_EQ(shown.pixel(0, 0), qRgb(255, 0, 0));
  about.SetPicture(blue);
  // The caller's picture stays the caller's: changing it changes nothing.
  blue.fill(Qt::green);
  about.Execute();
  EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 255));
}

}  // namespace
