/*
 * Maps the spacer's two alignments onto the base class's control alignment, with the width fixed
 * at 5 pixels and the height left to the layout.
 */
#include "vex_bcb/TVerticalSpacer.h"

#include "vcl/SysUtils.h"

namespace vex_bcb {

TVerticalSpacer::TVerticalSpacer(QWidget* parent) : TCustomSpacer(parent) {
  SetControlAlign(alLeft);
  setFixedWidth(5);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

VerticalSpacerAlign TVerticalSpacer::GetAlign() {
  switch (ControlAlign()) {
    case alLeft: return valLeft;
    case alRight: return valRight;
    // Any other control alignment, alTop for example, is rewritten to alLeft so the control and
    // the answer agree.
    default: SetAlign(valLeft); return valLeft;
  }
}

void TVerticalSpacer::SetAlign(VerticalSpacerAlign value) {
  switch (value) {
    case valLeft: SetControlAlign(alLeft); break;
    case valRight: SetControlAlign(alRight); break;
    default: throw EPropertyError("INVALID SetAlign( Value )");
  }
}

}  // namespace vex_bcb
