#include "app/forms/frmAdvancedConcentratedLiveLoad.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <optional>

#include "app/dialogs/input_rules.h"
#include "app/dialogs/main_window_link.h"
#include "config/config.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/input_limits.h"
#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinCombo.h"
#include "vex_bcb/guarded.h"

namespace {

vex_bcb::TVexLengthEdit* length_edit(const char* name) {
  auto* edit = new vex_bcb::TVexLengthEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(90);
  return edit;
}

// One row: the label at the left, the editors stacked at the right, each
// against the right edge so that the fields of every row line up.
vex_bcb::TGroupPanel* row(QVBoxLayout* rows, const QString& caption, std::initializer_list<QWidget*> editors) {
  auto* panel = new vex_bcb::TGroupPanel;
  panel->SetBorderWidth(5);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(new QLabel(caption), 0, Qt::AlignTop);
  layout->addStretch();
  auto* column = new QVBoxLayout;
  column->setSpacing(2);
  for (QWidget* editor : editors) column->addWidget(editor, 0, Qt::AlignRight);
  layout->addLayout(column);
  rows->addWidget(panel);
  return panel;
}

}  // namespace

TformAdvancedConcentratedLiveLoad::TformAdvancedConcentratedLiveLoad(brindlast::advanced_concentrated_live_load& spec)
    : QDialog(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_spec(&spec) {
  setObjectName(QStringLiteral("formAdvancedConcentratedLiveLoad"));
  setWindowTitle(QStringLiteral("Concentrated Live Load"));
  setSizeGripEnabled(true);

  lengthApplication = length_edit("lengthApplication");
  lengthApplication->setText(QStringLiteral("2'6"));
  spinMagnitude = new vex_bcb::TVexSpinCombo;
  spinMagnitude->setObjectName(QStringLiteral("spinMagnitude"));
  spinMagnitude->setFixedWidth(90);
  spinMagnitude->SetItems({QStringLiteral("300"), QStringLiteral("1000"), QStringLiteral("2000"),
                           QStringLiteral("3000")});
  spinMagnitude->SetValue(300);
  lengthSnapshotPosition = length_edit("lengthSnapshotPosition");
  ckOnlyAtSnapshotPosition = new QCheckBox(QStringLiteral("Only At Snapshot Position"));
  ckOnlyAtSnapshotPosition->setObjectName(QStringLiteral("ckOnlyAtSnapshotPosition"));
  lengthStart = length_edit("lengthStart");
  lengthStop = length_edit("lengthStop");
  lengthScanIncrement = length_edit("lengthScanIncrement");

  auto* rows_panel = new QWidget;
  auto* rows = new QVBoxLayout(rows_panel);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  row(rows, QStringLiteral("Application Area Side Length"), {lengthApplication});
  row(rows, QStringLiteral("Magnitude (lbs)"), {spinMagnitude});
  groupSnapshotPosition =
      row(rows, QStringLiteral("Snapshot Position"), {lengthSnapshotPosition, ckOnlyAtSnapshotPosition});
  groupSnapshotPosition->setObjectName(QStringLiteral("groupSnapshotPosition"));
  row(rows, QStringLiteral("Start Position"), {lengthStart});
  row(rows, QStringLiteral("Stop Position"), {lengthStop});
  groupScanIncrement = row(rows, QStringLiteral("Scan Increment"), {lengthScanIncrement});
  groupScanIncrement->setObjectName(QStringLiteral("groupScanIncrement"));
  rows->addStretch();

  btnOk = new vex_bcb::TAlignedButton(QStringLiteral("Ok"), nullptr);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setDefault(true);
  btnCancel = new vex_bcb::TAlignedButton(QStringLiteral("Cancel"), nullptr);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  auto* buttons = new vex_bcb::TGroupPanel;
  buttons->SetBorderWidth(5);
  auto* button_row = new QHBoxLayout(buttons);
  button_row->setContentsMargins(0, 0, 0, 0);
  button_row->setSpacing(0);
  button_row->addStretch();
  button_row->addWidget(btnOk);
  button_row->addWidget(new vex_bcb::TVerticalSpacer);
  button_row->addWidget(btnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(rows_panel, 1);
  layout->addWidget(buttons);

  // OK closes the dialog only when every value was taken; a value the scan
  // refuses (the error is shown) leaves the dialog open and the scan as it
  // was.
  connect(btnOk, &QPushButton::clicked, this, [this] {
    if (vex_bcb::guarded([&] { btnOkClick(btnOk); })) accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(btnCancel); });

  lengthScanIncrement->SetGivenLengthSpec(spec.scan_increment());
  lengthApplication->SetGivenLengthSpec(spec.application_length());
  spinMagnitude->SetText(whole_number_text(spec.magnitude()));
  vcl::give_number(spinMagnitude, spec.magnitude());
  lengthSnapshotPosition->SetGivenLengthSpec(spec.snapshot_position());
  ckOnlyAtSnapshotPosition->setChecked(spec.only_snapshot_position());
  lengthStart->SetGivenLengthSpec(spec.scan_start());
  lengthStop->SetGivenLengthSpec(spec.scan_stop());
  for (vex_bcb::TVexLengthEdit* field :
       {lengthScanIncrement, lengthApplication, lengthSnapshotPosition, lengthStart, lengthStop})
    connect(field, &QLineEdit::textChanged, this, [this] { check_lengths(); });
  connect(ckOnlyAtSnapshotPosition, &QCheckBox::toggled, this, [this] { check_lengths(); });
  spinMagnitude->OnChange = [this](vex_bcb::TVexSpinCombo*) { check_lengths(); };
  check_lengths();
  groupSnapshotPosition->setVisible(current_settings().show_cll_snapshot_position());
  groupScanIncrement->setVisible(true);
  adjustSize();

  // Centred on the main window.
  if (QWidget* window = main_window_widget()) move(window->frameGeometry().center() - rect().center());
}

void TformAdvancedConcentratedLiveLoad::check_lengths() {
  // Every length goes to the scan as typed; one it cannot read (the empty
  // text too) would stop each analysis, so it turns red and OK goes off.
  check_readable_positions({lengthScanIncrement, lengthApplication, lengthSnapshotPosition, lengthStart, lengthStop},
                           btnOk);
  bool ok = btnOk->isEnabled();
  const auto refuse = [&ok](QLineEdit* field) {
    show_valid(field, false);
    ok = false;
  };
  // The magnitude is whole pounds: a text that is none (1500.5, a number
  // past the range, no number) would be stored as another number.
  const std::optional<long double> weight = magnitude();
  spinMagnitude->SetColor(weight ? clWhite : clRed);
  if (!weight) ok = false;
  // The side and the increment must be lengths above zero.
  for (vex_bcb::TVexLengthEdit* field : {lengthApplication, lengthScanIncrement})
    if (readable_position(field->text()) && !(field->GetLength() > 0)) refuse(field);
  // The side within its limits, and the magnitude over it no more pressure
  // than a load may have (a magnitude beyond the loads' limit is refused
  // by OK itself). The reason shows as the side's hint.
  QString side_why;
  if (ok) {
    try {
      const std::string side = lengthApplication->GetLengthSpec().str();
      const long double inches = brindlast::checked_application_length("Application Length", side);
      if (std::fabs(*weight) <= brindlast::largest_load_magnitude)
        brindlast::check_patch_pressure("Application Length", side, inches, *weight);
    } catch (const std::exception& e) {
      side_why = vcl::to_QString(e.what());
      refuse(lengthApplication);
    }
  }
  lengthApplication->setToolTip(side_why);
  // With all readable, the scan's own plan on the joist's span decides the
  // increment: too small to move the patch, or too many positions. The
  // reason shows as the increment's hint.
  QString why;
  if (ok && main_window_widget() != nullptr) {
    brindlast::advanced_concentrated_live_load probe(*m_spec);
    write_lengths(probe);
    try {
      static_cast<void>(probe.plan(current_joist().span()));
    } catch (const std::exception& e) {
      why = vcl::to_QString(e.what());
      refuse(lengthScanIncrement);
    }
  }
  lengthScanIncrement->setToolTip(why);
  btnOk->setEnabled(ok);
}

std::optional<long double> TformAdvancedConcentratedLiveLoad::magnitude() const {
  return whole_number_of(spinMagnitude);
}

void TformAdvancedConcentratedLiveLoad::write_lengths(brindlast::advanced_concentrated_live_load& spec) const {
  // Each as the spec gave it while the field still shows it so.
  spec.set_scan_increment(vcl::text_to_store(lengthScanIncrement));
  spec.set_application_length(vcl::text_to_store(lengthApplication));
  spec.set_snapshot_position(vcl::text_to_store(lengthSnapshotPosition));
  spec.set_only_snapshot_position(ckOnlyAtSnapshotPosition->isChecked());
  spec.set_scan_start(vcl::text_to_store(lengthStart));
  spec.set_scan_stop(vcl::text_to_store(lengthStop));
}

void TformAdvancedConcentratedLiveLoad::btnOkClick(QObject*) {
  // Only the magnitude can be refused (check_lengths holds the rest); it is
  // checked first, so that a refused value changes nothing. A text that is
  // no whole number has kept OK off; refused silently all the same.
  const std::optional<long double> given = magnitude();
  if (!given) throw EAbort("");
  const long double weight = brindlast::checked_magnitude("magnitude", *given);
  const std::string side = lengthApplication->GetLengthSpec().str();
  brindlast::check_patch_pressure("Application Length", side,
                                  brindlast::checked_application_length("Application Length", side), weight);
  m_spec->set_magnitude(weight);
  write_lengths(*m_spec);
}

void TformAdvancedConcentratedLiveLoad::btnCancelClick(QObject*) { reject(); }

void register_concentrated_live_load_dialog() {
  brindlast::set_advanced_edit_hook(
      brindlast::advanced_concentrated_live_load::id, [](brindlast::advanced_spec& spec) {
        auto* scan = dynamic_cast<brindlast::advanced_concentrated_live_load*>(&spec);
        if (scan == nullptr) return false;
        TformAdvancedConcentratedLiveLoad dialog(*scan);
        return vcl::exec_modal(dialog) == QDialog::Accepted;
      });
}
