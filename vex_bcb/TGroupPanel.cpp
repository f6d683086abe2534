#include "vex_bcb/TGroupPanel.h"

namespace vex_bcb {

TGroupPanel::TGroupPanel(QWidget* parent) : QFrame(parent) {
  setAutoFillBackground(false);  // the parent's colour shows through
  SetBevelOuter(bvRaised);
  SetBorderWidth(5);
}

void TGroupPanel::SetBorderWidth(int width) {
  m_border_width = width;
  setContentsMargins(width, width, width, width);
}

void TGroupPanel::SetBevelOuter(TBevelCut bevel) {
  m_bevel_outer = bevel;
  switch (bevel) {
    case bvNone: setFrameStyle(QFrame::NoFrame); break;
    case bvLowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case bvRaised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
  }
  setLineWidth(1);
}

}  // namespace vex_bcb
