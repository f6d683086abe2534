/*
 * Builds and runs the concentrated-load dialog, filled from and written back to one
 * load_concentrated spec: position, end and chord, point or distributed, a Cd box and three tabs
 * of live and dead magnitudes. Any change to a magnitude's text re-marks the tabs and re-applies
 * the Cd lock, which disables the Cd box while a dead box reads non-zero. m_given_cd_stands is set
 * from the spec and cleared by the designer's non-zero dead edit or Cd edit; while set, it keeps a
 * file's Cd other than 1 in the locked box. OK does all reads and the Cd check before its first
 * setter.
 */
#include "app/dialogs/TformLoadConcentratedEdit.h"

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
#include "app/dialogs/main_window_link.h"
#include "app/dialogs/tab_icons.h"
#include "config/config.h"
#include "joist/duration_factor.h"
#include "joist/load_concentrated.h"
#include "joist/read_leading_number.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/guarded.h"

TformLoadConcentratedEdit::TformLoadConcentratedEdit(brindlast::load_concentrated* spec)
    : spec_edit_dialog("formLoadConcentratedEdit", QStringLiteral("Concentrated Load Properties")),
      m_spec(spec) {
  Label1 = make_label("Label1", QStringLiteral("Load Position"));
  editLength = make_length_edit("editLength");
  cboFrom = make_list("cboFrom", end_items(), 0);
  cboChord = make_list("cboChord", chord_items(), 1);
  radPoint = make_radio("radPoint", QStringLiteral("Point Concentrated Load (lbs)"));
  radDistributed = make_radio("radDistributed", QStringLiteral("Distributed Concentrated Load (lbs/ft)"));
  lblCd = make_label("lblCd", QStringLiteral("Duration Factor (Cd)"));
  cboCd = make_cd_box("cboCd");
  lblVertLiveLoad = make_label("lblVertLiveLoad", QStringLiteral("Live Load"));
  editLiveMagnitude = make_edit("editLiveMagnitude");
  lblDeadMagnitude = make_label("lblDeadMagnitude", QStringLiteral("Dead Load"));
  editDeadMagnitude = make_edit("editDeadMagnitude");
  lblHorzLiveLoad = make_label("lblHorzLiveLoad", QStringLiteral("Live Load"));
  editHorzLiveMagnitude = make_edit("editHorzLiveMagnitude");
  lblHorzDeadMagnitude = make_label("lblHorzDeadMagnitude", QStringLiteral("Dead Load"));
  editHorzDeadMagnitude = make_edit("editHorzDeadMagnitude");
  lblCoupleLiveLoad = make_label("lblCoupleLiveLoad", QStringLiteral("Live Load (ft*lb)"));
  editCoupleLiveMagnitude = make_edit("editCoupleLiveMagnitude");
  lblCoupleDeadMagnitude = make_label("lblCoupleDeadMagnitude", QStringLiteral("Dead Load (ft*lb)"));
  editCoupleDeadMagnitude = make_edit("editCoupleDeadMagnitude");
  tabsLoadSet = new QTabWidget;
  tabsLoadSet->setObjectName(QStringLiteral("tabsLoadSet"));
  tabVerticalLoad = load_set_page("tabVerticalLoad", lblVertLiveLoad, editLiveMagnitude, lblDeadMagnitude,
                                  editDeadMagnitude);
  tabHorizontalLoad = load_set_page("tabHorizontalLoad", lblHorzLiveLoad, editHorzLiveMagnitude,
                                    lblHorzDeadMagnitude, editHorzDeadMagnitude);
  tabCoupleLoad = load_set_page("tabCoupleLoad", lblCoupleLiveLoad, editCoupleLiveMagnitude,
                                lblCoupleDeadMagnitude, editCoupleDeadMagnitude);
  tabsLoadSet->addTab(tabVerticalLoad, QStringLiteral("Vertical"));
  tabsLoadSet->addTab(tabHorizontalLoad, QStringLiteral("Horizontal"));
  tabsLoadSet->addTab(tabCoupleLoad, QStringLiteral("Couple"));

  m_rows->addWidget(labelled(Label1, editLength));
  m_rows->addWidget(make_row({cboFrom, cboChord}));
  m_rows->addWidget(radPoint);
  m_rows->addWidget(radDistributed);
  m_rows->addWidget(lblCd);
  m_rows->addWidget(cboCd);
  m_rows->addWidget(tabsLoadSet, 1);
  m_inputs->setMinimumSize(250, 290);
  add_buttons(btnOk, "btnOk", AlignedButton1, "AlignedButton1", [this] { btnOkClick(); });

  // The position is checked again on each text change.
  connect(editLength, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { editLengthChange(); }));
  // textChanged fires for text set from code as well as for typed text, so the filling below
  // re-runs changeMagnitudeEditor too.
  for (QLineEdit* edit : {editLiveMagnitude, editDeadMagnitude, editHorzLiveMagnitude, editHorzDeadMagnitude,
                          editCoupleLiveMagnitude, editCoupleDeadMagnitude})
    connect(edit, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { changeMagnitudeEditor(); }));
  // The designer's edit comes before the change it makes, so the lock sees
  // it.
  for (QLineEdit* dead : {editDeadMagnitude, editHorzDeadMagnitude, editCoupleDeadMagnitude})
    connect(dead, &QLineEdit::textEdited, this, vex_bcb::guarded_slot([this, dead] { deadLoadEdited(dead); }));
  // A designer's Cd edit ends the standing of a file's Cd, and then the dead loads follow the new
  // Cd.
  on_user_edit(cboCd, [this] {
    m_given_cd_stands = false;
    cboCdChange();
  });

  editLength->SetGivenLengthSpec(m_spec->position());
  // Called directly so the loaded position is checked before any typing.
  editLengthChange();
  show_magnitude(editLiveMagnitude, m_spec->live_magnitude());
  show_magnitude(editDeadMagnitude, m_spec->dead_magnitude());
  show_magnitude(editHorzLiveMagnitude, m_spec->horizontal_live_magnitude());
  show_magnitude(editHorzDeadMagnitude, m_spec->horizontal_dead_magnitude());
  show_magnitude(editCoupleLiveMagnitude, m_spec->couple_live_magnitude());
  show_magnitude(editCoupleDeadMagnitude, m_spec->couple_dead_magnitude());
  // Filled after the magnitude boxes, so any lock message their change handlers wrote into this
  // box gives way to the spec's Cd text.
  fill_cd_box(cboCd, m_spec->cd_text(), m_spec->cd(), vcl::to_QString_as_given(m_spec->cd_text()));
  vcl::give_text(cboCd, m_spec->cd_text());
  const bool dead_given = m_spec->dead_magnitude() != 0 || m_spec->horizontal_dead_magnitude() != 0 ||
                          m_spec->couple_dead_magnitude() != 0;
  // For example, dead 200 beside Cd 1.15 stands; dead 0 beside 1.15, or dead 200 beside 1, does
  // not.
  m_given_cd_stands = dead_given && brindlast::cd_other_than_one(m_spec->cd());
  // Opens the first tab with a non-zero magnitude, checking vertical, then horizontal, then
  // couple; a load with none opens on Vertical.
  if (m_spec->live_magnitude() != 0 || m_spec->dead_magnitude() != 0)
    tabsLoadSet->setCurrentWidget(tabVerticalLoad);
  else if (m_spec->horizontal_live_magnitude() != 0 || m_spec->horizontal_dead_magnitude() != 0)
    tabsLoadSet->setCurrentWidget(tabHorizontalLoad);
  else if (m_spec->couple_live_magnitude() != 0 || m_spec->couple_dead_magnitude() != 0)
    tabsLoadSet->setCurrentWidget(tabCoupleLoad);
  else
    tabsLoadSet->setCurrentWidget(tabVerticalLoad);
  // Run again now that m_given_cd_stands is set: when it is true, the locked box keeps the file's
  // Cd instead of the lock message.
  changeMagnitudeEditor();
  // Both radios are set from the spec, but OK stores point from radPoint alone.
  radDistributed->setChecked(m_spec->distributed());
  radPoint->setChecked(m_spec->point());
  // The list index equals the enum value, and OK casts back, so the items must stay in enum order.
  cboFrom->setCurrentIndex(static_cast<int>(m_spec->end()));
  cboChord->setCurrentIndex(static_cast<int>(m_spec->chord()));
  // A Cd given beside dead loads shows them, as given.
  if (m_given_cd_stands)
    offer_dead_loads(true);
  else
    cboCdChange();
}

void TformLoadConcentratedEdit::showEvent(QShowEvent* event) {
  // The base event runs first; the visibility of the Couple tab is then decided at each show.
  spec_edit_dialog::showEvent(event);
  vex_bcb::guarded([this] { FormShow(); });
}

void TformLoadConcentratedEdit::FormShow() {
  // Only the couple magnitudes count here; vertical and horizontal ones do not matter.
  const bool couple = m_spec->couple_live_magnitude() != 0 || m_spec->couple_dead_magnitude() != 0;
  // For example, a load with a couple dead of 50 keeps Couple visible even with the advanced load
  // commands off.
  tabsLoadSet->setTabVisible(tabsLoadSet->indexOf(tabCoupleLoad),
                             couple || current_settings().advanced_load_commands());
}

void TformLoadConcentratedEdit::editLengthChange() { check_position(editLength, btnOk); }

void TformLoadConcentratedEdit::changeMagnitudeEditor() {
  mark_tab(tabsLoadSet, tabVerticalLoad, 0, carries_load(editLiveMagnitude, editDeadMagnitude));
  mark_tab(tabsLoadSet, tabHorizontalLoad, 2, carries_load(editHorzLiveMagnitude, editHorzDeadMagnitude));
  // Each tab is marked by whether its own live and dead pair carries a load.
  mark_tab(tabsLoadSet, tabCoupleLoad, 4, carries_load(editCoupleLiveMagnitude, editCoupleDeadMagnitude));
  // The Cd lock: a dead load keeps the Cd at 1. A Cd that a file gives
  // beside its dead loads stays in the locked box until the designer's move
  // lets it go.
  bool no_dead = true;
  // Only leading numbers are read: "150 lbs" is a dead load of 150, and one non-zero box is enough
  // to disable the Cd box.
  for (const QLineEdit* dead : {editDeadMagnitude, editHorzDeadMagnitude, editCoupleDeadMagnitude})
    if (read_leading_number(dead->text().toStdString()) != 0) no_dead = false;
  cboCd->setEnabled(no_dead);
  // With no file Cd standing, the lock message replaces the Cd and let_given_go drops its given
  // mark, so OK reads the shown text.
  if (!no_dead && !m_given_cd_stands) {
    cboCd->setEditText(QStringLiteral("1.0 (Remove Dead Loads to Change)"));
    vcl::let_given_go(cboCd);
  }
}

// Only a non-zero edit releases the file's Cd; typing 0 leaves m_given_cd_stands as it was.
void TformLoadConcentratedEdit::deadLoadEdited(const QLineEdit* dead) {
  // A dead load added or changed: the lock takes the Cd over.
  if (read_leading_number(dead->text().toStdString()) != 0) m_given_cd_stands = false;
}

void TformLoadConcentratedEdit::cboCdChange() {
  // cap_cd's result is passed as the Cd-is-1 flag that offer_dead_loads takes.
  offer_dead_loads(cap_cd(cboCd));
}

void TformLoadConcentratedEdit::offer_dead_loads(bool one) {
  offer_dead_load(editDeadMagnitude, lblDeadMagnitude, one);
  offer_dead_load(editHorzDeadMagnitude, lblHorzDeadMagnitude, one);
  offer_dead_load(editCoupleDeadMagnitude, lblCoupleDeadMagnitude, one);
  // The live labels lose "Live" when the dead boxes are taken away.
  lblVertLiveLoad->setText(one ? QStringLiteral("Live Load") : QStringLiteral("Load"));
  lblHorzLiveLoad->setText(one ? QStringLiteral("Live Load") : QStringLiteral("Load"));
  lblCoupleLiveLoad->setText(one ? QStringLiteral("Live Load (ft*lb)") : QStringLiteral("Load (ft*lb)"));
}

void TformLoadConcentratedEdit::btnOkClick() {
  // Read first, like every magnitude, so nothing is written if a read throws.
  const std::string position = vcl::text_to_store(editLength);
  // Each box named as labelled: "Load" rather than "Live Load" with a Cd
  // other than 1. A box the designer has not edited gives the spec's own
  // number back.
  const auto read = [this](QLineEdit* box, QWidget* page, QLabel* label) {
    return box_magnitude(box, tabsLoadSet, page, label);
  };
  const long double live = read(editLiveMagnitude, tabVerticalLoad, lblVertLiveLoad);
  const long double dead = read(editDeadMagnitude, tabVerticalLoad, lblDeadMagnitude);
  const long double horizontal_live = read(editHorzLiveMagnitude, tabHorizontalLoad, lblHorzLiveLoad);
  const long double horizontal_dead = read(editHorzDeadMagnitude, tabHorizontalLoad, lblHorzDeadMagnitude);
  const long double couple_live = read(editCoupleLiveMagnitude, tabCoupleLoad, lblCoupleLiveLoad);
  const long double couple_dead = read(editCoupleDeadMagnitude, tabCoupleLoad, lblCoupleDeadMagnitude);
  // A Cd given beside a dead load stays as given until the designer's move.
  std::string cd_text = vcl::text_to_store(cboCd);
  // Locked by a dead load, the box shows a Cd of 1 in words of its own: an
  // item whose Cd is 1 keeps its own text.
  if (!cboCd->isEnabled() && !brindlast::cd_other_than_one(m_spec->cd())) cd_text = m_spec->cd_text();
  // Above 1.6, and 0 or below (which the passes would divide by), is refused.
  brindlast::duration_factor_of(cd_text);
  // Reached only after every read and the Cd check have passed.
  m_spec->set_position(position);
  m_spec->set_live_magnitude(live);
  m_spec->set_dead_magnitude(dead);
  m_spec->set_horizontal_live_magnitude(horizontal_live);
  m_spec->set_horizontal_dead_magnitude(horizontal_dead);
  m_spec->set_couple_live_magnitude(couple_live);
  m_spec->set_couple_dead_magnitude(couple_dead);
  m_spec->set_cd_text(cd_text);
  // end_type and chord_type come from the list indexes, matching the constructor's cast.
  m_spec->set_end(static_cast<brindlast::end_type>(cboFrom->currentIndex()));
  m_spec->set_chord(static_cast<brindlast::chord_type>(cboChord->currentIndex()));
  m_spec->set_point(radPoint->isChecked());
}

// A temporary dialog on the caller's spec; run's result is returned unchanged.
bool edit_load_concentrated(brindlast::load_concentrated& spec) {
  return TformLoadConcentratedEdit(&spec).run();
}
