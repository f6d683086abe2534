#ifndef VEX_BCB_TVEXSPINCOMBO_H
#define VEX_BCB_TVEXSPINCOMBO_H

// An integer entry that can offer a list of suggested values: a borderless
// panel with a spin button at its right edge and, filling the rest, a combo
// box, or in the simple style an edit. Style decides which inner control
// exists; a change of style carries the text, the colour and the items
// across. ReadOnly belongs to the simple style: a read-only spin combo
// always shows the edit. Value, Increment and the bounds work as in the
// spin edit. OnChange fires whenever the inner control reports a change
// (the edit for every change of its text, the combo box for the user's
// typing and choosing only). The user's typing, choosing (the wheel over
// the list too) and arrows are the edit of a value that a file gave to the
// spin combo (vcl/qt/given_value.h).

#include <QFrame>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "vcl/Controls.h"
#include "vcl/Graphics.h"

class QComboBox;
class QLineEdit;

namespace vex_bcb {

class TVexSpinButton;

class TVexSpinCombo : public QFrame {
  Q_OBJECT

 public:
  explicit TVexSpinCombo(QWidget* parent = nullptr);
  ~TVexSpinCombo() override;

  std::function<void(TVexSpinCombo* sender)> OnChange;

  TColor GetColor() const;
  void SetColor(TColor color);
  // The combo box's items, or the items kept while the edit is shown.
  QStringList GetItems() const;
  void SetItems(const QStringList& items);
  int Increment() const { return FIncrement; }
  void SetIncrement(int value) { FIncrement = value; }
  int MaxValue() const { return FMaxValue; }
  void SetMaxValue(int value) { FMaxValue = value; }
  bool MaxValueEnforced() const { return FMaxValueEnforced; }
  void SetMaxValueEnforced(bool enforced) { FMaxValueEnforced = enforced; }
  int MinValue() const { return FMinValue; }
  void SetMinValue(int value) { FMinValue = value; }
  bool MinValueEnforced() const { return FMinValueEnforced; }
  void SetMinValueEnforced(bool enforced) { FMinValueEnforced = enforced; }
  // The inner text as an integer; MinValue when it is not one. What the
  // arrows step from.
  int GetValue() const;
  // The value the inner text gives the spin combo, as the spin edit's
  // HeldValue: nullopt for a text it cannot hold.
  std::optional<int> HeldValue() const;
  void SetValue(int value);
  int CheckValue(int value) const;
  bool GetReadOnly() const;
  // True turns any style into the simple style with a read-only edit.
  void SetReadOnly(bool read_only);
  TComboBoxStyle GetStyle() const;
  void SetStyle(TComboBoxStyle style);

  QString GetText() const;
  void SetText(const QString& text);
  // One step up or down; when read-only a beep and nothing else.
  void UpClick(QObject* sender);
  void DownClick(QObject* sender);
  bool IsValidChar(int key) const;

  TVexSpinButton* Button() const { return FButton; }
  // The inner control: exactly one of the two is set.
  QComboBox* ComboBox() const { return FComboBox; }
  QLineEdit* Edit() const { return FEdit; }

 protected:
  // The key handling of the inner control.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox* new_combo_box();
  // Puts the inner control in place: fills the panel left of the arrows,
  // visible, with the key and change handlers; the arrows focus it.
  void attach(QWidget* inner);
  // Takes the inner control out and lets it go.
  void detach(QWidget* inner);
  // The change handler on the combo box's edit, which a change of its
  // editable state replaces.
  void watch_combo_edit();
  bool dropped_down() const;
  void EditKeyDown(int& key, Qt::KeyboardModifiers shift);
  void EditKeyPress(int& key);
  void EditChange();
  // The user's edit: a value given to the spin combo is let go.
  void UserEdit();

  TVexSpinButton* FButton;
  QLineEdit* FEdit = nullptr;
  QComboBox* FComboBox = nullptr;
  std::unique_ptr<QStringList> FItems;
  int FIncrement = 1;
  bool FMaxValueEnforced = false;
  bool FMinValueEnforced = false;
  int FMinValue = 0;
  int FMaxValue = 0;
};

}  // namespace vex_bcb

#endif
