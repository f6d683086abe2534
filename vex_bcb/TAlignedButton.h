#ifndef VEX_BCB_TALIGNEDBUTTON_H
#define VEX_BCB_TALIGNEDBUTTON_H

// A push button at least 25 pixels high; its width is free.

#include <QPushButton>

namespace vex_bcb {

class TAlignedButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TAlignedButton(QWidget* parent = nullptr);
  TAlignedButton(const QString& text, QWidget* parent);
};

}  // namespace vex_bcb

#endif
