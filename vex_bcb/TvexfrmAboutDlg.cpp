/*
 * Builds the about dialog in code as a QDialog. A horizontal splitter holds the picture panel and
 * an info panel, which has the company and product labels above a two-column table; the Ok button
 * sits in a panel below. ShowVersionInfo fills the labels and adds table rows through SetValue,
 * then calls FitTexts. FitTexts widens the columns, the table and the dialog to fit the new texts,
 * so it must run after the rows are in place.
 */
#include "vex_bcb/TvexfrmAboutDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>

#include "stdplus/windows/version_block.h"
#include "stdplus/windows/version_info.h"
#include "vcl/Graphics.h"
#include "vcl/qt/convert.h"
#include "vex_bcb/DoubleBufferControls.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"

using vex_bcb::TAlignedButton;
using vex_bcb::TGroupPanel;

namespace {

// The translation the version texts are read in: US English, code page 1252.
constexpr std::uint32_t us_english = stdplus::windows::version_block::translation_us_english;

// Removes margins and spacing so that nested layouts add no padding of their own; it returns the
// layout so it can be created and set up in one expression.
QBoxLayout* bare(QBoxLayout* layout) {
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

}  // namespace

TvexfrmAboutDlg::TvexfrmAboutDlg(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("vexfrmAboutDlg"));
  setWindowTitle(QStringLiteral("About"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  resize(339, 214);
  setMinimumSize(300, 200);
  QPalette colours = palette();
  // The window background takes the platform's button-face colour.
  colours.setColor(QPalette::Window, vcl::to_QColor(clBtnFace));
  setPalette(colours);
  auto* form_layout = bare(new QVBoxLayout(this));

  Splitter1 = new QSplitter(Qt::Horizontal, this);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  // Neither panel can be dragged down to nothing.
  Splitter1->setChildrenCollapsible(false);

  GroupPanel2 = new TGroupPanel(Splitter1);
  GroupPanel2->setObjectName(QStringLiteral("GroupPanel2"));
  Image = new QLabel(GroupPanel2);
  Image->setObjectName(QStringLiteral("Image"));
  Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  bare(new QVBoxLayout(GroupPanel2))->addWidget(Image);

  GroupPanel3 = new TGroupPanel(Splitter1);
  GroupPanel3->setObjectName(QStringLiteral("GroupPanel3"));
  GroupPanel3->SetBevelInner(bvLowered);
  auto* info_layout = bare(new QVBoxLayout(GroupPanel3));
  lblCompanyName = new QLabel(QStringLiteral("Company Name"), GroupPanel3);
  lblCompanyName->setObjectName(QStringLiteral("lblCompanyName"));
  lblProductName = new QLabel(QStringLiteral("Product Name"), GroupPanel3);
  lblProductName->setObjectName(QStringLiteral("lblProductName"));
  vlVersionInfo = new QTableWidget(0, 2, GroupPanel3);
  vlVersionInfo->setObjectName(QStringLiteral("vlVersionInfo"));
  vlVersionInfo->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
  vlVersionInfo->verticalHeader()->hide();
  // Each row is the font's line height plus 6 pixels tall; a 13-pixel line gives 19-pixel rows.
  vlVersionInfo->verticalHeader()->setDefaultSectionSize(vlVersionInfo->fontMetrics().height() + 6);
  vlVersionInfo->setShowGrid(true);
  vlVersionInfo->setWordWrap(false);  // one line a row, cut at the cell's edge
  vlVersionInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vlVersionInfo->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // These designed widths, 82 and 148, are repeated in FitTexts as the smallest width each column
  // may have, so the two places must stay in step.
  vlVersionInfo->setColumnWidth(0, 82);
  vlVersionInfo->setColumnWidth(1, 148);
  info_layout->addWidget(lblCompanyName);
  info_layout->addWidget(lblProductName);
  info_layout->addWidget(vlVersionInfo, 1);

  Splitter1->addWidget(GroupPanel2);
  Splitter1->addWidget(GroupPanel3);
  // Only the info panel grows when the dialog is resized. At the designed width of 339 the picture
  // panel starts at 76 pixels and the info panel at 263.
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({76, width() - 76});
  form_layout->addWidget(Splitter1, 1);

  GroupPanel1 = new TGroupPanel(this);
  GroupPanel1->setObjectName(QStringLiteral("GroupPanel1"));
  auto* button_layout = bare(new QHBoxLayout(GroupPanel1));
  button_layout->addStretch(1);
  btnOk = new TAlignedButton(QStringLiteral("&Ok"), GroupPanel1);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setMinimumWidth(75);
  btnOk->setDefault(true);
  button_layout->addWidget(btnOk);
  form_layout->addWidget(GroupPanel1);
  // Escape closes the box as Ok does (QDialog's reject); the result is not
  // used.
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });

  vex_bcb::DoubleBufferControls(this);
}

TvexfrmAboutDlg::~TvexfrmAboutDlg() = default;

void TvexfrmAboutDlg::btnOkClick() { accept(); }

void TvexfrmAboutDlg::ShowVersionInfo(const stdplus::windows::version_info& info) {
  lblCompanyName->setText(QString::fromStdString(info.value("CompanyName", "", us_english)));
  lblProductName->setText(QString::fromStdString(info.value("ProductName", "", us_english)));
  struct row {
    const char* key;
    const char* name;
    const char* default_value;
  };
  // Each entry pairs the caption shown in the table with the version value name it reads; a name
  // that has_value does not find adds no row.
  static constexpr row rows[] = {{"File Version", "FileVersion", "<unknown>"},
                                 {"Copyright", "LegalCopyright", ""},
                                 {"Comments", "Comments", ""}};
  for (const row& r : rows)
    if (info.has_value(r.name, us_english))
      SetValue(QString::fromLatin1(r.key), QString::fromStdString(info.value(r.name, r.default_value, us_english)));
  // Runs after the rows are set, so the sizes account for their texts.
  FitTexts();
}

void TvexfrmAboutDlg::FitTexts() {
  static const int designed[2] = {82, 148};
  // Each column as wide as the view itself sizes it for its texts and its
  // caption, never below its designed width.
  for (int column = 0; column < 2; ++column) {
    // resizeColumnToContents may shrink a column, and the max restores the floor: a text needing
    // 120 pixels widens column 0 to 120, while one needing 60 leaves it at 82.
    vlVersionInfo->resizeColumnToContents(column);
    vlVersionInfo->setColumnWidth(column, std::max(designed[column], vlVersionInfo->columnWidth(column)));
  }
  const QHeaderView& header = *vlVersionInfo->horizontalHeader();
  // The table shows every column and every row, so that no scroll bar takes
  // room from them.
  const int frame = 2 * vlVersionInfo->frameWidth();
  // The width is the sum of the column widths plus both frame edges. The height adds the caption
  // row and the sum of all row heights, which the hidden vertical header still tracks.
  vlVersionInfo->setMinimumSize(frame + header.length(),
                                frame + header.sizeHint().height() + vlVersionInfo->verticalHeader()->length());
  // The picture's panel keeps its 76 pixels; the rest is the texts' room.
  const int picture = 76;
  // The info panel's minimum width now includes the table's new minimum, so this is the width the
  // whole row needs.
  const int needed = picture + Splitter1->handleWidth() + GroupPanel3->minimumSizeHint().width();
  // The minimum is never below the designed 300 by 200; a needed width of 420 raises the minimum
  // width to 420.
  setMinimumSize(QSize(300, 200).expandedTo(QSize(needed, minimumSizeHint().height())));
  // Grows the dialog only when it is smaller than the new minimum; a dialog that is already larger
  // keeps its size.
  resize(size().expandedTo(minimumSize()));
  // The handle's width comes out of the rest, so the picture panel stays at exactly 76 pixels.
  Splitter1->setSizes({picture, width() - picture - Splitter1->handleWidth()});
}

void TvexfrmAboutDlg::SetValue(const QString& key, const QString& value) {
  int row = 0;
  while (row < vlVersionInfo->rowCount() && vlVersionInfo->item(row, 0)->text() != key) ++row;
  if (row == vlVersionInfo->rowCount()) {
    vlVersionInfo->insertRow(row);
    vlVersionInfo->setItem(row, 0, new QTableWidgetItem(key));
  }
  // setItem deletes any item already in the cell, so setting a key twice replaces its value
  // without leaving the old item behind.
  vlVersionInfo->setItem(row, 1, new QTableWidgetItem(value));
}
