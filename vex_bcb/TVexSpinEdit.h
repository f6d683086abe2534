#ifndef VEX_BCB_TVEXSPINEDIT_H
#define VEX_BCB_TVEXSPINEDIT_H

// A one-line edit holding an integer Value in its text, with a spin button
// inside its right edge. The arrows and the Up and Down keys step the value
// by Increment; MinValue and MaxValue bound it only on the sides whose
// enforced flag is set, when a value is written and when the focus leaves
// the edit. Typing is limited to digits, signs, the decimal point and
// control characters (refused keys beep); EditorEnabled false stops typing,
// cutting and pasting while the arrows still work. Enter is swallowed.
// textChanged is the change event (it fires for the program's writes too).
// The arrows are the user's edit of a value that a file gave
// (vcl/qt/given_value.h), as typing is; such a value stands, also outside
// the bounds, while the user leaves the edit alone, and the arrows step
// from it into the bounds.

#include <QLineEdit>
#include <functional>
#include <optional>

namespace vex_bcb {

class TVexSpinButton;

class TVexSpinEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TVexSpinEdit(QWidget* parent = nullptr);
  ~TVexSpinEdit() override;

  int MinValue() const { return FMinValue; }
  void SetMinValue(int value) { FMinValue = value; }
  int MaxValue() const { return FMaxValue; }
  void SetMaxValue(int value) { FMaxValue = value; }
  int Increment() const { return FIncrement; }
  void SetIncrement(int value) { FIncrement = value; }
  bool EditorEnabled() const { return FEditorEnabled; }
  void SetEditorEnabled(bool enabled) { FEditorEnabled = enabled; }
  bool MinValueEnforced() const { return FMinValueEnforced; }
  void SetMinValueEnforced(bool enforced) { FMinValueEnforced = enforced; }
  bool MaxValueEnforced() const { return FMaxValueEnforced; }
  void SetMaxValueEnforced(bool enforced) { FMaxValueEnforced = enforced; }
  // Select the whole text when the focus arrives other than by a left click.
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool auto_select) { FAutoSelect = auto_select; }

  // The text as an integer; MinValue when it is not one. What the arrows
  // step from.
  int GetValue() const;
  // The value the text gives the edit: a whole number (an optional sign
  // and digits) that an int holds, within the bounds that are enforced.
  // nullopt for any other text (a fraction, no number, a number past the
  // range): a form stores no number for it.
  std::optional<int> HeldValue() const;
  // Writes CheckValue(value) as text.
  void SetValue(int value);
  // value bounded by MaxValue when MaxValueEnforced, then by MinValue when
  // MinValueEnforced.
  int CheckValue(int value) const;

  // One step up or down (from the nearest int where the text is a whole
  // number beyond one); on a read-only edit a beep and nothing else.
  virtual void UpClick(QObject* sender);
  virtual void DownClick(QObject* sender);
  // Whether a typed character (as vcl::key_char gives it) is taken.
  virtual bool IsValidChar(int key) const;

  TVexSpinButton* Button() const { return FButton; }
  // The height below which the edit does not shrink (its size hint's).
  int GetMinHeight() const;

  // Key events of the platform's kind: OnKeyDown for every key but Enter
  // (Key set to 0 swallows it), OnKeyPress for each typed character that
  // IsValidChar takes (Key set to 0 swallows it).
  std::function<void(TVexSpinEdit* sender, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
  std::function<void(TVexSpinEdit* sender, int& key)> OnKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Cut and paste are allowed only while typing is.
  bool may_edit() const { return FEditorEnabled && !isReadOnly(); }
  void SetEditRect();

  int FMinValue = 0;
  int FMaxValue = 0;
  int FIncrement = 1;
  TVexSpinButton* FButton;
  bool FEditorEnabled = true;
  bool FMaxValueEnforced = false;
  bool FMinValueEnforced = false;
  bool FAutoSelect = true;
};

}  // namespace vex_bcb

#endif
