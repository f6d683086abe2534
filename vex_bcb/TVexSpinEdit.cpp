/*
 * Puts a spin button inside the edit's right edge, keeps it there on each resize and keeps the
 * text clear of it with a right margin. keyPressEvent runs in a fixed order: Enter is dropped, the
 * arrow keys step, then OnKeyDown, the character filter and OnKeyPress may each swallow the key
 * before QLineEdit sees it. Bounds apply through spin_rules when SetValue writes and when the
 * focus leaves, except while a value given to the edit is held.
 */
#include "vex_bcb/TVexSpinEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

#include "vcl/AnsiString.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/given_value.h"
#include "vcl/qt/key_char.h"
#include "vex_bcb/TVexSpinButton.h"
#include "vex_bcb/spin_rules.h"

namespace vex_bcb {

TVexSpinEdit::TVexSpinEdit(QWidget* parent) : QLineEdit(parent), FButton(new TVexSpinButton(this)) {
  // resizeEvent later stretches the button to the edit's inner height.
  FButton->resize(15, 17);
  FButton->setVisible(true);
  // A press on the arrows gives the focus to the edit itself.
  FButton->SetFocusControl(this);
  FButton->OnUpClick = [this](TVexSpinButton* sender) { UpClick(sender); };
  FButton->OnDownClick = [this](TVexSpinButton* sender) { DownClick(sender); };
  // The text is set directly, not through CheckValue; the bounds act on the first write or focus
  // loss.
  setText(QStringLiteral("0"));
  setMinimumHeight(GetMinHeight());
  SetEditRect();
}

TVexSpinEdit::~TVexSpinEdit() = default;

int TVexSpinEdit::GetValue() const { return vcl::to_AnsiString(text()).ToIntDef(FMinValue); }

std::optional<int> TVexSpinEdit::HeldValue() const {
  return spin_rules::held_value(text(), FMinValue, FMaxValue, FMinValueEnforced, FMaxValueEnforced);
}

void TVexSpinEdit::SetValue(int value) { setText(QString::number(CheckValue(value))); }

int TVexSpinEdit::CheckValue(int value) const {
  return spin_rules::check_value(value, FMinValue, FMaxValue, FMinValueEnforced, FMaxValueEnforced);
}

void TVexSpinEdit::UpClick(QObject*) {
  if (isReadOnly()) {
    vcl::beep();
    return;
  }
  // Let go first: the change handler that the new value fires sees the
  // user's value.
  vcl::let_given_go(this);
  SetValue(spin_rules::stepped(spin_rules::step_base(text(), GetValue()), FIncrement));
}

void TVexSpinEdit::DownClick(QObject*) {
  if (isReadOnly()) {
    vcl::beep();
    return;
  }
  vcl::let_given_go(this);
  SetValue(spin_rules::stepped(spin_rules::step_base(text(), GetValue()), -static_cast<long long>(FIncrement)));
}

bool TVexSpinEdit::IsValidChar(int key) const {
  return spin_rules::number_char(key) && (FEditorEnabled || !spin_rules::types_text(key));
}

// The qualified call reads QLineEdit's own hint, so a subclass's sizeHint does not move the floor.
int TVexSpinEdit::GetMinHeight() const { return QLineEdit::sizeHint().height(); }

void TVexSpinEdit::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return;  // swallowed, OnKeyDown not fired
  // The step comes before OnKeyDown, so the handler sees the new value and a key set to 0 there
  // cannot undo it.
  if (key == Qt::Key_Up)
    UpClick(this);
  else if (key == Qt::Key_Down)
    DownClick(this);
  if (OnKeyDown) {
    OnKeyDown(this, key, event->modifiers());
    if (key == 0) return;
  }
  // key_char gives 0 for keys with no character, which skip the filter and OnKeyPress.
  if (int c = vcl::key_char(*event); c != 0) {
    if (!IsValidChar(c)) {
      vcl::beep();
      return;
    }
    if (OnKeyPress) {
      OnKeyPress(this, c);
      if (c == 0) return;
    }
  }
  // Cut and paste shortcuts are dropped while may_edit is false; copying still reaches QLineEdit.
  if ((event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)) && !may_edit()) return;
  if (key == Qt::Key_Up || key == Qt::Key_Down) return;  // stepped; nothing further to do
  QLineEdit::keyPressEvent(event);
}

void TVexSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The standard menu's actions are found by object name, matching the shortcut check in
  // keyPressEvent.
  if (!may_edit())
    for (QAction* action : menu->actions())
      if (action->objectName() == QLatin1String("edit-cut") || action->objectName() == QLatin1String("edit-paste"))
        action->setEnabled(false);
  // popup returns at once, so the menu frees itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TVexSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  if (height() < GetMinHeight()) {
    // Undoing the shrink fires another resizeEvent, which lays the button out.
    resize(width(), GetMinHeight());
    return;
  }
  // The arrows sit inside the edit's frame at its right edge.
  const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
  // Example: a 2-pixel frame in a 100 by 25 edit puts the 15-wide button at x 83, y 2, with height
  // 21.
  FButton->SetBounds(width() - FButton->width() - frame, frame, FButton->width(), height() - 2 * frame);
  SetEditRect();
}

// The two pixels beyond the button's width keep the text from touching the arrows.
void TVexSpinEdit::SetEditRect() { setTextMargins(0, 0, FButton->width() + 2, 0); }

void TVexSpinEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A left click places the cursor, which selecting everything would undo.
  if (FAutoSelect && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) selectAll();
}

void TVexSpinEdit::focusOutEvent(QFocusEvent* event) {
  // A value that a file gave stays as it shows until the user edits it.
  const int value = GetValue();
  // Only an unheld value outside the enforced bounds is rewritten: "150" with MaxValue 100
  // enforced becomes "100".
  if (CheckValue(value) != value && !vcl::holds_given(this)) SetValue(value);
  QLineEdit::focusOutEvent(event);
}

void TVexSpinEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // The size hint depends on font and style, so the floor follows them.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
    setMinimumHeight(GetMinHeight());
}

}  // namespace vex_bcb
