#ifndef APP_FORMS_FRMPROGRESSCONCENTRATEDLIVELOAD_H
#define APP_FORMS_FRMPROGRESSCONCENTRATEDLIVELOAD_H

// The window a concentrated-live-load scan shows while it runs ("Concentrated
// Live Load Analysis"): the patch and the position being scanned, with a
// progress bar, and the buttons Snapshot..., Step..., Pause and Cancel. A
// tool window that stays above its owner (the main window; not above other
// programs' windows nor the program's dialogs) and has no close button; the
// scan closes it
// by destroying it. The flags and the buttons' actions are the engine's
// progress state; the window shows its values and forwards its buttons.

#include <QWidget>

#include "joist/scan_progress_state.h"

class QProgressBar;

namespace vex_bcb {
class TAlignedButton;
class TVexLengthEdit;
class TVexSpinCombo;
}  // namespace vex_bcb

class TformProgressConcentratedLiveLoad : public QWidget, public brindlast::scan_progress_state {
  Q_OBJECT

 public:
  // owner: the main window; host: takes the cancel request, opens the
  // snapshot and shows the preview (it must outlive the window).
  TformProgressConcentratedLiveLoad(QWidget* owner, brindlast::scan_host& host);

  void show_patch(long double magnitude, const std::string& application_length) override;
  void show_position(long double position, long double span) override;

  void btnPauseClick(QObject* sender);
  void btnStepClick(QObject* sender);
  void btnCancelClick(QObject* sender);
  void btnSnapshotClick(QObject* sender);

  vex_bcb::TVexLengthEdit* lengthScanPosition;
  vex_bcb::TVexLengthEdit* lengthApplication;
  vex_bcb::TVexSpinCombo* spinMagnitude;
  QProgressBar* pBar;
  vex_bcb::TAlignedButton* btnSnapshot;
  vex_bcb::TAlignedButton* btnStep;
  vex_bcb::TAlignedButton* btnPause;
  vex_bcb::TAlignedButton* btnCancel;

 private:
  void show_pause_caption();
};

#endif
