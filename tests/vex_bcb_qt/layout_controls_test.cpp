/*
 * These tests check the layout controls. TAlignedButton keeps a minimum height of 25 pixels but
 * leaves its width free. TGroupPanel maps its border width and outer bevel onto the frame shadow
 * and the contents margins. The horizontal and vertical spacers are 5 pixels thick, map their own
 * alignment enumerations onto control alignment, and reject values outside those enumerations.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>

#include "vcl/Controls.h"
#include "vcl/SysUtils.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/THorizontalSpacer.h"
#include "vex_bcb/TVerticalSpacer.h"

namespace {

TEST(AlignedButton, NeverLowerThan25Pixels) {
  vex_bcb::TAlignedButton button("OK", nullptr);
  button.resize(10, 10);
  EXPECT_EQ(button.height(), 25);
  EXPECT_EQ(button.width(), 10);  // the width is free
}

TEST(GroupPanel, BorderOfFiveParentsColourRaisedBevel) {
  vex_bcb::TGroupPanel panel;
  EXPECT_EQ(panel.BorderWidth(), 5);
  EXPECT_EQ(panel.frameWidth(), 1);  // the bevel line
  // Each margin is 6: the border of 5 plus the 1-pixel bevel line.
  EXPECT_EQ(panel.contentsMargins(), QMargins(6, 6, 6, 6));
  EXPECT_FALSE(panel.autoFillBackground());
  EXPECT_EQ(panel.BevelOuter(), bvRaised);
  EXPECT_EQ(panel.frameShadow(), QFrame::Raised);
  panel.SetBevelOuter(bvLowered);
  EXPECT_EQ(panel.frameShadow(), QFrame::Sunken);
  panel.SetBorderWidth(0);
  // With no border, only the bevel line remains, giving 1 on each side.
  EXPECT_EQ(panel.contentsMargins(), QMargins(1, 1, 1, 1));
  panel.SetBevelOuter(bvNone);
  // With no bevel there is no frame line either, so every margin is 0.
  EXPECT_EQ(panel.contentsMargins(), QMargins());

  // The border and the bevel line are the only room around the contents.
  panel.SetBevelOuter(bvRaised);
  panel.SetBorderWidth(5);
  auto* layout = new QVBoxLayout(&panel);
  // The layout adds no margins of its own, so any offset of the label comes from the panel alone.
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel("x", &panel);
  layout->addWidget(label);
  panel.resize(100, 60);
  panel.show();
  // The label lands at (6,6): 5 for the border and 1 for the bevel line.
  EXPECT_EQ(label->geometry().topLeft(), QPoint(6, 6));
}

TEST(Spacers, FivePixelsAlignedByTheirOwnEnumeration) {
  vex_bcb::THorizontalSpacer h;
  EXPECT_EQ(h.height(), 5);
  EXPECT_EQ(h.GetAlign(), vex_bcb::halTop);
  EXPECT_EQ(h.ControlAlign(), alTop);
  h.SetAlign(vex_bcb::halBottom);
  EXPECT_EQ(h.ControlAlign(), alBottom);
  // The control alignment is set outside the spacer's own enumeration; afterwards both reads
  // report the default top alignment.
  h.SetControlAlign(alClient);  // set by other code
  EXPECT_EQ(h.GetAlign(), vex_bcb::halTop);
  EXPECT_EQ(h.ControlAlign(), alTop);  // reset by the read

  vex_bcb::TVerticalSpacer v;
  EXPECT_EQ(v.width(), 5);
  EXPECT_EQ(v.GetAlign(), vex_bcb::valLeft);
  v.SetAlign(vex_bcb::valRight);
  EXPECT_EQ(v.ControlAlign(), alRight);
  v.SetControlAlign(alTop);
  EXPECT_EQ(v.GetAlign(), vex_bcb::valLeft);
  EXPECT_EQ(v.ControlAlign(), alLeft);
}

TEST(Spacers, AValueOutsideTheEnumerationRaises) {
  vex_bcb::THorizontalSpacer h;
  h.SetAlign(vex_bcb::halBottom);
  try {
    h.SetAlign(static_cast<vex_bcb::HorizontalSpacerAlign>(2));
    ADD_FAILURE() << "no exception";
  } catch (const EPropertyError& e) {
    EXPECT_EQ(e.Message(), "INVALID SetAlign( Value )");
  }
  // The rejected set leaves the earlier halBottom in place.
  EXPECT_EQ(h.ControlAlign(), alBottom);  // unchanged

  vex_bcb::TVerticalSpacer v;
  // -1 is rejected just as a value past the end is.
  EXPECT_THROW(v.SetAlign(static_cast<vex_bcb::VerticalSpacerAlign>(-1)), EPropertyError);
  EXPECT_EQ(v.ControlAlign(), alLeft);
}

}  // namespace
