/*
 * Builds the spin control from two TTimerSpeedButton children made in the constructor, sends their
 * clicks to OnUpClick or OnDownClick and their presses to focus handling. AdjustSize is where the
 * buttons are laid out, and both SetBounds and resizeEvent pass through it, so the 15-pixel width
 * floor holds either way. FFocusedButton is shared state: Space clicks it, the focus events switch
 * its ShowFocusRect flag, and SetFocusBtn moves that flag from one button to the other.
 */
#include "vex_bcb/TVexSpinButton.h"

#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QResizeEvent>
#include <array>

#include "vex_bcb/TTimerSpeedButton.h"
#include "vex_bcb/guarded.h"

namespace vex_bcb {

namespace {

// AdjustSize raises any smaller width to this, and the constructor also sets it as the widget's
// minimum width.
constexpr int min_width = 15;

// The arrows' rows, "." background (transparent), "X" black.
constexpr std::array<const char*, 6> up_rows = {".........", "....X....", "...XXX...",
                                                "..XXXXX..", ".XXXXXXX.", "........."};
constexpr std::array<const char*, 6> down_rows = {".........", ".XXXXXXX.", "..XXXXX..",
                                                  "...XXX...", "....X....", "........."};

// SetTabStop maps true to StrongFocus and false to NoFocus, so the TabFocus bit stands for
// TabStop, here and on FocusControl.
bool tab_stop_of(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) != 0; }

}  // namespace

QPixmap TVexSpinButton::BuiltInGlyph(bool up) {
  // There are six rows of nine characters each, matching the 9 by 6 image; only 'X' sets a pixel,
  // so every other character stays transparent.
  const auto& rows = up ? up_rows : down_rows;
  QImage image(9, 6, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x)
      if (rows[static_cast<std::size_t>(y)][x] == 'X') image.setPixel(x, y, qRgb(0, 0, 0));
  return QPixmap::fromImage(image);
}

TVexSpinButton::TVexSpinButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  FUpButton = CreateButton();
  FDownButton = CreateButton();
  // Null pixmaps install the built-in arrows on both buttons.
  SetUpGlyph(QPixmap());
  SetDownGlyph(QPixmap());
  setMinimumWidth(min_width);
  // From here on FFocusedButton is never null, so Space and the focus rectangle always have a
  // button to act on.
  FFocusedButton = FUpButton;
  // Going through SetBounds lays the buttons out for the starting 20 by 25 size.
  SetBounds(x(), y(), 20, 25);
}

TTimerSpeedButton* TVexSpinButton::CreateButton() {
  auto* button = new TTimerSpeedButton(this);
  // The captured button lets BtnClick tell up from down by comparing it with FUpButton.
  QObject::connect(button, &QAbstractButton::clicked, this, [this, button] { BtnClick(button); });
  button->OnMouseDown = [this](TTimerSpeedButton* sender) { BtnMouseDown(sender); };
  button->setVisible(true);
  button->setEnabled(true);
  // AllowRepeat makes a held press click again and again; BtnClick stops the repeat when the
  // handler does not complete.
  button->SetButtonFlags(TTimerSpeedButton::AllowRepeat);
  return button;
}

bool TVexSpinButton::TabStop() const { return tab_stop_of(this); }

void TVexSpinButton::SetTabStop(bool tab_stop) { setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::NoFocus); }

void TVexSpinButton::set_glyph(TTimerSpeedButton* button, QPixmap& held, const QPixmap& glyph, bool up) {
  // held is what the getters return: the built-in arrow in place of a null glyph, so after
  // construction they never answer a null pixmap.
  held = glyph.isNull() ? BuiltInGlyph(up) : glyph;
  button->setIcon(QIcon(held));
  button->setIconSize(held.size());
}

void TVexSpinButton::SetUpGlyph(const QPixmap& glyph) { set_glyph(FUpButton, FUpGlyph, glyph, true); }

void TVexSpinButton::SetDownGlyph(const QPixmap& glyph) { set_glyph(FDownButton, FDownGlyph, glyph, false); }

void TVexSpinButton::AdjustSize(int& W, int& H) {
  if (!FUpButton) return;
  if (W < min_width) W = min_width;
  // Example: H = 25 gives up_height 12; the up button covers rows 0 to 11 and the down button
  // starts at row 11 with height 14, so the two overlap by one pixel and reach row 24.
  const int up_height = H / 2;
  FUpButton->setGeometry(0, 0, W, up_height);
  FDownButton->setGeometry(0, up_height - 1, W, H - up_height + 1);
}

void TVexSpinButton::SetBounds(int left, int top, int width, int height) {
  AdjustSize(width, height);
  setGeometry(left, top, width, height);
}

void TVexSpinButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  int W = width();
  int H = height();
  AdjustSize(W, H);
  // The resize happens only when AdjustSize widened the control; the resulting second event finds
  // W already at 15 and stops.
  if (W != width() || H != height()) resize(W, H);
}

void TVexSpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space: FFocusedButton->click(); break;
    case Qt::Key_Up:
      SetFocusBtn(FUpButton);
      FUpButton->click();
      break;
    case Qt::Key_Down:
      SetFocusBtn(FDownButton);
      FDownButton->click();
      break;
    // Ignored keys pass on to the parent widget.
    default: event->ignore(); break;
  }
}

void TVexSpinButton::show_focus_rect(bool show) {
  unsigned char flags = FFocusedButton->ButtonFlags();
  flags = show ? (flags | TTimerSpeedButton::ShowFocusRect)
               : static_cast<unsigned char>(flags & ~TTimerSpeedButton::ShowFocusRect);
  FFocusedButton->SetButtonFlags(flags);
}

void TVexSpinButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  show_focus_rect(true);
}

void TVexSpinButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  show_focus_rect(false);
}

void TVexSpinButton::SetFocusBtn(TTimerSpeedButton* button) {
  // Nothing moves while the control cannot hold the focus, so with TabStop off the up button stays
  // the focused one.
  if (!TabStop() || !isEnabled() || !isVisible() || button == FFocusedButton) return;
  show_focus_rect(false);
  FFocusedButton = button;
  // Like focusInEvent, the rectangle shows on the new button only while the control has the focus.
  if (hasFocus()) {
    show_focus_rect(true);
    update();
  }
}

void TVexSpinButton::BtnMouseDown(TTimerSpeedButton* sender) {
  SetFocusBtn(sender);
  QWidget* target = FFocusControl;
  // FFocusControl is a QPointer, so a deleted target reads as null and is skipped; the control
  // takes the focus itself only when TabStop allows it.
  if (target && tab_stop_of(target) && target->isEnabled() && target->isVisible() && !target->hasFocus())
    target->setFocus(Qt::MouseFocusReason);
  else if (TabStop() && !hasFocus() && isEnabled() && isVisible())
    setFocus(Qt::MouseFocusReason);
}

void TVexSpinButton::BtnClick(TTimerSpeedButton* sender) {
  const bool done = guarded([&] {
    if (sender == FUpButton) {
      if (OnUpClick) OnUpClick(this);
    } else if (OnDownClick) {
      OnDownClick(this);
    }
  });
  // A click that failed while repeating must not fire again.
  if (!done) sender->StopRepeat();
}

}  // namespace vex_bcb
