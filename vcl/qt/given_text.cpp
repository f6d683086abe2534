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

std::string text_to_store(const std::string& given, const QString& given_as, const QString& shown) {
  return shown == given_as ? given : shown.toStdString();
}

std::string text_to_store(const QLineEdit* edit) {
  const QVariant given_as = edit->property(given_shown);
  // A field never filled from a file's text gives what it shows.
  if (!given_as.isValid()) return edit->text().toStdString();
  return text_to_store(edit->property(given_bytes).toByteArray().toStdString(), given_as.toString(), edit->text());
}

}  // namespace vcl
