#include "vcl/qt/single_line.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace vcl {
namespace {

// Accepts every text, after replacing its line breaks; the box keeps the
// cursor where the replaced text puts it.
class single_line_validator : public QValidator {
 public:
  explicit single_line_validator(QObject* parent) : QValidator(parent) {}

  State validate(QString& input, int& pos) const override {
    if (!input.contains(QLatin1Char('\r')) && !input.contains(QLatin1Char('\n'))) return Acceptable;
    // A CR LF pair before the cursor becomes one character: the cursor
    // moves back by one for each.
    const int pairs_before = input.left(pos).count(QStringLiteral("\r\n"));
    input = single_line(input);
    pos -= pairs_before;
    return Acceptable;
  }

  void fixup(QString& input) const override { input = single_line(input); }
};

}  // namespace

QString single_line(const QString& text) {
  QString line = text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line;
}

void keep_single_line(QLineEdit* edit) {
  edit->setValidator(new single_line_validator(edit));
  const QString text = edit->text();
  if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) edit->setText(single_line(text));
}

void keep_single_line(QComboBox* box) {
  if (QLineEdit* edit = box->lineEdit()) keep_single_line(edit);
}

}  // namespace vcl
