/*
 * Pins down the behaviour of the VCL-style graphics and system utilities. Colours pack red in the
 * low byte, rectangles measure width and height as right − left and bottom − top, and font styles
 * form a set. Font height is minus the pixel size derived from the points and the resolution.
 * MulDiv and the OS error exception are checked as well.
 */
#include <gtest/gtest.h>

#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"

TEST(Graphics, ColoursInBlueGreenRedOrder) {
  EXPECT_EQ(clRed, 0x0000FFu);
  EXPECT_EQ(clBlue, 0xFF0000u);
  EXPECT_EQ(clGreen, 0x008000u);
  EXPECT_EQ(clSilver, 0xC0C0C0u);
  // 206 = 0xCE goes in the low byte and 255 = 0xFF in the high byte, giving 0xFFD8CE.
  EXPECT_EQ(color_rgb(206, 216, 255), 0xFFD8CEu);
  EXPECT_EQ(color_red(0xFFD8CE), 206u);
  EXPECT_EQ(color_green(0xFFD8CE), 216u);
  EXPECT_EQ(color_blue(0xFFD8CE), 255u);
}

TEST(Graphics, RectangleLeavesOutRightAndBottom) {
  // Width is 10 − 2 = 8 and height 8 − 3 = 5.
  const TRect r{2, 3, 10, 8};
  EXPECT_EQ(r.Width(), 8);
  EXPECT_EQ(r.Height(), 5);
}

TEST(Graphics, FontStyleSet) {
  TFontStyles s;
  EXPECT_TRUE(s.Empty());
  s << fsBold << fsUnderline;
  EXPECT_TRUE(s.Contains(fsBold));
  EXPECT_FALSE(s.Contains(fsItalic));
  s >> fsBold;
  EXPECT_EQ(s, TFontStyles() << fsUnderline);
}

TEST(Graphics, FontSizeAndHeightFollowTheResolution) {
  struct row {
    int ppi;
    int points;
    int height;  // -round(points * ppi / 72)
  };
  // For example, 8 pt at 96 ppi is 8 × 96 / 72 ≈ 10.67, which rounds to 11, so the height is −11.
  const row rows[] = {{96, 8, -11}, {120, 8, -13}, {300, 8, -33}, {600, 10, -83}, {96, 9, -12}};
  for (const row& r : rows) {
    TFont font;
    font.PixelsPerInch = r.ppi;
    font.SetSize(r.points);
    EXPECT_EQ(font.Height, r.height) << r.ppi << " ppi, " << r.points << " pt";
    EXPECT_EQ(font.Size(), r.points);
  }
  EXPECT_EQ(MulDiv(-7, 3, 2), -11);  // -10.5 rounds away from zero
  // A zero divisor yields −1 instead of a result.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(SysUtils, NewPlatformErrors) {
  try {
    RaiseLastOSError(2);
  } catch (const EOSError& e) {
    EXPECT_EQ(e.ErrorCode(), 2);
    EXPECT_FALSE(e.Message().IsEmpty());
  }
  const EPropertyError p("invalid length specification");
  const vcl::Exception& base = p;
  EXPECT_EQ(base.Message(), "invalid length specification");
}
