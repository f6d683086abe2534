#ifndef APP_FORMS_FRMPRIVATEMAIN_H
#define APP_FORMS_FRMPRIVATEMAIN_H

// The developers' options dialog "Developer Options": the full-output
// switch, the snap distance and plate snap of each kind of placed item, the
// shortest member tested for shear, top-chord supports and the snapshot
// position of the concentrated-live-load dialog. The constructor fills the
// controls from the settings; OK writes them all back and saves the file;
// Cancel touches nothing.

#include <QDialog>

class QCheckBox;
class QTabWidget;
class QScrollArea;

namespace brindlast {
class config;
}
namespace vex_bcb {
class TAlignedButton;
class TVexLengthEdit;
}  // namespace vex_bcb

class TformPrivateMain : public QDialog {
  Q_OBJECT

 public:
  // A length text in the settings that is not a length raises the length
  // edit's EPropertyError; the dialog is then not made.
  TformPrivateMain(QWidget* owner, brindlast::config* settings);

  void btnOkClick(QObject* sender);

  QTabWidget* PageControl1;
  QWidget* Pages;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QCheckBox* ckLongOutput;
  vex_bcb::TVexLengthEdit* editSnapEndSection;
  vex_bcb::TVexLengthEdit* editSnapSupports;
  QCheckBox* ckSnapPlateSupports;
  vex_bcb::TVexLengthEdit* editSnapLoads;
  QCheckBox* ckSnapPlateLoads;
  vex_bcb::TVexLengthEdit* editSnapConcentratedLiveLoads;
  QCheckBox* ckSnapPlateConcentratedLiveLoads;
  vex_bcb::TVexLengthEdit* editSnapGussets;
  QCheckBox* ckSnapPlateGussets;
  vex_bcb::TVexLengthEdit* editSnapDoubleMember;
  QCheckBox* ckSnapPlateDoubleMember;
  vex_bcb::TVexLengthEdit* editSnapMissingMember;
  QCheckBox* ckSnapPlateMissingMember;
  vex_bcb::TVexLengthEdit* editMinimumShearTestMemberLength;
  QCheckBox* ckShowCLLSnapshotPosition;
  QCheckBox* ckAllowTopChordSupports;
  vex_bcb::TAlignedButton* btnOk;
  vex_bcb::TAlignedButton* btnCancel;

 private:
  brindlast::config* m_config;
};

#endif
