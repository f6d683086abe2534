#include "vcl/qt/single_line.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <algorithm>

namespace vcl {
namespace {

// Accepts every text, after replacing its line breaks; the box keeps the
// cursor where the replaced text puts it. With a typed limit, what the user
// types, pastes or drops goes in only as far as the text stays within the
// limit, as the platform's edit limit has it: a text the program sets is
// kept whole, and so is the part of a longer text that the user leaves.
class single_line_validator : public QValidator {
 public:
  single_line_validator(QLineEdit* edit, int typed_limit)
      : QValidator(edit), m_edit(edit), m_typed_limit(typed_limit), m_before(edit->text()) {
    if (m_typed_limit > 0)
      connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_before = text; });
  }

  State validate(QString& input, int& pos) const override {
    if (input.contains(QLatin1Char('\r')) || input.contains(QLatin1Char('\n'))) {
      // A CR LF pair before the cursor becomes one character: the cursor
      // moves back by one for each.
      const int pairs_before = input.left(pos).count(QStringLiteral("\r\n"));
      input = single_line(input);
      pos -= pairs_before;
    }
    return limit_typing(input, pos);
  }

  void fixup(QString& input) const override { input = single_line(input); }

 private:
  // The line edit counts a change as the user's while it has something to
  // undo: the text the program sets (setText) clears that.
  bool typed() const { return m_edit->isModified(); }

  State limit_typing(QString& input, int& pos) const {
    if (m_typed_limit <= 0 || input.size() <= m_typed_limit || !typed()) return Acceptable;
    // What the change kept of the text before: the part after the cursor
    // (the text after what was typed) and the common start before it.
    const QString& before = m_before;
    qsizetype tail = input.size() - pos;
    if (tail < 0 || tail > before.size() || before.right(tail) != input.right(tail)) tail = 0;
    qsizetype head = 0;
    const qsizetype most_head = std::min<qsizetype>(pos, before.size() - tail);
    while (head < most_head && before[head] == input[head]) ++head;
    const qsizetype inserted = input.size() - head - tail;
    const qsizetype room = std::max<qsizetype>(0, m_typed_limit - (head + tail));
    if (inserted <= room) return Acceptable;
    const QString limited = input.left(head) + input.mid(head, room) + input.right(tail);
    // Nothing of it goes in: the keystroke is refused, and what could be
    // undone before still can.
    if (limited == before) return Invalid;
    input = limited;
    pos = static_cast<int>(head + room);
    return Acceptable;
  }

  QLineEdit* m_edit;
  int m_typed_limit;
  QString m_before;
};

}  // namespace

QString single_line(const QString& text) {
  QString line = text;
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line;
}

void keep_single_line(QLineEdit* edit, int typed_limit) {
  edit->setValidator(new single_line_validator(edit, typed_limit));
  const QString text = edit->text();
  if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) edit->setText(single_line(text));
}

void keep_single_line(QComboBox* box) {
  if (QLineEdit* edit = box->lineEdit()) keep_single_line(edit);
}

}  // namespace vcl
