/*
 * Its no-focus policy keeps tabbing and clicks from ever focusing the spacer.
 */
#include "vex_bcb/TCustomSpacer.h"

namespace vex_bcb {

TCustomSpacer::TCustomSpacer(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

}  // namespace vex_bcb
