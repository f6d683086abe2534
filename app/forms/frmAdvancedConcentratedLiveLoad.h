#ifndef APP_FORMS_FRMADVANCEDCONCENTRATEDLIVELOAD_H
#define APP_FORMS_FRMADVANCEDCONCENTRATEDLIVELOAD_H

// The edit dialog of the concentrated-live-load scan ("Concentrated Live
// Load"): side length and magnitude of the patch, snapshot position (shown
// when the setting Show CLL Snapshot Position is on) with its only-there
// switch, start and stop positions and the scan increment. The constructor
// fills the controls from the spec; OK writes them all back; Cancel leaves
// the spec as it was. A length the scan would refuse turns red and keeps
// OK off: one that is not a length, a side length or increment that is not
// above zero, and an increment that the scan's plan refuses on the main
// window's joist (too small to move the patch, or too many positions; the
// reason is the increment's hint). A magnitude that is no whole number of
// pounds (1500.5, a number past the range, no number) turns red and keeps
// OK off as well.

#include <QDialog>
#include <optional>

class QCheckBox;

namespace brindlast {
class advanced_concentrated_live_load;
}
namespace vex_bcb {
class TAlignedButton;
class TGroupPanel;
class TVexLengthEdit;
class TVexSpinCombo;
}  // namespace vex_bcb

class TformAdvancedConcentratedLiveLoad : public QDialog {
  Q_OBJECT

 public:
  // A length text of the spec that is not a length raises the length
  // edit's EPropertyError; the dialog is then not made.
  explicit TformAdvancedConcentratedLiveLoad(brindlast::advanced_concentrated_live_load& spec);

  void btnOkClick(QObject* sender);
  void btnCancelClick(QObject* sender);
  // Colours the lengths and the magnitude and enables OK by the rules
  // above.
  void check_lengths();

  vex_bcb::TVexLengthEdit* lengthApplication;
  vex_bcb::TVexSpinCombo* spinMagnitude;
  vex_bcb::TGroupPanel* groupSnapshotPosition;
  vex_bcb::TVexLengthEdit* lengthSnapshotPosition;
  QCheckBox* ckOnlyAtSnapshotPosition;
  vex_bcb::TVexLengthEdit* lengthStart;
  vex_bcb::TVexLengthEdit* lengthStop;
  vex_bcb::TGroupPanel* groupScanIncrement;
  vex_bcb::TVexLengthEdit* lengthScanIncrement;
  vex_bcb::TAlignedButton* btnOk;
  vex_bcb::TAlignedButton* btnCancel;

 private:
  // The lengths and the only-there switch as the dialog holds them.
  void write_lengths(brindlast::advanced_concentrated_live_load& spec) const;

  // The magnitude behind the spin combo, which shows whole pounds: the
  // spec's own until the designer edits it, then the whole number typed;
  // nullopt for a text that is none.
  std::optional<long double> magnitude() const;

  brindlast::advanced_concentrated_live_load* m_spec;  // not owned
};

// Registers the dialog as the edit of the advanced kind 11.
void register_concentrated_live_load_dialog();

#endif
