/*
 * Keeps exactly one inner control, a combo box or a line edit, to the left of a spin button in a
 * horizontal layout, and swaps one for the other as the style or the read-only state changes.
 * attach and detach are the pair that wire and unwire an inner control: its place in the layout,
 * the event filter that routes its keys through EditKeyDown and EditKeyPress, the change
 * connections and the spin button's focus target. FItems holds the list only while the edit is
 * shown, so the items survive a trip through the simple style. Reading and bounding the value go
 * through spin_rules, as in the spin edit.
 */
#include "vex_bcb/TVexSpinCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>

#include "vcl/AnsiString.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/given_value.h"
#include "vcl/qt/key_char.h"
#include "vex_bcb/Aligned.h"
#include "vex_bcb/TVexSpinButton.h"
#include "vex_bcb/guarded.h"
#include "vex_bcb/spin_rules.h"

namespace vex_bcb {

namespace {

// The colour property is the palette's Base role, the background behind the text.
QColor base_color(const QWidget* w) { return w->palette().color(QPalette::Base); }

void set_base_color(QWidget* w, const QColor& color) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::Base, color);
  w->setPalette(palette);
}

// Writes the combo box's text without firing its change handler; an
// editable combo box keeps any text, a list-only one selects the matching
// item (none when no item matches).
void set_combo_text(QComboBox* combo, const QString& text) {
  if (combo->isEditable()) {
    // The index comes first because setCurrentIndex rewrites the edit text; setEditText then puts
    // back the exact text, also when findText gives -1.
    combo->setCurrentIndex(combo->findText(text));
    combo->setEditText(text);
  } else {
    // In a list-only box a text that matches no item leaves no item selected, so that text is not
    // kept.
    combo->setCurrentIndex(combo->findText(text));
  }
}

// Replaces the items and keeps the text (a new first item would take its
// place otherwise).
void set_combo_items(QComboBox* combo, const QStringList& items) {
  const QString text = combo->currentText();
  // Blocking signals keeps clear and addItems from announcing index and text changes while the
  // list is rebuilt.
  const QSignalBlocker blocker(combo);
  combo->clear();
  combo->addItems(items);
  set_combo_text(combo, text);
}

QStringList combo_items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

}  // namespace

TVexSpinCombo::TVexSpinCombo(QWidget* parent) : QFrame(parent), FButton(new TVexSpinButton(this)) {
  setFrameShape(QFrame::NoFrame);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(FButton);
  // The fixed width, with the stretch of 1 that attach gives the inner control, sends all extra
  // width to the inner control.
  FButton->setFixedWidth(15);
  FButton->setVisible(true);
  FButton->OnUpClick = [this](TVexSpinButton* sender) { UpClick(sender); };
  FButton->OnDownClick = [this](TVexSpinButton* sender) { DownClick(sender); };
  FComboBox = new_combo_box();
  attach(FComboBox);
  resize(width(), FComboBox->sizeHint().height());
  // With the default bounds of 0 and neither one enforced, the text starts as "0".
  SetValue(0);
  setMinimumHeight(19);
}

TVexSpinCombo::~TVexSpinCombo() = default;

QComboBox* TVexSpinCombo::new_combo_box() {
  auto* combo = new TAlignedComboBox(this);
  // Editable is the csDropDown style, the starting one.
  combo->setEditable(true);
  // The program decides what the list holds; typing neither adds items nor
  // completes from them.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  return combo;
}

void TVexSpinCombo::attach(QWidget* inner) {
  // Index 0 puts the inner control left of the spin button, which is the layout's only other item.
  static_cast<QHBoxLayout*>(layout())->insertWidget(0, inner, 1);
  inner->setVisible(true);
  // The filter sees the inner control's key presses before the control does, and a true answer
  // from eventFilter swallows them.
  inner->installEventFilter(this);
  if (inner == FEdit) {
    connect(FEdit, &QLineEdit::textEdited, this, [this] { UserEdit(); });
    connect(FEdit, &QLineEdit::textChanged, this, guarded_slot([this] { EditChange(); }));
  } else {
    // activated fires for the user's choice only, not for the program's changes, so OnChange
    // follows the user here.
    connect(FComboBox, &QComboBox::activated, this, [this] { UserEdit(); });
    connect(FComboBox, &QComboBox::activated, this, guarded_slot([this] { EditChange(); }));
    watch_combo_edit();
  }
  FButton->SetFocusControl(inner);
}

void TVexSpinCombo::watch_combo_edit() {
  // A list-only combo box has no line edit, so then nothing is connected.
  if (QLineEdit* edit = FComboBox->lineEdit()) {
    // All earlier textEdited connections to this panel go first, so calling again after each
    // change of style does not double the handlers.
    disconnect(edit, &QLineEdit::textEdited, this, nullptr);
    connect(edit, &QLineEdit::textEdited, this, [this] { UserEdit(); });
    connect(edit, &QLineEdit::textEdited, this, guarded_slot([this] { EditChange(); }));
  }
}

void TVexSpinCombo::detach(QWidget* inner) {
  inner->removeEventFilter(this);
  inner->disconnect(this);
  // Children are included because the combo box's line edit was connected too; after this nothing
  // reaches the panel from the control waiting for deletion.
  for (QObject* child : inner->children()) child->disconnect(this);
  layout()->removeWidget(inner);
  // Later, not now: the control may be the one whose handler is running.
  inner->hide();
  inner->deleteLater();
}

TColor TVexSpinCombo::GetColor() const {
  return vcl::to_TColor(base_color(FComboBox ? static_cast<QWidget*>(FComboBox) : FEdit));
}

void TVexSpinCombo::SetColor(TColor color) {
  set_base_color(FComboBox ? static_cast<QWidget*>(FComboBox) : FEdit, vcl::to_QColor(color));
}

QStringList TVexSpinCombo::GetItems() const {
  // While the combo box exists its own items are the list; FItems serves only the simple style.
  if (FComboBox) return combo_items(FComboBox);
  return FItems ? *FItems : QStringList();
}

void TVexSpinCombo::SetItems(const QStringList& items) {
  if (FComboBox) {
    set_combo_items(FComboBox, items);
  } else {
    if (!FItems) FItems = std::make_unique<QStringList>();
    *FItems = items;
  }
}

QString TVexSpinCombo::GetText() const { return FComboBox ? FComboBox->currentText() : FEdit->text(); }

void TVexSpinCombo::SetText(const QString& text) {
  if (FComboBox)
    set_combo_text(FComboBox, text);
  else
    FEdit->setText(text);
}

// ToIntDef falls back to MinValue: "abc" with MinValue 5 gives 5.
int TVexSpinCombo::GetValue() const { return vcl::to_AnsiString(GetText()).ToIntDef(FMinValue); }

std::optional<int> TVexSpinCombo::HeldValue() const {
  return spin_rules::held_value(GetText(), FMinValue, FMaxValue, FMinValueEnforced, FMaxValueEnforced);
}

void TVexSpinCombo::SetValue(int value) { SetText(QString::number(CheckValue(value))); }

int TVexSpinCombo::CheckValue(int value) const {
  return spin_rules::check_value(value, FMinValue, FMaxValue, FMinValueEnforced, FMaxValueEnforced);
}

void TVexSpinCombo::UpClick(QObject*) {
  if (GetReadOnly()) {
    vcl::beep();
    return;
  }
  // Let go first: the change handler that the new value fires sees the
  // user's value.
  UserEdit();
  // The step starts from spin_rules::step_base of the text and GetValue; SetValue then bounds the
  // result on the enforced sides.
  SetValue(spin_rules::stepped(spin_rules::step_base(GetText(), GetValue()), FIncrement));
}

void TVexSpinCombo::DownClick(QObject*) {
  if (GetReadOnly()) {
    vcl::beep();
    return;
  }
  UserEdit();
  // Negating in long long avoids an int overflow when FIncrement is INT_MIN.
  SetValue(spin_rules::stepped(spin_rules::step_base(GetText(), GetValue()), -static_cast<long long>(FIncrement)));
}

TComboBoxStyle TVexSpinCombo::GetStyle() const {
  // No combo box means the edit is shown, which is the simple style.
  if (!FComboBox) return csSimple;
  return FComboBox->isEditable() ? csDropDown : csDropDownList;
}

void TVexSpinCombo::SetStyle(TComboBoxStyle style) {
  // Read before anything changes, because the swap builds a new inner control; the value is put
  // back at the end.
  const bool read_only = GetReadOnly();
  if (GetStyle() == style) return;
  if (style == csSimple) {
    auto* edit = new TAlignedEdit(this);
    // The items are copied out before the combo box is detached and deleted; GetItems reads FItems
    // from then on.
    FItems = std::make_unique<QStringList>(combo_items(FComboBox));
    edit->setText(FComboBox->currentText());
    set_base_color(edit, base_color(FComboBox));
    // Clearing the field first stops the panel from treating the detached combo box as its inner
    // control.
    QComboBox* combo = std::exchange(FComboBox, nullptr);
    detach(combo);
    FEdit = edit;
    attach(FEdit);
  } else {
    if (!FComboBox) {
      QComboBox* combo = new_combo_box();
      set_base_color(combo, base_color(FEdit));
      combo->setEditText(FEdit->text());
      QLineEdit* edit = std::exchange(FEdit, nullptr);
      detach(edit);
      FComboBox = combo;
      // With no kept items the new combo box starts with an empty list.
      if (FItems && !FItems->isEmpty()) {
        set_combo_items(FComboBox, *FItems);
        FItems.reset();
      }
      attach(FComboBox);
    }
    // The text is read before the editable state changes and written back under a blocker, since
    // the switch can replace or drop it.
    const QString text = FComboBox->currentText();
    {
      const QSignalBlocker blocker(FComboBox);
      FComboBox->setEditable(style != csDropDownList);
      set_combo_text(FComboBox, text);
    }
    // Switching editable creates or removes the combo box's line edit, so the connection is made
    // again.
    watch_combo_edit();
  }
  // Example: a read-only edit given csDropDown gets its combo box, then SetReadOnly(true) finds
  // false, switches back to csSimple and makes the new edit read-only.
  SetReadOnly(read_only);
}

// Only the edit can be read-only; a combo style always answers false.
bool TVexSpinCombo::GetReadOnly() const { return !FComboBox && FEdit && FEdit->isReadOnly(); }

void TVexSpinCombo::SetReadOnly(bool read_only) {
  if (read_only == GetReadOnly()) return;
  // Read-only first turns a combo style into the simple style, so FEdit exists for the next line.
  if (FComboBox) SetStyle(csSimple);
  if (FEdit) FEdit->setReadOnly(read_only);
}

bool TVexSpinCombo::dropped_down() const {
  return FComboBox && FComboBox->view() && FComboBox->view()->isVisible();
}

bool TVexSpinCombo::IsValidChar(int key) const {
  // While the list is open every character goes to it.
  if (dropped_down()) return true;
  // When the combo box is disabled, characters that spin_rules::types_text marks are refused.
  const bool typing_off = FComboBox && !FComboBox->isEnabled();
  return spin_rules::number_char(key) && (!typing_off || !spin_rules::types_text(key));
}

void TVexSpinCombo::EditKeyDown(int& key, Qt::KeyboardModifiers shift) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter is swallowed unless the list is open, where it picks the item.
      if (!dropped_down()) key = 0;
      break;
    case Qt::Key_Up:
      // Alt with Up or Down is left to the combo box and its list.
      if (!(shift & Qt::AltModifier) && !dropped_down()) {
        UpClick(this);
        key = 0;
      }
      break;
    case Qt::Key_Down:
      if (!(shift & Qt::AltModifier) && !dropped_down()) {
        DownClick(this);
        key = 0;
      }
      break;
    default: break;
  }
}

void TVexSpinCombo::EditKeyPress(int& key) {
  if (!IsValidChar(key)) {
    key = 0;
    vcl::beep();
  }
}

void TVexSpinCombo::UserEdit() { vcl::let_given_go(this); }

void TVexSpinCombo::EditChange() {
  if (OnChange) OnChange(this);
}

bool TVexSpinCombo::eventFilter(QObject* watched, QEvent* event) {
  const bool inner = watched == FEdit || watched == FComboBox;
  // Other objects' events and non-key events take the default path.
  if (!inner || event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  const auto* key_event = static_cast<QKeyEvent*>(event);
  bool swallowed = false;
  guarded([&] {
    int key = key_event->key();
    EditKeyDown(key, key_event->modifiers());
    if (key == 0) {
      swallowed = true;
      return;
    }
    // Only keys that give a character reach EditKeyPress; a refused character comes back as 0 and
    // is swallowed.
    if (int c = vcl::key_char(*key_event); c != 0) {
      EditKeyPress(c);
      swallowed = c == 0;
    }
  });
  return swallowed;
}

}  // namespace vex_bcb
