/*
 * Shows one member's in-span results, in a floating window, at the first result point past the
 * mouse pointer. The main window calls SetMember when the pointer is over a member with results,
 * and ClearResults with a reason when there are none. The two share lblNote: SetMember hides it
 * and ClearResults shows it with the reason. fit_to_font sets the content's least size, from the
 * constructor and again on each font change. m_place keeps the window's place from one hide to the
 * next show.
 */
#include "app/forms/frmFloatResultsMember.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "analysis/structure_member.h"
#include "app/forms/fixed_text.h"
#include "app/forms/float_window.h"
#include "vcl/qt/text_fit.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/guarded.h"

// The window has no Qt parent, and the owner goes only to make_float_window, so the main window's
// destructor deletes it itself.
TformFloatResultsMember::TformFloatResultsMember(QWidget* owner) : QWidget(nullptr) {
  setObjectName(QStringLiteral("formFloatResultsMember"));
  make_float_window(this, owner, QStringLiteral("Results [Member]"));

  GroupPanel1 = new vex_bcb::TGroupPanel;
  GroupPanel1->setObjectName(QStringLiteral("GroupPanel1"));
  GroupPanel1->SetBorderWidth(5);
  auto* rows = new QVBoxLayout(GroupPanel1);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  editResultMember = add_value_row(rows, QStringLiteral("Member"), "editResultMember");
  editResultLocalX = add_value_row(rows, QStringLiteral("Local X [in]"), "editResultLocalX");
  editAxialLoad = add_value_row(rows, QStringLiteral("P  (Axial Load) [lbs]"), "editAxialLoad");
  editShear = add_value_row(rows, QStringLiteral("V  (Shear) [lbs]"), "editShear");
  editMoment = add_value_row(rows, QStringLiteral("M  (Moment) [ft*lbs]"), "editMoment");
  editDY = add_value_row(rows, QStringLiteral("dY [in]"), "editDY");
  editCSI = add_value_row(rows, QStringLiteral("CSI  (Combined Stress Index) [ratio]"), "editCSI");
  rows->addStretch();
  // Runs before the window's layout is made, so the panel's least size is set when resize(0, 0)
  // below shrinks the window.
  fit_to_font();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  lblNote = add_note(layout);
  layout->addWidget(GroupPanel1);
  // Asks for zero size, which leaves the window at the least size its layout allows.
  resize(0, 0);
}

void TformFloatResultsMember::SetMember(const structure::member& member, double fraction) {
  lblNote->hide();
  editResultMember->setText(QString::number(member.index()));
  // Example: a member 48 in long with the pointer at fraction 0.25 gives position 12. The loop
  // then stops at the first point whose local X exceeds 12, so a point at exactly 12 is passed
  // over.
  const double position = member.length() * fraction;
  // The first result point beyond the pointer, not the nearest one.
  auto point = member.in_spans_begin();
  while (point != member.in_spans_end() && point->local_x() <= position) ++point;
  const std::string category = member.category();
  // End-section and OSB members show only the pointer's position; each value field is set to a
  // single space.
  if (category == "endsection" || category == "osb") {
    editResultLocalX->setText(fixed_text(position, 4));
    for (QLineEdit* edit : {editAxialLoad, editShear, editMoment, editDY, editCSI})
      edit->setText(QStringLiteral(" "));
    return;
  }
  // Past the last result point only Local X is written, with the pointer's own position.
  if (point == member.in_spans_end()) {
    editResultLocalX->setText(fixed_text(position, 4));
    return;
  }
  // Here Local X is the result point's, not the pointer's, so it can lie to the right of the
  // mouse.
  editResultLocalX->setText(fixed_text(point->local_x(), 4));
  editAxialLoad->setText(fixed_text(point->axial_load(), 4));
  editShear->setText(fixed_text(point->shear(), 4));
  // The model's inch-pounds shown as foot-pounds.
  editMoment->setText(fixed_text(point->moment() / 12.0, 4));
  editDY->setText(fixed_text(point->dy(), 4));
  editCSI->setText(fixed_text(point->csi(), 4));
}

void TformFloatResultsMember::ClearResults(const QString& why, int index) {
  for (QLineEdit* edit : {editResultMember, editResultLocalX, editAxialLoad, editShear, editMoment, editDY, editCSI})
    edit->clear();
  // A negative index, the default -1, leaves the Member field empty.
  if (index >= 0) editResultMember->setText(QString::number(index));
  lblNote->setText(why);
  lblNote->show();
}

void TformFloatResultsMember::fit_to_font() {
  // Every caption shows whole in the font in use.
  vcl::set_minimum_size_for_content(*GroupPanel1, QSize(180, 255));
}

// Reached from closeEvent only when the user closes the window.
void TformFloatResultsMember::FormClose(QObject*) { flip_output_option(false); }

void TformFloatResultsMember::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) fit_to_font();
}

void TformFloatResultsMember::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_place.shown(*this);
}

void TformFloatResultsMember::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_place.hidden(*this);
}

void TformFloatResultsMember::closeEvent(QCloseEvent* event) {
  // A close the program makes skips FormClose. The event is accepted either way, so the window
  // closes in both cases.
  if (closed_by_user(event)) vex_bcb::guarded([&] { FormClose(this); });
  event->accept();
}
