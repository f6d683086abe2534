/*
 * Tests vcl::Canvas by painting through a QPainter onto a white 60x40 QImage with a set resolution
 * and checking exact pixel colours afterwards. The fixture's draw opens a painter and canvas for
 * one call only, so each drawing is finished before at, touched and colours_in read the pixels.
 * The cases fix the pixel rules the canvas keeps: rectangles and ellipses cover their left and top
 * edges but not their right and bottom ones, lines leave out their end pixel, a clear pen or brush
 * leaves pixels alone, and text is measured at the device's resolution and painted without blended
 * pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <set>
#include <utility>
#include <vector>

#include "vcl/Graphics.h"
#include "vcl/qt/Canvas.h"
#include "vcl/qt/convert.h"

namespace {

// A white image at a set resolution with a canvas on it.
class canvas_fixture : public ::testing::Test {
 protected:
  // gtest builds the fixture with its default argument, so every TEST_F here runs at 120 dpi.
  explicit canvas_fixture(int dpi = 120) : m_image(60, 40, QImage::Format_RGB32) {
    m_image.fill(Qt::white);
    // QImage keeps resolution in dots per metre: 120 / 0.0254 = 4724.4, rounded by the added 0.5
    // to 4724, which reads back as 120 dpi.
    const int dots_per_metre = static_cast<int>(dpi / 0.0254 + 0.5);
    m_image.setDotsPerMeterX(dots_per_metre);
    m_image.setDotsPerMeterY(dots_per_metre);
  }

  void draw(const std::function<void(vcl::Canvas&)>& f) {
    // The painter ends when draw returns, so all drawing is in m_image before any pixel is read.
    QPainter painter(&m_image);
    vcl::Canvas canvas(&painter);
    f(canvas);
  }

  TColor at(int x, int y) const { return vcl::to_TColor(m_image.pixelColor(x, y)); }

  // The smallest rectangle holding every pixel that is not white.
  QRect touched() const {
    // A null QRect united with a pixel gives that pixel's rectangle, so r grows from nothing and
    // an all-white image gives a null rectangle.
    QRect r;
    for (int y = 0; y < m_image.height(); ++y)
      for (int x = 0; x < m_image.width(); ++x)
        if (at(x, y) != clWhite) r |= QRect(x, y, 1, 1);
    return r;
  }

  std::set<TColor> colours_in(const QRect& r) const {
    std::set<TColor> c;
    // QRect's right and bottom are inclusive, hence the <= bounds.
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) c.insert(at(x, y));
    return c;
  }

  QImage m_image;
};

using Canvas = canvas_fixture;

TEST_F(Canvas, ResolutionAndFontComeFromTheDevice) {
  draw([](vcl::Canvas& c) {
    EXPECT_EQ(c.PixelsPerInchX(), 120);
    EXPECT_EQ(c.PixelsPerInchY(), 120);
    EXPECT_EQ(c.Font()->PixelsPerInch, 120);
    EXPECT_EQ(c.Font()->Size(), 8);
    // 8 * 120 / 72 = 13.33, rounded to 13 and made negative.
    EXPECT_EQ(c.Font()->Height, -13);  // -round(8 * 120 / 72)
  });
}

TEST_F(Canvas, RectangleTouchesOnlyItsPixels) {
  draw([](vcl::Canvas& c) {
    c.Pen()->Color = clBlack;
    c.Brush()->Color = clRed;
    // The right and bottom corners are exclusive, so this covers x 2 to 9 and y 3 to 7, with the
    // outline on the outermost covered pixels.
    c.Rectangle(2, 3, 10, 8);
  });
  EXPECT_EQ(touched(), QRect(QPoint(2, 3), QPoint(9, 7)));
  for (int x = 2; x <= 9; ++x) {
    EXPECT_EQ(at(x, 3), clBlack) << x;
    EXPECT_EQ(at(x, 7), clBlack) << x;
  }
  for (int y = 3; y <= 7; ++y) {
    EXPECT_EQ(at(2, y), clBlack) << y;
    EXPECT_EQ(at(9, y), clBlack) << y;
  }
  EXPECT_EQ(colours_in(QRect(QPoint(3, 4), QPoint(8, 6))), std::set<TColor>{clRed});
}

TEST_F(Canvas, RectangleWithClearPenOrClearBrush) {
  draw([](vcl::Canvas& c) {
    c.Pen()->Style = psClear;
    c.Brush()->Color = clBlue;
    c.Rectangle(2, 3, 10, 8);  // one pixel less each way without an outline
  });
  // Without an outline the fill runs x 2 to 8 and y 3 to 7 less one, that is y 3 to 6.
  EXPECT_EQ(touched(), QRect(QPoint(2, 3), QPoint(8, 6)));
  EXPECT_EQ(colours_in(touched()), std::set<TColor>{clBlue});

  // touched scans the whole image, so it is made white again before the next case.
  m_image.fill(Qt::white);
  draw([](vcl::Canvas& c) {
    c.Brush()->Style = bsClear;
    c.Rectangle(20, 10, 30, 20);
  });
  EXPECT_EQ(touched(), QRect(QPoint(20, 10), QPoint(29, 19)));
  // With a clear brush only the outline is drawn and the inside keeps its white.
  EXPECT_EQ(colours_in(QRect(QPoint(21, 11), QPoint(28, 18))), std::set<TColor>{clWhite});
}

TEST_F(Canvas, FillRectAndEllipseStayInsideTheirRectangle) {
  draw([](vcl::Canvas& c) {
    c.Brush()->Color = clGreen;
    // FillRect uses the brush alone, with no outline, and covers x 5 to 11 and y 6 to 8.
    c.FillRect({5, 6, 12, 9});
  });
  EXPECT_EQ(touched(), QRect(QPoint(5, 6), QPoint(11, 8)));
  EXPECT_EQ(colours_in(touched()), std::set<TColor>{clGreen});

  m_image.fill(Qt::white);
  draw([](vcl::Canvas& c) {
    c.Pen()->Color = clRed;
    c.Brush()->Color = clSilver;
    // The bounding box is x 10 to 30 and y 5 to 25; its corners lie outside the curve.
    c.Ellipse(10, 5, 31, 26);
  });
  EXPECT_EQ(touched(), QRect(QPoint(10, 5), QPoint(30, 25)));
  EXPECT_EQ(at(20, 15), clSilver);
  EXPECT_EQ(at(10, 5), clWhite);  // the corners stay outside
}

TEST_F(Canvas, HatchedBrushLeavesItsGapsAlone) {
  draw([](vcl::Canvas& c) {
    c.Brush()->Color = clBlue;
    c.Brush()->Style = bsBDiagonal;
    c.FillRect({0, 0, 16, 16});
  });
  // Only the hatch lines take the brush colour; the gaps keep what was there, so blue and white
  // both remain.
  EXPECT_EQ(colours_in(QRect(0, 0, 16, 16)), (std::set<TColor>{clBlue, clWhite}));
  EXPECT_EQ(touched(), QRect(0, 0, 16, 16));
}

TEST_F(Canvas, XorPenUndoesItself) {
  // Each pass XORs the same pixels with the same colour, so the second pass undoes the first and
  // the image must equal its copy exactly.
  const QImage before = m_image;
  for (int pass = 0; pass < 2; ++pass)
    draw([](vcl::Canvas& c) {
      c.Pen()->Mode = pmXor;
      c.Pen()->Color = clRed;
      c.Brush()->Style = bsClear;
      c.Rectangle(3, 3, 20, 15);
    });
  EXPECT_EQ(m_image, before);
}

TEST_F(Canvas, LinesMoveThePenPosition) {
  draw([](vcl::Canvas& c) {
    c.MoveTo(2, 5);
    c.LineTo(12, 5);
    // PenPos moves to the end point even though that pixel is not painted.
    EXPECT_EQ(c.PenPos(), (TPoint{12, 5}));
  });
  EXPECT_EQ(at(2, 5), clBlack);
  EXPECT_EQ(at(11, 5), clBlack);
  EXPECT_EQ(at(12, 5), clWhite) << "end pixel";
  EXPECT_EQ(touched(), QRect(QPoint(2, 5), QPoint(11, 5)));

  m_image.fill(Qt::white);
  draw([](vcl::Canvas& c) {
    c.MoveTo(3, 2);
    c.LineTo(3, 9);
  });
  // A vertical line from y 2 to y 9 likewise stops at y 8.
  EXPECT_EQ(touched(), QRect(QPoint(3, 2), QPoint(3, 8)));
}

// Every thin line keeps its start pixel and leaves out its end pixel,
// whichever way it runs.
TEST_F(Canvas, LinesLeaveOutTheirEndInEveryDirection) {
  struct line_case {
    TPoint from, to;
    std::vector<TPoint> pixels;
  };
  // In the last case x is 2 + (9 - y) / 3 rounded: y 8 gives 2.33, so 2; y 7 gives 2.67, so 3; y 4
  // gives 3.67, so 4.
  const line_case cases[] = {
      {{6, 5}, {1, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}, {2, 5}}},
      {{5, 6}, {5, 1}, {{5, 6}, {5, 5}, {5, 4}, {5, 3}, {5, 2}}},
      {{6, 6}, {1, 1}, {{6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}}},
      {{6, 1}, {1, 6}, {{6, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}}},
      {{1, 6}, {6, 1}, {{1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}}},
      // Two across, six down: the nearest column at each row.
      {{2, 9}, {4, 3}, {{2, 9}, {2, 8}, {3, 7}, {3, 6}, {3, 5}, {4, 4}}},
  };
  for (const line_case& c : cases) {
    m_image.fill(Qt::white);
    draw([&](vcl::Canvas& canvas) {
      canvas.MoveTo(c.from.x, c.from.y);
      canvas.LineTo(c.to.x, c.to.y);
    });
    std::set<std::pair<int, int>> expected, drawn;
    for (const TPoint& p : c.pixels) expected.insert({p.x, p.y});
    // Every case lies inside the top-left 12x12 pixels, so only those are scanned.
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x)
        if (at(x, y) != clWhite) drawn.insert({x, y});
    EXPECT_EQ(drawn, expected) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
  }
}

TEST_F(Canvas, ReversedCornersCoverTheSamePixels) {
  draw([](vcl::Canvas& c) {
    c.Brush()->Color = clRed;
    // Corners given in either order are sorted first, so the pixels match Rectangle(2, 3, 10, 8).
    c.Rectangle(10, 8, 2, 3);
  });
  EXPECT_EQ(touched(), QRect(QPoint(2, 3), QPoint(9, 7)));
  m_image.fill(Qt::white);
  draw([](vcl::Canvas& c) { c.Ellipse(31, 5, 10, 26); });
  EXPECT_EQ(touched(), QRect(QPoint(10, 5), QPoint(30, 25)));
}

TEST_F(Canvas, WidePenEllipseIsARingCentredOnTheOutline) {
  // The outline of Ellipse(10, 5, 31, 26) runs round (20, 15) with half-axes
  // 10; a 2-pixel pen covers the pixel centres from 9 to 11 away.
  draw([](vcl::Canvas& c) {
    c.Pen()->Color = clRed;
    c.Pen()->Width = 2;
    c.Brush()->Color = clSilver;
    c.Ellipse(10, 5, 31, 26);
  });
  for (const int x : {9, 10, 29, 30}) EXPECT_EQ(at(x, 15), clRed) << x;
  for (const int y : {4, 5, 24, 25}) EXPECT_EQ(at(20, y), clRed) << y;
  EXPECT_EQ(at(8, 15), clWhite);
  EXPECT_EQ(at(31, 15), clWhite);
  EXPECT_EQ(at(20, 3), clWhite);
  EXPECT_EQ(at(20, 26), clWhite);
  // The brush fill reaches right up to the ring's inner edge and fills the centre.
  EXPECT_EQ(at(12, 15), clSilver);
  EXPECT_EQ(at(20, 15), clSilver);
}

TEST_F(Canvas, PolygonIsFilledAndOutlined) {
  draw([](vcl::Canvas& c) {
    c.Pen()->Color = clBlue;
    c.Brush()->Color = clGreen;
    const TPoint triangle[] = {{5, 5}, {35, 5}, {5, 35}};
    // Polygon takes a point array and its count and closes the shape, so the edge from (5, 35)
    // back to (5, 5) is outlined.
    c.Polygon(triangle, 3);
  });
  // Unlike Rectangle, the outline reaches the far vertices: touched ends at 35, not 34.
  EXPECT_EQ(touched(), QRect(QPoint(5, 5), QPoint(35, 35)));
  EXPECT_EQ(at(5, 5), clBlue);
  EXPECT_EQ(at(20, 5), clBlue);
  EXPECT_EQ(at(5, 20), clBlue);
  EXPECT_EQ(at(12, 12), clGreen);
  // (25, 25) lies beyond the edge where x + y = 40, so it stays white.
  EXPECT_EQ(at(25, 25), clWhite);
}

TEST_F(Canvas, TextSitsAtItsTopLeftOnAnOpaqueBackground) {
  TSize extent;
  draw([&](vcl::Canvas& c) {
    c.Brush()->Color = clInfoBk;
    c.Font()->Color = clBlue;
    // TextExtent measures with the current font, and TextOut moves PenPos to the right end of the
    // text.
    extent = c.TextExtent("Hj 12");
    c.TextOut(7, 4, "Hj 12");
    EXPECT_EQ(c.PenPos(), (TPoint{7 + extent.cx, 4}));
  });
  ASSERT_GT(extent.cx, 0);
  ASSERT_GT(extent.cy, 0);
  const QRect box(7, 4, extent.cx, extent.cy);
  // The opaque background fills exactly the measured box whose top-left corner is (7, 4).
  EXPECT_EQ(touched(), box);
  EXPECT_EQ(colours_in(box), (std::set<TColor>{clInfoBk, clBlue}));  // no blended pixels
}

TEST_F(Canvas, TextWithClearBrushHasNoBackground) {
  TSize extent;
  draw([&](vcl::Canvas& c) {
    c.Brush()->Style = bsClear;
    c.Font()->Color = clRed;
    // Font styles form a set, and << adds bold to it.
    c.Font()->Style << fsBold;
    extent = c.TextExtent("Wall");
    c.TextOut(5, 6, "Wall");
  });
  const QRect box(5, 6, extent.cx, extent.cy);
  // Glyphs need not fill their box, so the painted pixels are only checked to lie inside it.
  EXPECT_TRUE(box.contains(touched())) << touched().x() << "," << touched().y();
  EXPECT_EQ(colours_in(box), (std::set<TColor>{clRed, clWhite}));
}

TEST_F(Canvas, TextRectClipsToItsCell) {
  draw([](vcl::Canvas& c) {
    c.Brush()->Color = clSilver;
    // The text starts at (10, 12) and runs past the cell, but painting is clipped to x 10 to 19
    // and y 10 to 29, and the brush fills the whole cell.
    c.TextRect({10, 10, 20, 30}, 10, 12, "a rather long text");
  });
  EXPECT_EQ(touched(), QRect(QPoint(10, 10), QPoint(19, 29)));
}

TEST(CanvasResolution, TextIsMeasuredWithThePaintersDevice) {
  // Each call makes its own image at the given resolution; only the measured height is used, never
  // the pixels.
  auto height_at = [](int dpi) {
    QImage image(10, 10, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    QPainter painter(&image);
    vcl::Canvas canvas(&painter);
    return canvas.TextHeight("X");
  };
  // 8 points are 11 pixels high at 96 dpi and 67 at 600 dpi.
  EXPECT_GT(height_at(600), 5 * height_at(96));
}

}  // namespace
