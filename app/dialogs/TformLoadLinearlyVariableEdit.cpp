/*
 * Edits a linearly variable load through continuous_load_dialog, which supplies the From and To
 * positions, end, chord and unit; this file adds live and dead intensities in From and To columns.
 * The constructor fills the positions, magnitudes and choices from the spec. OK reads both
 * positions and all four magnitudes before write_positions and the setters run, so a read that
 * throws leaves the spec unwritten.
 */
#include "app/dialogs/TformLoadLinearlyVariableEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "joist/load_linearly_variable.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/guarded.h"

TformLoadLinearlyVariableEdit::TformLoadLinearlyVariableEdit(brindlast::load_linearly_variable* spec)
    : continuous_load_dialog("formLoadLinearlyVariableEdit",
                             QStringLiteral("Linearly Variable Load Properties")),
      m_spec(spec) {
  Label2 = make_label("Label2", QStringLiteral("Live Load (lbs/sq ft.)"));
  Label5 = make_label("Label5", QStringLiteral("From:"));
  editFromLiveMagnitude = make_edit("editFromLiveMagnitude");
  Label6 = make_label("Label6", QStringLiteral("To:"));
  editToLiveMagnitude = make_edit("editToLiveMagnitude");
  Label7 = make_label("Label7", QStringLiteral("Dead Load (lbs/sq ft.)"));
  Label8 = make_label("Label8", QStringLiteral("From:"));
  editFromDeadMagnitude = make_edit("editFromDeadMagnitude");
  Label9 = make_label("Label9", QStringLiteral("To:"));
  editToDeadMagnitude = make_edit("editToDeadMagnitude");

  m_rows->addWidget(Label2);
  m_rows->addWidget(make_row({Label5, editFromLiveMagnitude, Label6, editToLiveMagnitude}));
  m_rows->addWidget(Label7);
  m_rows->addWidget(make_row({Label8, editFromDeadMagnitude, Label9, editToDeadMagnitude}));
  m_rows->addStretch();
  m_inputs->setMinimumSize(263, 240);
  add_buttons(AlignedButton2, "AlignedButton2", AlignedButton1, "AlignedButton1",
              [this] { AlignedButton2Click(); });

  // Positions are filled with the OK button passed along, as in the uniform dialog.
  fill_positions(*m_spec, AlignedButton2);
  show_magnitude(editFromLiveMagnitude, m_spec->start_live_magnitude());
  show_magnitude(editToLiveMagnitude, m_spec->end_live_magnitude());
  show_magnitude(editFromDeadMagnitude, m_spec->start_dead_magnitude());
  show_magnitude(editToDeadMagnitude, m_spec->end_dead_magnitude());
  // The spec's per-linear-foot flag goes in here and comes back from radPlf on OK.
  fill_choices(*m_spec, m_spec->pounds_per_linear_foot());
}

void TformLoadLinearlyVariableEdit::AlignedButton2Click() {
  const std::string from = vcl::text_to_store(editFrom);
  const std::string to = vcl::text_to_store(editTo);
  // A box the designer has not edited gives the spec's own number back.
  const auto read = [](QLineEdit* box, const char* field) { return box_magnitude(box, field); };
  // The From boxes feed the start_ setters and the To boxes feed the end_ setters.
  const long double start_live = read(editFromLiveMagnitude, "Live Load From");
  const long double end_live = read(editToLiveMagnitude, "Live Load To");
  const long double start_dead = read(editFromDeadMagnitude, "Dead Load From");
  const long double end_dead = read(editToDeadMagnitude, "Dead Load To");
  // Positions go in before the magnitudes, with every read already done.
  write_positions(*m_spec, from, to);
  m_spec->set_start_live_magnitude(start_live);
  m_spec->set_end_live_magnitude(end_live);
  m_spec->set_start_dead_magnitude(start_dead);
  m_spec->set_end_dead_magnitude(end_dead);
  // Only radPlf is read for the unit.
  m_spec->set_pounds_per_linear_foot(radPlf->isChecked());
}

bool edit_load_linearly_variable(brindlast::load_linearly_variable& spec) {
  // A temporary dialog on the caller's spec; run's result is returned unchanged.
  return TformLoadLinearlyVariableEdit(&spec).run();
}
