#ifndef VEX_BCB_ALIGNED_H
#define VEX_BCB_ALIGNED_H

// The Aligned controls: standard controls that forms dock by alignment. Qt's
// layouts do the docking, so each is the plain Qt control, except the
// button, which is never lower than 25 pixels (TAlignedButton.h).

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace vex_bcb {

using TAlignedEdit = QLineEdit;
using TAlignedRadioButton = QRadioButton;
using TAlignedDateTimePicker = QDateTimeEdit;
// A combo box whose items may carry icons.
using TAlignedComboBoxEx = QComboBox;
using TAlignedComboBox = QComboBox;
using TAlignedCheckBox = QCheckBox;
using TAlignedSpeedButton = QToolButton;

}  // namespace vex_bcb

#endif
