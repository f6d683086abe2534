#ifndef VEX_BCB_TCUSTOMSPACER_H
#define VEX_BCB_TCUSTOMSPACER_H

// An invisible control that only takes up room between other controls in a
// layout. It keeps the alignment that the form gave it (ControlAlign); the
// layout does the placing.

#include <QWidget>

#include "vcl/Controls.h"

namespace vex_bcb {

class TCustomSpacer : public QWidget {
  Q_OBJECT

 public:
  explicit TCustomSpacer(QWidget* parent = nullptr);

  TAlign ControlAlign() const { return m_align; }
  void SetControlAlign(TAlign align) { m_align = align; }

 private:
  TAlign m_align = alNone;
};

}  // namespace vex_bcb

#endif
