#ifndef VEX_BCB_TGROUPPANEL_H
#define VEX_BCB_TGROUPPANEL_H

// The container panel that holds a form's inputs: a frame with an outer
// bevel (raised by default), an inner bevel within it (none by default) and
// a border of BorderWidth pixels (5 by default) inside them, showing its parent's colour and never a caption. Give the
// panel's layout zero margins and zero spacing: the border and the 5-pixel
// spacers make the room.

#include <QFrame>

#include "vcl/Controls.h"

namespace vex_bcb {

class TGroupPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TGroupPanel(QWidget* parent = nullptr);

  int BorderWidth() const { return m_border_width; }
  void SetBorderWidth(int width);
  TBevelCut BevelOuter() const { return m_bevel_outer; }
  void SetBevelOuter(TBevelCut bevel);
  TBevelCut BevelInner() const { return m_bevel_inner; }
  void SetBevelInner(TBevelCut bevel);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void apply_margins();

  int m_border_width = 0;
  TBevelCut m_bevel_outer = bvRaised;
  TBevelCut m_bevel_inner = bvNone;
};

}  // namespace vex_bcb

#endif
