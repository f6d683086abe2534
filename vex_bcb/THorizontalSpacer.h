#ifndef VEX_BCB_THORIZONTALSPACER_H
#define VEX_BCB_THORIZONTALSPACER_H

// A spacer 5 pixels high between controls stacked top to bottom, aligned
// to the top or to the bottom.

#include "vex_bcb/TCustomSpacer.h"

namespace vex_bcb {

enum HorizontalSpacerAlign : int { halTop, halBottom };

class THorizontalSpacer : public TCustomSpacer {
  Q_OBJECT

 public:
  explicit THorizontalSpacer(QWidget* parent = nullptr);

  // An alignment other than top or bottom is first reset to top.
  HorizontalSpacerAlign GetAlign();
  // Raises EPropertyError "INVALID SetAlign( Value )" for a value outside
  // the enumeration, changing nothing.
  void SetAlign(HorizontalSpacerAlign value);
};

}  // namespace vex_bcb

#endif
