/*
 * Both constructors reach the second one, which only sets a 25-pixel minimum height.
 */
#include "vex_bcb/TAlignedButton.h"

namespace vex_bcb {

TAlignedButton::TAlignedButton(QWidget* parent) : TAlignedButton(QString(), parent) {}

TAlignedButton::TAlignedButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setMinimumHeight(25);
}

}  // namespace vex_bcb
