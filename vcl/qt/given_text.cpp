#include "vcl/qt/given_text.h"

#include <QByteArray>
#include <QLineEdit>
#include <QVariant>

#include "vcl/qt/convert.h"

namespace vcl {
namespace {

// The edit's own record of the bytes given and the text it showed them as.
constexpr const char* given_bytes = "vcl_given_bytes";
constexpr const char* given_shown = "vcl_given_shown";

}  // namespace

void show_given_text(QLineEdit* edit, const std::string& bytes) {
  edit->setText(to_QString_as_given(bytes));
  // A text too long for the box shows its start, as the platform's edit
  // shows a text set in it.
  edit->setCursorPosition(0);
  remember_given_text(edit, bytes);
}

void remember_given_text(QLineEdit* edit, const std::string& bytes) {
  edit->setProperty(given_bytes, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  edit->setProperty(given_shown, edit->text());
}

bool shows_given_text(const QLineEdit* edit) {
  const QVariant shown = edit->property(given_shown);
  return shown.isValid() && shown.toString() == edit->text();
}

std::string text_to_store(const QLineEdit* edit) {
  if (shows_given_text(edit)) return edit->property(given_bytes).toByteArray().toStdString();
  return edit->text().toStdString();
}

}  // namespace vcl
