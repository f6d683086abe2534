/*
 * Edits a uniform load: positions, end, chord and unit come from continuous_load_dialog, plus a Cd
 * box and Vertical and Horizontal tabs of live and dead magnitudes. A designer's Cd change
 * re-offers the dead-load boxes through offer_dead_loads. The live labels read "Live Load" when
 * cap_cd reports 1 and "Load" otherwise. Dead loads that a file gives beside another Cd open
 * read-only. OK reads every box and checks the Cd text before write_positions and the setters run.
 */
#include "app/dialogs/TformLoadUniformEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialogs/cd_choices.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "app/dialogs/load_dialog_parts.h"
#include "app/dialogs/tab_icons.h"
#include "joist/duration_factor.h"
#include "joist/load_uniform.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/guarded.h"

TformLoadUniformEdit::TformLoadUniformEdit(brindlast::load_uniform* spec)
    : continuous_load_dialog("formLoadUniformEdit", QStringLiteral("Uniform Load Properties")), m_spec(spec) {
  Label2 = make_label("Label2", QStringLiteral("Duration Factor (Cd)"));
  cboCd = make_cd_box("cboCd");
  lblLiveMagnitude = make_label("lblLiveMagnitude", QStringLiteral("Live Load"));
  editLiveMagnitude = make_edit("editLiveMagnitude");
  lblDeadMagnitude = make_label("lblDeadMagnitude", QStringLiteral("Dead Load"));
  editDeadMagnitude = make_edit("editDeadMagnitude");
  lblHorzLiveMagnitude = make_label("lblHorzLiveMagnitude", QStringLiteral("Live Load"));
  editHorzLiveMagnitude = make_edit("editHorzLiveMagnitude");
  lblHorzDeadMagnitude = make_label("lblHorzDeadMagnitude", QStringLiteral("Dead Load"));
  editHorzDeadMagnitude = make_edit("editHorzDeadMagnitude");
  tabsLoadSet = new QTabWidget;
  tabsLoadSet->setObjectName(QStringLiteral("tabsLoadSet"));
  tabVerticalLoad = load_set_page("tabVerticalLoad", lblLiveMagnitude, editLiveMagnitude, lblDeadMagnitude,
                                  editDeadMagnitude);
  tabHorizontalLoad = load_set_page("tabHorizontalLoad", lblHorzLiveMagnitude, editHorzLiveMagnitude,
                                    lblHorzDeadMagnitude, editHorzDeadMagnitude);
  tabsLoadSet->addTab(tabVerticalLoad, QStringLiteral("Vertical"));
  tabsLoadSet->addTab(tabHorizontalLoad, QStringLiteral("Horizontal"));

  m_rows->addWidget(Label2);
  m_rows->addWidget(cboCd);
  m_rows->addWidget(tabsLoadSet, 1);
  m_inputs->setMinimumSize(325, 310);
  add_buttons(btnOk, "btnOk", btnCancel, "btnCancel", [this] { btnOkClick(); });

  // Text changes, typed or set from code, only re-mark the tabs; unlike the concentrated dialog,
  // there is no dead-load lock that disables the Cd box.
  for (QLineEdit* edit : {editLiveMagnitude, editDeadMagnitude, editHorzLiveMagnitude, editHorzDeadMagnitude})
    connect(edit, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { changeMagnitudeEditor(); }));
  on_user_edit(cboCd, [this] { cboCdChange(); });

  fill_positions(*m_spec, btnOk);
  show_magnitude(editLiveMagnitude, m_spec->live_magnitude());
  show_magnitude(editDeadMagnitude, m_spec->dead_magnitude());
  show_magnitude(editHorzLiveMagnitude, m_spec->horizontal_live_magnitude());
  show_magnitude(editHorzDeadMagnitude, m_spec->horizontal_dead_magnitude());
  // Called directly so the tab marks match the loaded magnitudes.
  changeMagnitudeEditor();
  fill_choices(*m_spec, m_spec->pounds_per_linear_foot());
  // For example, live 0, dead 0 and horizontal live 30 opens Horizontal, while live 10 beside
  // horizontal 30 opens Vertical.
  const bool horizontal_only =
      m_spec->live_magnitude() == 0 && m_spec->dead_magnitude() == 0 &&
      (m_spec->horizontal_live_magnitude() != 0 || m_spec->horizontal_dead_magnitude() != 0);
  tabsLoadSet->setCurrentWidget(horizontal_only ? tabHorizontalLoad : tabVerticalLoad);
  // The fourth argument here is magnitude_text of the Cd, where the concentrated dialog passes its
  // Cd text as given.
  fill_cd_box(cboCd, m_spec->cd_text(), m_spec->cd(), magnitude_text(m_spec->cd()));
  vcl::give_text(cboCd, m_spec->cd_text());
  // A Cd other than 1 takes the dead loads away when the designer chooses
  // it. A load that a file gives with dead loads beside such a Cd shows
  // them as given, read-only while that Cd stands, so that none is typed
  // beside it; the Cd chosen decides from then on.
  const bool dead_given = m_spec->dead_magnitude() != 0 || m_spec->horizontal_dead_magnitude() != 0;
  // cap_cd is read once here, after the Cd box has been filled from the spec.
  const bool one = cap_cd(cboCd);
  if (!one && dead_given) {
    show_given_dead_load(editDeadMagnitude, lblDeadMagnitude);
    show_given_dead_load(editHorzDeadMagnitude, lblHorzDeadMagnitude);
    // The live labels keep "Live Load" beside dead loads shown as given, even though the Cd is not
    // 1.
    lblLiveMagnitude->setText(QStringLiteral("Live Load"));
    lblHorzLiveMagnitude->setText(QStringLiteral("Live Load"));
  } else {
    // With no dead loads, or with Cd 1, the usual rule applies, as on a designer's Cd change.
    offer_dead_loads(one);
  }
}

void TformLoadUniformEdit::changeMagnitudeEditor() {
  // Each tab is marked by whether its own live and dead pair carries a load.
  mark_tab(tabsLoadSet, tabVerticalLoad, 0, carries_load(editLiveMagnitude, editDeadMagnitude));
  mark_tab(tabsLoadSet, tabHorizontalLoad, 2, carries_load(editHorzLiveMagnitude, editHorzDeadMagnitude));
}

// Each designer Cd edit re-applies offer_dead_loads from the box's current Cd, ending the
// constructor's as-given display.
void TformLoadUniformEdit::cboCdChange() {
  offer_dead_loads(cap_cd(cboCd));
}

void TformLoadUniformEdit::offer_dead_loads(bool one) {
  offer_dead_load(editDeadMagnitude, lblDeadMagnitude, one);
  offer_dead_load(editHorzDeadMagnitude, lblHorzDeadMagnitude, one);
  // For example, Cd 1.15 makes both live labels read "Load", and OK names those boxes that way.
  const QString live = one ? QStringLiteral("Live Load") : QStringLiteral("Load");
  lblLiveMagnitude->setText(live);
  lblHorzLiveMagnitude->setText(live);
}

// Reads come first, so nothing is written if a box or the Cd text throws.
void TformLoadUniformEdit::btnOkClick() {
  const std::string from = vcl::text_to_store(editFrom);
  const std::string to = vcl::text_to_store(editTo);
  // Each box named as labelled: "Load" rather than "Live Load" with a Cd
  // other than 1. A box the designer has not edited gives the spec's own
  // number back.
  const auto read = [this](QLineEdit* box, QWidget* page, QLabel* label) {
    return box_magnitude(box, tabsLoadSet, page, label);
  };
  const long double live = read(editLiveMagnitude, tabVerticalLoad, lblLiveMagnitude);
  const long double dead = read(editDeadMagnitude, tabVerticalLoad, lblDeadMagnitude);
  const long double horizontal_live = read(editHorzLiveMagnitude, tabHorizontalLoad, lblHorzLiveMagnitude);
  const long double horizontal_dead = read(editHorzDeadMagnitude, tabHorizontalLoad, lblHorzDeadMagnitude);
  // The Cd is stored as text; set_cd_text gets exactly the string checked next.
  const std::string cd_text = vcl::text_to_store(cboCd);
  brindlast::duration_factor_of(cd_text);  // the check set_cd_text makes, before anything is written
  write_positions(*m_spec, from, to);
  m_spec->set_live_magnitude(live);
  m_spec->set_dead_magnitude(dead);
  m_spec->set_horizontal_live_magnitude(horizontal_live);
  m_spec->set_horizontal_dead_magnitude(horizontal_dead);
  m_spec->set_cd_text(cd_text);
  // Only radPlf is read for the unit.
  m_spec->set_pounds_per_linear_foot(radPlf->isChecked());
}

// A temporary dialog on the caller's spec; run's result is returned unchanged.
bool edit_load_uniform(brindlast::load_uniform& spec) { return TformLoadUniformEdit(&spec).run(); }
