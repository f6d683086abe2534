#include "vcl/qt/given_value.h"

#include <QComboBox>
#include <QLineEdit>

#include "vcl/qt/convert.h"

namespace vcl {
namespace {

constexpr const char* record_name = "vcl_given_value";

// The field's record: what was given, and whether the designer has edited
// the field since. A child of the field, so it lives as long as the field.
class given_record : public QObject {
 public:
  explicit given_record(QWidget* field) : QObject(field) { setObjectName(QString::fromLatin1(record_name)); }

  std::optional<std::string> bytes;
  std::optional<long double> number;
  bool edited = false;
};

given_record* find_record(const QWidget* field) {
  return dynamic_cast<given_record*>(
      field->findChild<QObject*>(QString::fromLatin1(record_name), Qt::FindDirectChildrenOnly));
}

// The field's record, made at its first value with the watch on the
// designer's edits that a line edit and a combo box report themselves.
given_record* record_of(QWidget* field) {
  if (given_record* record = find_record(field)) return record;
  auto* record = new given_record(field);
  const auto edited = [record] { record->edited = true; };
  if (auto* edit = qobject_cast<QLineEdit*>(field)) QObject::connect(edit, &QLineEdit::textEdited, record, edited);
  if (auto* box = qobject_cast<QComboBox*>(field)) {
    QObject::connect(box, &QComboBox::activated, record, edited);
    if (QLineEdit* edit = box->lineEdit()) QObject::connect(edit, &QLineEdit::textEdited, record, edited);
  }
  return record;
}

// The record while the field holds what it was given.
const given_record* holding(const QWidget* field) {
  const given_record* record = find_record(field);
  return record != nullptr && !record->edited ? record : nullptr;
}

}  // namespace

void give_text(QWidget* field, const std::string& bytes) {
  given_record* record = record_of(field);
  record->bytes = bytes;
  record->edited = false;
}

void give_number(QWidget* field, long double value) {
  given_record* record = record_of(field);
  record->number = value;
  record->edited = false;
}

void show_given_text(QLineEdit* edit, const std::string& bytes) {
  edit->setText(to_QString_as_given(bytes));
  // A text too long for the box shows its start, as the platform's edit
  // shows a text set in it.
  edit->setCursorPosition(0);
  give_text(edit, bytes);
}

void show_given_text(QComboBox* box, const std::string& bytes) {
  box->setEditText(to_QString_as_given(bytes));
  if (QLineEdit* edit = box->lineEdit()) edit->setCursorPosition(0);
  give_text(box, bytes);
}

void let_given_go(QWidget* field) {
  if (given_record* record = find_record(field)) record->edited = true;
}

bool holds_given(const QWidget* field) {
  const given_record* record = holding(field);
  return record != nullptr && (record->bytes || record->number);
}

std::optional<long double> given_number(const QWidget* field) {
  const given_record* record = holding(field);
  return record != nullptr ? record->number : std::nullopt;
}

std::string text_to_store(const QLineEdit* edit) {
  const given_record* record = holding(edit);
  return record != nullptr && record->bytes ? *record->bytes : edit->text().toStdString();
}

std::string text_to_store(const QComboBox* box) {
  const given_record* record = holding(box);
  return record != nullptr && record->bytes ? *record->bytes : box->currentText().toStdString();
}

}  // namespace vcl
