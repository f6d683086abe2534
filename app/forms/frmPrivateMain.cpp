/*
 * Builds the modal "Developer Options" tool dialog and moves each setting between its controls and
 * the configuration object. The constructor makes the controls first, parentless, then stacks them
 * into rows on three scrolled tab pages; Qt gives each widget its parent once it is placed in a
 * layout. It then connects the buttons and only at the end copies the current settings into the
 * controls. btnOkClick is the reverse path: it reads every control back into the configuration and
 * saves the file. The scrolled_page and add_row helpers work as a pair, because add_row relies on
 * the trailing stretch that scrolled_page leaves.
 */
#include "app/forms/frmPrivateMain.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "config/config.h"
#include "vcl/qt/convert.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/guarded.h"

namespace {

// A page holding a scroll box with the rows stacked at the top.
QVBoxLayout* scrolled_page(QWidget* page) {
  // The outer layout belongs to the page, and the scroll area inside it holds a content widget
  // whose own layout receives the rows.
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(5, 5, 5, 5);
  auto* scroll = new QScrollArea;
  // With a resizable widget the content follows the viewport's width, so the rows' stretches can
  // push their controls to the right edge.
  scroll->setWidgetResizable(true);
  auto* content = new QWidget;
  auto* rows = new QVBoxLayout(content);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  // This stretch must stay the last item, because add_row inserts in front of it; that keeps the
  // rows packed at the top in the order they were added.
  rows->addStretch();
  scroll->setWidget(content);
  outer->addWidget(scroll);
  return rows;
}

// One row: the label at the left, the further controls at the right.
vex_bcb::TGroupPanel* add_row(QVBoxLayout* rows, const QString& caption,
                             std::initializer_list<QWidget*> right) {
  auto* panel = new vex_bcb::TGroupPanel;
  panel->SetBorderWidth(5);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // An empty caption adds no label; the check boxes passed with an empty caption still get the
  // row's caption as their label.
  if (!caption.isEmpty()) layout->addWidget(new QLabel(caption));
  // The stretch between the label and the controls is what right-aligns the controls.
  layout->addStretch();
  // A spacer goes between controls but never before the first; {ckSnapPlateSupports,
  // editSnapSupports} lays out as check box, spacer, edit.
  bool first = true;
  for (QWidget* w : right) {
    if (!first) layout->addWidget(new vex_bcb::TVerticalSpacer);
    layout->addWidget(w);
    first = false;
  }
  // This inserts just before the trailing stretch; with two rows and the stretch, count() is 3, so
  // the new row goes in at index 2.
  rows->insertWidget(rows->count() - 1, panel);
  return panel;
}

vex_bcb::TVexLengthEdit* length_edit(const char* name) {
  auto* edit = new vex_bcb::TVexLengthEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(90);
  // This text is only a placeholder, because the constructor replaces it through SetLengthSpec
  // from the settings.
  edit->setText(QStringLiteral("1.5\""));
  return edit;
}

QCheckBox* check_box(const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

}  // namespace

// The window flags make a tool window with a title and a close button only.
TformPrivateMain::TformPrivateMain(QWidget* owner, brindlast::config* settings)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_config(settings) {
  setObjectName(QStringLiteral("formPrivateMain"));
  setWindowTitle(QStringLiteral("Developer Options"));
  setSizeGripEnabled(true);

  // An empty caption leaves these boxes without text, because their row's label names them.
  ckLongOutput = check_box("ckLongOutput", QString());
  editSnapEndSection = length_edit("editSnapEndSection");
  editSnapSupports = length_edit("editSnapSupports");
  ckSnapPlateSupports = check_box("ckSnapPlateSupports", QStringLiteral("Plate"));
  editSnapLoads = length_edit("editSnapLoads");
  ckSnapPlateLoads = check_box("ckSnapPlateLoads", QStringLiteral("Plate"));
  editSnapConcentratedLiveLoads = length_edit("editSnapConcentratedLiveLoads");
  ckSnapPlateConcentratedLiveLoads = check_box("ckSnapPlateConcentratedLiveLoads", QStringLiteral("Plate"));
  editSnapGussets = length_edit("editSnapGussets");
  ckSnapPlateGussets = check_box("ckSnapPlateGussets", QStringLiteral("Plate"));
  editSnapDoubleMember = length_edit("editSnapDoubleMember");
  ckSnapPlateDoubleMember = check_box("ckSnapPlateDoubleMember", QStringLiteral("Plate"));
  editSnapMissingMember = length_edit("editSnapMissingMember");
  ckSnapPlateMissingMember = check_box("ckSnapPlateMissingMember", QStringLiteral("Plate"));
  editMinimumShearTestMemberLength = length_edit("editMinimumShearTestMemberLength");
  editMinimumShearTestMemberLength->setToolTip(
      QStringLiteral("If a member is less than this length, it will not be tested for shear failure"));
  ckShowCLLSnapshotPosition = check_box("ckShowCLLSnapshotPosition", QString());
  ckAllowTopChordSupports = check_box("ckAllowTopChordSupports", QString());

  PageControl1 = new QTabWidget;
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setMinimumSize(250, 125);

  Pages = new QWidget;
  Pages->setObjectName(QStringLiteral("Pages"));
  QVBoxLayout* general = scrolled_page(Pages);
  add_row(general, QStringLiteral("Long Output"), {ckLongOutput});

  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  QVBoxLayout* snap = scrolled_page(TabSheet1);
  add_row(snap, QStringLiteral("End Section"), {editSnapEndSection});
  // The plate check box comes before its distance edit in every snap row.
  add_row(snap, QStringLiteral("Supports"), {ckSnapPlateSupports, editSnapSupports});
  add_row(snap, QStringLiteral("Loads"), {ckSnapPlateLoads, editSnapLoads});
  add_row(snap, QStringLiteral("CLL [Concentrated Live Loads]"),
          {ckSnapPlateConcentratedLiveLoads, editSnapConcentratedLiveLoads});
  add_row(snap, QStringLiteral("Gussets"), {ckSnapPlateGussets, editSnapGussets});
  add_row(snap, QStringLiteral("Double Member"), {ckSnapPlateDoubleMember, editSnapDoubleMember});
  add_row(snap, QStringLiteral("Missing Member"), {ckSnapPlateMissingMember, editSnapMissingMember});

  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  QVBoxLayout* tweaks = scrolled_page(TabSheet2);
  add_row(tweaks, QStringLiteral("Min Length for Shear Test"), {editMinimumShearTestMemberLength});
  add_row(tweaks, QStringLiteral("Show CLL Snapshot Position"), {ckShowCLLSnapshotPosition});
  add_row(tweaks, QStringLiteral("Allow Top Chord Supports"), {ckAllowTopChordSupports});

  PageControl1->addTab(Pages, QStringLiteral("General"));
  PageControl1->addTab(TabSheet1, QStringLiteral("Oh, Snap!"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Tweaks"));
  // The dialog opens on the Tweaks tab, not the first one.
  PageControl1->setCurrentWidget(TabSheet2);

  auto* client = new vex_bcb::TGroupPanel;
  client->SetBorderWidth(5);
  client->setMinimumSize(325, 200);
  auto* client_layout = new QVBoxLayout(client);
  client_layout->setContentsMargins(0, 0, 0, 0);
  client_layout->addWidget(PageControl1);

  btnOk = new vex_bcb::TAlignedButton(QStringLiteral("OK"), nullptr);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  // As the default button, OK is also triggered by Enter.
  btnOk->setDefault(true);
  btnCancel = new vex_bcb::TAlignedButton(QStringLiteral("Cancel"), nullptr);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  auto* buttons = new vex_bcb::TGroupPanel;
  buttons->SetBorderWidth(5);
  auto* button_layout = new QHBoxLayout(buttons);
  button_layout->setContentsMargins(0, 0, 0, 0);
  button_layout->setSpacing(0);
  button_layout->addStretch();
  button_layout->addWidget(btnOk);
  button_layout->addWidget(new vex_bcb::TVerticalSpacer);
  button_layout->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Stretch factor 1 gives the tabs all extra height; the button row keeps its natural height.
  layout->addWidget(client, 1);
  layout->addWidget(buttons);

  // OK writes the settings first; the dialog closes with OK also when that
  // raises (the error is shown), as a modal result set before the handler.
  connect(btnOk, &QPushButton::clicked, this, [this] {
    vex_bcb::guarded([&] { btnOkClick(btnOk); });
    accept();
  });
  // Cancel only rejects, so no setting is read back or saved.
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // The controls are filled only after they are laid out and connected; a length text that fails
  // in SetLengthSpec stops the construction at that point.
  ckLongOutput->setChecked(m_config->full_output());
  editSnapEndSection->SetLengthSpec(m_config->snap_end_section());
  editSnapSupports->SetLengthSpec(m_config->snap_supports());
  ckSnapPlateSupports->setChecked(m_config->snap_plate_supports());
  editSnapLoads->SetLengthSpec(m_config->snap_loads());
  ckSnapPlateLoads->setChecked(m_config->snap_plate_loads());
  editSnapConcentratedLiveLoads->SetLengthSpec(m_config->snap_concentrated_live_loads());
  ckSnapPlateConcentratedLiveLoads->setChecked(m_config->snap_plate_concentrated_live_loads());
  editSnapGussets->SetLengthSpec(m_config->snap_gussets());
  ckSnapPlateGussets->setChecked(m_config->snap_plate_gussets());
  editSnapDoubleMember->SetLengthSpec(m_config->snap_double_member());
  ckSnapPlateDoubleMember->setChecked(m_config->snap_plate_double_member());
  editSnapMissingMember->SetLengthSpec(m_config->snap_missing_member());
  ckSnapPlateMissingMember->setChecked(m_config->snap_plate_missing_member());
  editMinimumShearTestMemberLength->SetLengthSpec(m_config->minimum_shear_test_member_length());
  ckShowCLLSnapshotPosition->setChecked(m_config->show_cll_snapshot_position());
  ckAllowTopChordSupports->setChecked(m_config->allow_top_chord_supports());
}

// Each check box is written with isChecked, and each length edit with the text of its length spec.
void TformPrivateMain::btnOkClick(QObject*) {
  brindlast::config& c = *m_config;
  c.set_full_output(ckLongOutput->isChecked());
  c.set_allow_top_chord_supports(ckAllowTopChordSupports->isChecked());
  c.set_snap_plate_supports(ckSnapPlateSupports->isChecked());
  c.set_snap_plate_loads(ckSnapPlateLoads->isChecked());
  c.set_snap_plate_concentrated_live_loads(ckSnapPlateConcentratedLiveLoads->isChecked());
  c.set_snap_plate_gussets(ckSnapPlateGussets->isChecked());
  c.set_snap_plate_double_member(ckSnapPlateDoubleMember->isChecked());
  c.set_snap_plate_missing_member(ckSnapPlateMissingMember->isChecked());
  c.set_snap_end_section(editSnapEndSection->GetLengthSpec().str());
  c.set_snap_supports(editSnapSupports->GetLengthSpec().str());
  c.set_snap_loads(editSnapLoads->GetLengthSpec().str());
  c.set_snap_concentrated_live_loads(editSnapConcentratedLiveLoads->GetLengthSpec().str());
  c.set_snap_gussets(editSnapGussets->GetLengthSpec().str());
  c.set_snap_double_member(editSnapDoubleMember->GetLengthSpec().str());
  c.set_snap_missing_member(editSnapMissingMember->GetLengthSpec().str());
  c.set_minimum_shear_test_member_length(editMinimumShearTestMemberLength->GetLengthSpec().str());
  c.set_show_cll_snapshot_position(ckShowCLLSnapshotPosition->isChecked());
  // The file is saved only after every setter has run, so the saved file carries the whole dialog;
  // if an earlier setter raises, nothing is saved.
  c.update_file();
}
