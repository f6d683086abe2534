/*
 * Keeps the stored ControlAlign at alTop or alBottom, mapping it to and from the two-value
 * HorizontalSpacerAlign.
 */
#include "vex_bcb/THorizontalSpacer.h"

#include "vcl/SysUtils.h"

namespace vex_bcb {

THorizontalSpacer::THorizontalSpacer(QWidget* parent) : TCustomSpacer(parent) {
  SetControlAlign(alTop);
  setFixedHeight(5);
  // The fixed vertical policy holds the 5-pixel height in the layout.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

HorizontalSpacerAlign THorizontalSpacer::GetAlign() {
  switch (ControlAlign()) {
    case alTop: return halTop;
    case alBottom: return halBottom;
    // Any other stored alignment, such as alNone, is rewritten to alTop before returning.
    default: SetAlign(halTop); return halTop;
  }
}

void THorizontalSpacer::SetAlign(HorizontalSpacerAlign value) {
  switch (value) {
    case halTop: SetControlAlign(alTop); break;
    case halBottom: SetControlAlign(alBottom); break;
    default: throw EPropertyError("INVALID SetAlign( Value )");
  }
}

}  // namespace vex_bcb
