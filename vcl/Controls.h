#ifndef VCL_CONTROLS_H
#define VCL_CONTROLS_H

// Stand-in for the platform's control enumerations that the component
// library keeps in its interfaces.

// Where a control docks in its parent. Layouts do the docking here; the
// value is kept where a component's interface names it.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// The kind of a combo box: an edit with a drop-down list, an edit alone, or
// a drop-down list without an edit.
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

// The look of a panel's bevel.
enum TBevelCut { bvNone, bvLowered, bvRaised };

#endif
