#ifndef VEX_BCB_TTIMERSPEEDBUTTON_H
#define VEX_BCB_TTIMERSPEEDBUTTON_H

// A flat-less tool button that repeats its click while the left mouse
// button holds it down (with AllowRepeat: the first repeat 400 ms after the
// press, then every 100 ms, besides the ordinary click on release), and
// that can draw a focus rectangle (ShowFocusRect). Never takes the focus
// itself.

#include <QToolButton>
#include <functional>

namespace vex_bcb {

class TTimerSpeedButton : public QToolButton {
  Q_OBJECT

 public:
  enum TButtonFlag : unsigned char { ShowFocusRect = 0x1, AllowRepeat = 0x2 };
  static constexpr int RepeatDelay = 400;
  static constexpr int RepeatInterval = 100;

  explicit TTimerSpeedButton(QWidget* parent = nullptr);

  unsigned char ButtonFlags() const { return m_flags; }
  void SetButtonFlags(unsigned char flags);

  // Fired on a left press, after the button went down.
  std::function<void(TTimerSpeedButton* sender)> OnMouseDown;

  // Stops the repeat until the next press: a repeated click that failed
  // must not fire again.
  void StopRepeat();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  unsigned char m_flags = 0;
};

}  // namespace vex_bcb

#endif
