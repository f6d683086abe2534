/*
 * Shows a running concentrated-live-load scan in a tool window that is also the scan's progress
 * state, bound to the host passed in. The scan reports through show_patch and show_position; each
 * override first lets scan_progress_state record the values and then shows them in read-only
 * editors and a progress bar. The Pause, Step, Cancel and Snapshot buttons call the matching state
 * operations through guarded slots. Pause, Step and Cancel then refresh the Pause button's text
 * from pause_caption, so the caption follows the state.
 */
#include "app/forms/frmProgressConcentratedLiveLoad.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>

#include "vcl/Graphics.h"
#include "vcl/qt/convert.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinCombo.h"
#include "vex_bcb/guarded.h"

namespace {

// The read-only editors show a light grey.
void show_read_only(QWidget* editor) {
  // The Base role is the background of an editing field, so only that background turns grey.
  QPalette palette = editor->palette();
  palette.setColor(QPalette::Base, vcl::to_QColor(clSilver));
  editor->setPalette(palette);
}

vex_bcb::TVexLengthEdit* read_only_length(const char* name) {
  auto* edit = new vex_bcb::TVexLengthEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  edit->setFixedWidth(90);
  show_read_only(edit);
  return edit;
}

// One row: the label at the left, the editor at the right.
vex_bcb::TGroupPanel* row(const QString& caption, QWidget* editor) {
  auto* panel = new vex_bcb::TGroupPanel;
  panel->SetBorderWidth(5);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(new QLabel(caption));
  layout->addStretch();
  layout->addWidget(editor);
  return panel;
}

vex_bcb::TAlignedButton* button(const char* name, const QString& caption) {
  auto* b = new vex_bcb::TAlignedButton(caption, nullptr);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

}  // namespace

TformProgressConcentratedLiveLoad::TformProgressConcentratedLiveLoad(QWidget* owner, brindlast::scan_host& host)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      brindlast::scan_progress_state(host) {
  setObjectName(QStringLiteral("formProgressConcentratedLiveLoad"));
  setWindowTitle(QStringLiteral("Concentrated Live Load Analysis"));
  // The main window shows the hourglass meanwhile; this window stays usable.
  setCursor(Qt::ArrowCursor);

  lengthScanPosition = read_only_length("lengthScanPosition");
  lengthApplication = read_only_length("lengthApplication");
  spinMagnitude = new vex_bcb::TVexSpinCombo;
  spinMagnitude->setObjectName(QStringLiteral("spinMagnitude"));
  // csSimple gives the spin combo a single-line editor without a drop-down list, and it is made
  // read-only like the length edits.
  spinMagnitude->SetStyle(csSimple);
  spinMagnitude->SetReadOnly(true);
  spinMagnitude->setFixedWidth(90);
  spinMagnitude->SetColor(clSilver);
  pBar = new QProgressBar;
  pBar->setObjectName(QStringLiteral("pBar"));
  pBar->setTextVisible(false);

  auto* values = new vex_bcb::TGroupPanel;
  values->SetBorderWidth(5);
  auto* value_rows = new QVBoxLayout(values);
  value_rows->setContentsMargins(0, 0, 0, 0);
  value_rows->setSpacing(0);
  value_rows->addWidget(row(QStringLiteral("Scan Position:"), lengthScanPosition));
  value_rows->addWidget(row(QStringLiteral("Application Area Side Length"), lengthApplication));
  value_rows->addWidget(row(QStringLiteral("Magnitude (lbs)"), spinMagnitude));
  // The stretch keeps the value rows at the top and the progress bar at the bottom when the window
  // grows.
  value_rows->addStretch();
  value_rows->addWidget(pBar);

  btnSnapshot = button("btnSnapshot", QStringLiteral("Snapshot..."));
  btnStep = button("btnStep", QStringLiteral("Step..."));
  btnPause = button("btnPause", QStringLiteral("Pause"));
  btnCancel = button("btnCancel", QStringLiteral("Cancel"));
  btnPause->setCursor(Qt::ArrowCursor);
  btnCancel->setCursor(Qt::ArrowCursor);
  auto* buttons = new vex_bcb::TGroupPanel;
  buttons->SetBorderWidth(5);
  auto* button_row = new QHBoxLayout(buttons);
  button_row->setContentsMargins(0, 0, 0, 0);
  button_row->setSpacing(0);
  button_row->addWidget(btnSnapshot);
  button_row->addWidget(new vex_bcb::TVerticalSpacer);
  button_row->addWidget(btnStep);
  // The stretch separates Snapshot and Step on the left from Pause and Cancel on the right.
  button_row->addStretch();
  button_row->addWidget(btnPause);
  button_row->addWidget(new vex_bcb::TVerticalSpacer);
  button_row->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(values, 1);
  layout->addWidget(buttons);

  connect(btnPause, &QPushButton::clicked, this, vex_bcb::guarded_slot([this] { btnPauseClick(btnPause); }));
  connect(btnStep, &QPushButton::clicked, this, vex_bcb::guarded_slot([this] { btnStepClick(btnStep); }));
  connect(btnCancel, &QPushButton::clicked, this, vex_bcb::guarded_slot([this] { btnCancelClick(btnCancel); }));
  connect(btnSnapshot, &QPushButton::clicked, this,
          vex_bcb::guarded_slot([this] { btnSnapshotClick(btnSnapshot); }));
}

// The base records the patch before the controls change, and the magnitude is cut toward zero for
// the integer spin combo: 1250.9 shows as 1250.
void TformProgressConcentratedLiveLoad::show_patch(long double magnitude, const std::string& application_length) {
  scan_progress_state::show_patch(magnitude, application_length);
  spinMagnitude->SetValue(static_cast<int>(std::trunc(magnitude)));
  lengthApplication->SetLengthSpec(application_length);
}

// The bar works in whole units, taking the truncated span as its maximum and the truncated
// position as its value; for a span of 240.6 and a position of 120.4, that is 120 of 240. The
// length edit shows the untruncated position.
void TformProgressConcentratedLiveLoad::show_position(long double position, long double span) {
  scan_progress_state::show_position(position, span);
  pBar->setMaximum(static_cast<int>(std::trunc(span)));
  pBar->setValue(static_cast<int>(std::trunc(position)));
  lengthScanPosition->SetLength(position);
}

// The text comes wholly from pause_caption, so the base state decides what Pause reads.
void TformProgressConcentratedLiveLoad::show_pause_caption() {
  btnPause->setText(QString::fromStdString(pause_caption()));
}

// The caption is refreshed after each operation because the operation can change the pause state.
void TformProgressConcentratedLiveLoad::btnPauseClick(QObject*) {
  pause();
  show_pause_caption();
}

void TformProgressConcentratedLiveLoad::btnStepClick(QObject*) {
  step();
  show_pause_caption();
}

void TformProgressConcentratedLiveLoad::btnCancelClick(QObject*) {
  cancel();
  show_pause_caption();
}

// The caption shows the pause before the preview opens.
void TformProgressConcentratedLiveLoad::btnSnapshotClick(QObject*) {
  // btnPauseClick runs only when the scan is not yet paused, so pause() is never called again on a
  // paused scan.
  if (!paused()) btnPauseClick(btnPause);
  snapshot();
}
