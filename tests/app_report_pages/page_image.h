#ifndef TESTS_APP_REPORT_PAGES_PAGE_IMAGE_H
#define TESTS_APP_REPORT_PAGES_PAGE_IMAGE_H

// A white image at a set resolution, with helpers that find drawn pixels.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <vector>

#include "vcl/Graphics.h"
#include "vcl/qt/Canvas.h"
#include "vcl/qt/convert.h"

namespace page_image {

inline QImage blank(int width, int height, int dpi) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int dots_per_metre = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  return image;
}

inline void draw(QImage& image, const std::function<void(vcl::Canvas&)>& f) {
  QPainter painter(&image);
  vcl::Canvas canvas(&painter);
  f(canvas);
}

inline TColor at(const QImage& image, int x, int y) {
  return vcl::to_TColor(image.pixelColor(x, y));
}

// The smallest rectangle holding every pixel of the area that is not white
// (null when there is none).
inline QRect inked(const QImage& image, const QRect& area) {
  QRect r;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (at(image, x, y) != clWhite) r |= QRect(x, y, 1, 1);
  return r;
}

// Whether every pixel of the area holds the colour.
inline bool all_of(const QImage& image, const QRect& area, TColor colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (at(image, x, y) != colour) return false;
  return true;
}

// The runs of columns of the area that hold ink, left to right, each with
// the rows its ink spans: one per glyph for well-spaced glyphs.
inline std::vector<QRect> ink_runs(const QImage& image, const QRect& area) {
  std::vector<QRect> runs;
  QRect run;
  for (int x = area.left(); x <= area.right(); ++x) {
    const QRect column = inked(image, QRect(x, area.top(), 1, area.height()));
    if (column.isNull()) {
      if (!run.isNull()) runs.push_back(run);
      run = QRect();
    } else {
      run |= column;
    }
  }
  if (!run.isNull()) runs.push_back(run);
  return runs;
}

// Whether the two images hold the same pixels in the area.
inline bool same(const QImage& a, const QImage& b, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

}  // namespace page_image

#endif
