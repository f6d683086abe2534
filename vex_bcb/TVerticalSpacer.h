#ifndef VEX_BCB_TVERTICALSPACER_H
#define VEX_BCB_TVERTICALSPACER_H

// A spacer 5 pixels wide between controls placed side by side, aligned to
// the left or to the right.

#include "vex_bcb/TCustomSpacer.h"

namespace vex_bcb {

enum VerticalSpacerAlign : int { valLeft, valRight };

class TVerticalSpacer : public TCustomSpacer {
  Q_OBJECT

 public:
  explicit TVerticalSpacer(QWidget* parent = nullptr);

  // An alignment other than left or right is first reset to left.
  VerticalSpacerAlign GetAlign();
  // Raises EPropertyError "INVALID SetAlign( Value )" for a value outside
  // the enumeration, changing nothing.
  void SetAlign(VerticalSpacerAlign value);
};

}  // namespace vex_bcb

#endif
