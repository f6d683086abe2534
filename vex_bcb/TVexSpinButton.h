#ifndef VEX_BCB_TVEXSPINBUTTON_H
#define VEX_BCB_TVEXSPINBUTTON_H

// A narrow control of two repeating buttons stacked vertically (up above,
// down below, overlapping by one pixel), firing OnUpClick and OnDownClick
// for mouse clicks, repeats and the keys Up, Down and Space. A press can
// hand the focus to FocusControl. TabStop (default false) lets the control
// take the focus itself.

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace vex_bcb {

class TTimerSpeedButton;

class TVexSpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit TVexSpinButton(QWidget* parent = nullptr);

  // Moves and sizes the control; the width is at least 15.
  void SetBounds(int left, int top, int width, int height);

  QWidget* FocusControl() const { return FFocusControl; }
  void SetFocusControl(QWidget* control) { FFocusControl = control; }
  bool TabStop() const;
  void SetTabStop(bool tab_stop);

  QPixmap GetUpGlyph() const { return FUpGlyph; }
  // A null pixmap brings back the built-in arrow.
  void SetUpGlyph(const QPixmap& glyph);
  QPixmap GetDownGlyph() const { return FDownGlyph; }
  void SetDownGlyph(const QPixmap& glyph);

  TTimerSpeedButton* UpButton() const { return FUpButton; }
  TTimerSpeedButton* DownButton() const { return FDownButton; }
  // The button that Space clicks and that shows the focus rectangle.
  TTimerSpeedButton* FocusedButton() const { return FFocusedButton; }

  std::function<void(TVexSpinButton* sender)> OnUpClick;
  std::function<void(TVexSpinButton* sender)> OnDownClick;

  // The built-in arrows, 9 by 6 pixels, black on transparent.
  static QPixmap BuiltInGlyph(bool up);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TTimerSpeedButton* CreateButton();
  // Raises W to 15 and lays the two buttons out for a W by H control.
  void AdjustSize(int& W, int& H);
  void BtnClick(TTimerSpeedButton* sender);
  void BtnMouseDown(TTimerSpeedButton* sender);
  void SetFocusBtn(TTimerSpeedButton* button);
  void show_focus_rect(bool show);
  static void set_glyph(TTimerSpeedButton* button, QPixmap& held, const QPixmap& glyph, bool up);

  TTimerSpeedButton* FUpButton = nullptr;
  TTimerSpeedButton* FDownButton = nullptr;
  TTimerSpeedButton* FFocusedButton = nullptr;
  QPointer<QWidget> FFocusControl;
  QPixmap FUpGlyph;
  QPixmap FDownGlyph;
};

}  // namespace vex_bcb

#endif
