/*
 * Makes the standard controls of the spec dialogs, each given its object name, and the horizontal
 * rows that place them. on_user_edit ties an editable combo box's user edits to a handler.
 */
#include "app/dialogs/dialog_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "vcl/qt/given_value.h"
#include "vcl/qt/single_line.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/guarded.h"

namespace {

// Returns the control with its own type, so callers keep the concrete pointer after naming it.
template <class Control>
Control* named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

}  // namespace

QLabel* make_label(const char* name, const QString& caption) { return named(new QLabel(caption), name); }

QLineEdit* make_edit(const char* name) {
  auto* edit = named(new QLineEdit, name);
  vcl::keep_single_line(edit);
  return edit;
}

vex_bcb::TVexLengthEdit* make_length_edit(const char* name) {
  auto* edit = named(new vex_bcb::TVexLengthEdit, name);
  // Starts at "0" so a new edit holds a readable length before any spec fills it.
  edit->setText(QStringLiteral("0"));
  return edit;
}

QComboBox* make_list(const char* name, const QStringList& items, int index) {
  auto* box = named(new QComboBox, name);
  box->addItems(items);
  box->setCurrentIndex(index);
  return box;
}

QStringList end_items() { return {QStringLiteral("From Left"), QStringLiteral("From Right")}; }

QStringList chord_items() { return {QStringLiteral("Bottom Chord"), QStringLiteral("Top Chord")}; }

QComboBox* make_bearing_box(const char* name) {
  auto* box = named(new QComboBox, name);
  box->setEditable(true);
  // NoInsert keeps typed bearings from being added to the list.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->addItems(
      {QStringLiteral("1.75\""), QStringLiteral("3.5\""), QStringLiteral("5.5\""), QStringLiteral("7.25\"")});
  box->setEditText(QStringLiteral("1.75\""));
  vcl::keep_single_line(box);
  return box;
}

QCheckBox* make_check(const char* name, const QString& caption) {
  return named(new QCheckBox(caption), name);
}

QRadioButton* make_radio(const char* name, const QString& caption) {
  return named(new QRadioButton(caption), name);
}

vex_bcb::TAlignedButton* make_button(const char* name, const QString& caption) {
  auto* button = named(new vex_bcb::TAlignedButton(caption, nullptr), name);
  // Enter stays with OK, wherever the focus is.
  button->setAutoDefault(false);
  return button;
}

void on_user_edit(QComboBox* box, std::function<void()> handler) {
  // The designer's edit lets a value given to the box go before the handler
  // runs, so that the handler reads what the box now shows.
  const auto edited = [box, handler = std::move(handler)] {
    vcl::let_given_go(box);
    handler();
  };
  // activated fires only for the designer's pick and textEdited only for typing, never for
  // setEditText, so program changes skip the handler.
  QObject::connect(box, &QComboBox::activated, box, vex_bcb::guarded_slot(edited));
  // lineEdit() exists only for an editable box, so box must be made editable first.
  QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, vex_bcb::guarded_slot(edited));
}

QWidget* make_row(std::initializer_list<QWidget*> controls) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  // Zero margins let rows nest inside the dialog's layout without extra padding.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(5);
  for (QWidget* control : controls) {
    if (control == nullptr)
      layout->addStretch();
    else
      layout->addWidget(control);
  }
  return row;
}

QWidget* labelled(QWidget* label, QWidget* control, int label_width) {
  label->setMinimumWidth(label_width);
  auto* row = make_row({label, control});
  // Index 1 is the control, which takes all spare width; the cast holds because make_row always
  // lays its row out with a QHBoxLayout.
  static_cast<QHBoxLayout*>(row->layout())->setStretch(1, 1);
  return row;
}
