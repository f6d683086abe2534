#include "app/dialogs/TformAdvancedDeflectionCriteria.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "joist/advanced_deflection_criteria.h"
#include "stdplus/state_manager.h"
#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexSpinCombo.h"
#include "vex_bcb/guarded.h"

namespace {

// The applications of the list: floor, roof with plaster ceiling, roof
// with non-plaster ceiling, roof with no ceiling, custom.
constexpr int application_count = 5;

vex_bcb::TVexSpinCombo* criteria_control(const char* name, TComboBoxStyle style) {
  auto* spin = new vex_bcb::TVexSpinCombo;
  spin->setObjectName(QString::fromLatin1(name));
  spin->SetStyle(style);
  spin->SetItems({QStringLiteral("480"), QStringLiteral("600"), QStringLiteral("720")});
  spin->SetColor(clWindow);
  spin->SetIncrement(20);
  spin->SetMinValueEnforced(true);
  spin->setFixedWidth(90);
  return spin;
}

// A row: the caption at the left, "L/" and the control at the right.
vex_bcb::TGroupPanel* criteria_row(QLabel* caption, vex_bcb::TVexSpinCombo* spin) {
  auto* row = new vex_bcb::TGroupPanel;
  row->SetBorderWidth(0);
  row->SetBevelOuter(bvNone);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(5);
  layout->addWidget(caption);
  layout->addStretch();
  layout->addWidget(new QLabel(QStringLiteral("L/")));
  layout->addWidget(spin);
  return row;
}

}  // namespace

TformAdvancedDeflectionCriteria::TformAdvancedDeflectionCriteria(
    brindlast::advanced_deflection_criteria* spec)
    : spec_edit_dialog("formAdvancedDeflectionCriteria", QStringLiteral("Deflection Criteria Properties")),
      m_spec(spec) {
  stdplus::state_manager<bool> filling(m_filling, true);
  stdplus::state_manager<bool> constructing(m_constructing, true);

  Label1 = make_label("Label1", QStringLiteral("Application:"));
  cbApplication = make_list(
      "cbApplication",
      {QStringLiteral("Floor"), QStringLiteral("Roof Supporting Plaster Ceiling"),
       QStringLiteral("Roof Supporting Non-Plaster Ceiling"), QStringLiteral("Roof with no Ceiling")},
      0);
  // The custom application has no entry of its own unless the spec holds
  // it.
  if (m_spec->application() == brindlast::advanced_deflection_criteria::custom_application)
    cbApplication->addItem(QStringLiteral("Custom Application"));
  Label2 = make_label("Label2", QStringLiteral("DL Deflection"));
  editDLCriteria = criteria_control("editDLCriteria", csSimple);
  Label3 = make_label("Label3", QStringLiteral("L Deflection"));
  editLCriteria = criteria_control("editLCriteria", csSimple);
  Label4 = make_label("Label4", QStringLiteral("T Deflection"));
  editTCriteria = criteria_control("editTCriteria", csSimple);
  editTCriteria->SetItems({});

  auto* dl_row = criteria_row(Label2, editDLCriteria);
  panelLEdit = criteria_row(Label3, editLCriteria);
  panelLEdit->setObjectName(QStringLiteral("panelLEdit"));
  panelTEdit = criteria_row(Label4, editTCriteria);
  panelTEdit->setObjectName(QStringLiteral("panelTEdit"));
  m_rows->addWidget(labelled(Label1, cbApplication, 70));
  m_rows->addWidget(dl_row);
  m_rows->addWidget(panelLEdit);
  m_rows->addWidget(panelTEdit);
  m_rows->addStretch();
  m_inputs->setMinimumSize(305, 120);
  add_buttons(btnOk, "btnOk", btnCancel, "btnCancel", [this] { btnOkClick(); });

  for (vex_bcb::TVexSpinCombo* spin : {editDLCriteria, editLCriteria, editTCriteria})
    spin->OnChange = [this](vex_bcb::TVexSpinCombo* sender) { SpinChange(sender); };
  connect(cbApplication, &QComboBox::currentIndexChanged, this,
          vex_bcb::guarded_slot([this] { cbApplicationChange(); }));

  // Each shows its whole number and holds the spec's own. A floor's T
  // limit that a file gives (the "T" pass is checked by it) shows in the
  // hidden T row.
  const std::pair<vex_bcb::TVexSpinCombo*, long double> denominators[] = {
      {editDLCriteria, m_spec->dl_denominator()},
      {editLCriteria, m_spec->l_denominator()},
      {editTCriteria, m_spec->t_denominator()}};
  for (const auto& [spin, denominator] : denominators) {
    spin->SetText(whole_number_text(denominator));
    vcl::give_number(spin, denominator);
  }
  const QSignalBlocker quiet(cbApplication);
  cbApplication->setCurrentIndex(m_spec->application());
  cbApplicationChange();
}

void TformAdvancedDeflectionCriteria::set_by_rule(vex_bcb::TVexSpinCombo* spin, int value) {
  spin->SetValue(value);
  vcl::let_given_go(spin);
}

std::size_t TformAdvancedDeflectionCriteria::slot(const vex_bcb::TVexSpinCombo* spin) const {
  if (spin == editDLCriteria) return 0;
  if (spin == editLCriteria) return 1;
  return 2;
}

bool TformAdvancedDeflectionCriteria::follows_minimum(const vex_bcb::TVexSpinCombo* spin) const {
  return m_follows[slot(spin)];
}

void TformAdvancedDeflectionCriteria::cbApplicationChange() {
  const int application = cbApplication->currentIndex();
  if (application < 0 || application >= application_count) return;
  stdplus::state_manager<bool> filling(m_filling, true);
  // The minimums are the spec's own, which a file is held to as well. A
  // floor lists the usual L limits and has no T limit.
  const auto m = brindlast::advanced_deflection_criteria::minimum_denominators(application);
  const bool floor = application == brindlast::advanced_deflection_criteria::floor;
  editLCriteria->SetMinValue(m.l);
  editLCriteria->SetStyle(floor ? csDropDown : csSimple);
  editTCriteria->SetMinValue(m.t);
  // A floor chosen sets the T limit to 0; opening on a floor leaves the
  // spec's own in the hidden row.
  if (floor && !m_constructing) set_by_rule(editTCriteria, 0);
  editTCriteria->setEnabled(!floor);
  panelTEdit->setVisible(!floor);
  editDLCriteria->SetMinValue(m.dl);

  for (vex_bcb::TVexSpinCombo* spin : {editLCriteria, editTCriteria, editDLCriteria})
    if (spin->GetValue() < spin->MinValue()) set_by_rule(spin, spin->MinValue());
  for (vex_bcb::TVexSpinCombo* spin : {editDLCriteria, editLCriteria, editTCriteria}) {
    // A floor's T limit follows its minimum, as its row's 0 would.
    if (m_constructing)
      m_follows[slot(spin)] = spin->GetValue() == spin->MinValue() || (floor && spin == editTCriteria);
    else if (m_follows[slot(spin)])
      set_by_rule(spin, spin->MinValue());
  }
}

void TformAdvancedDeflectionCriteria::SpinChange(vex_bcb::TVexSpinCombo* sender) {
  if (m_filling) return;
  m_follows[slot(sender)] = false;
  Validate();
}

bool TformAdvancedDeflectionCriteria::Validate() {
  bool valid = true;
  for (vex_bcb::TVexSpinCombo* spin : {editDLCriteria, editLCriteria, editTCriteria}) {
    // Below the minimum, or a text that is no whole number (1500.5, a
    // number past the range, no number): nothing to store.
    const bool wrong = !whole_number_of(spin);
    spin->SetColor(wrong ? clRed : clWindow);
    if (wrong) valid = false;
  }
  btnOk->setEnabled(valid);
  return valid;
}

void TformAdvancedDeflectionCriteria::btnOkClick() {
  // A silent refusal: the dialog stays open.
  if (!Validate()) throw EAbort("");
  // A denominator that neither the designer nor a rule changed gives the
  // spec's own; Validate has seen that each gives one.
  m_spec->set_l_denominator(*whole_number_of(editLCriteria));
  m_spec->set_dl_denominator(*whole_number_of(editDLCriteria));
  m_spec->set_t_denominator(*whole_number_of(editTCriteria));
  m_spec->set_application(cbApplication->currentIndex());
}

bool edit_advanced_deflection_criteria(brindlast::advanced_deflection_criteria& spec) {
  return TformAdvancedDeflectionCriteria(&spec).run();
}
