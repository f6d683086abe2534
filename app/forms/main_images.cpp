/*
 * Draws the main window's glyphs and the about box's picture in code with QPainter, so no image
 * files are read. make_main_images paints one transparent 16 x 16 pixmap for each index from 0 to
 * main_image_count - 1 through draw, which picks the glyph with a switch on the index, and adds
 * each pixmap as an icon in that order, so a glyph's index in the list is its case number. The
 * small helpers are shared by several glyphs; some of them leave the pen, brush or font they set
 * in force for the rest of the glyph, so the order of the calls inside a case matters.
 */
#include "app/forms/main_images.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

#include "vcl/qt/ImageList.h"

namespace {

const QColor ink(0, 0, 0);
const QColor wood(196, 148, 84);
const QColor load(0, 128, 0);
const QColor steel(64, 64, 160);
const QColor alarm(192, 0, 0);

// An isosceles triangle with its apex at (x, y) and its base height pixels lower, reaching half
// pixels to either side, filled with the brush in force; triangle(p, 8, 3, 5, 8) has the corners
// (8, 3), (3, 11) and (13, 11).
void triangle(QPainter& p, int x, int y, int half, int height) {
  p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x - half, y + height), QPoint(x + half, y + height)}));
}

// A vertical shaft from top down to bottom with a two-pixel head at the bottom end, all in the pen
// in force.
void arrow_down(QPainter& p, int x, int top, int bottom) {
  p.drawLine(x, top, x, bottom);
  p.drawLine(x, bottom, x - 2, bottom - 2);
  p.drawLine(x, bottom, x + 2, bottom - 2);
}

// A member three rows high across x 1 to 14, starting at row y. The outline is 13 by 2 because a
// rectangle drawn with a one-pixel pen covers one pixel more than its width and height, so it
// lands on the fill's edges. The pen is left as ink.
void chord(QPainter& p, int y) {
  p.fillRect(1, y, 14, 3, wood);
  p.setPen(ink);
  p.drawRect(1, y, 13, 2);
}

// Bold text centred in the whole 16 x 16 cell at the given pixel height; the font and a pen of the
// colour stay in force afterwards.
void letters(QPainter& p, const QString& text, const QColor& color, int pixel_size = 9) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixel_size);
  font.setBold(true);
  p.setFont(font);
  p.setPen(color);
  p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

// A white sheet 11 by 14 pixels starting at x 3; the pen stays ink and the brush white, so later
// lines and letters land on the sheet.
void page(QPainter& p) {
  p.setPen(ink);
  p.setBrush(Qt::white);
  p.drawRect(3, 1, 10, 13);
}

// A lens drawn with a two-pixel ink pen and a white inside, and a handle toward the lower right.
// The pen goes back to one-pixel ink, so the sign that each zoom glyph adds inside the lens is
// thin.
void magnifier(QPainter& p) {
  p.setPen(QPen(ink, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(2, 2, 9, 9);
  p.drawLine(10, 10, 14, 14);
  p.setPen(ink);
}

// Each glyph gets a fresh painter, so every case starts with an ink pen and the painter's default
// brush. An index that has no case leaves the pixmap fully transparent.
void draw(QPainter& p, int index) {
  p.setPen(ink);
  switch (index) {
    case 0:  // pin
      p.setBrush(steel);
      triangle(p, 8, 3, 5, 8);
      p.drawLine(2, 13, 14, 13);
      break;
    case 1:  // roller
      p.setBrush(steel);
      triangle(p, 8, 2, 5, 7);
      p.setBrush(Qt::white);
      p.drawEllipse(4, 10, 3, 3);
      p.drawEllipse(9, 10, 3, 3);
      p.drawLine(2, 14, 14, 14);
      break;
    case 2:  // fixed
      p.fillRect(2, 3, 12, 4, steel);
      // With x at 2, 5, 8 and 11 this draws four slanted strokes under the plate.
      for (int x = 2; x < 14; x += 3) p.drawLine(x, 8, x + 3, 13);
      break;
    case 3:  // exit
      p.setBrush(wood);
      p.drawRect(2, 1, 8, 13);
      p.setPen(QPen(alarm, 2));
      p.drawLine(8, 8, 14, 8);
      p.drawLine(14, 8, 11, 5);
      p.drawLine(14, 8, 11, 11);
      break;
    case 4:  // simple supports
      chord(p, 3);
      p.setBrush(steel);
      triangle(p, 3, 7, 2, 5);
      triangle(p, 13, 7, 2, 5);
      break;
    case 5:  // uniform load
      p.setPen(load);
      p.drawLine(1, 2, 14, 2);
      // Four arrows, at x 2, 6, 10 and 14, hang from the load line to row 9.
      for (int x = 2; x <= 14; x += 4) arrow_down(p, x, 2, 9);
      chord(p, 11);
      break;
    case 6:  // linearly variable load
      p.setPen(load);
      // The load line rises from row 7 at the left to row 1 at the right; the arrows start near it
      // at rows 7, 5 and 2, so they lengthen from left to right.
      p.drawLine(1, 7, 14, 1);
      arrow_down(p, 2, 7, 9);
      arrow_down(p, 7, 5, 9);
      arrow_down(p, 12, 2, 9);
      chord(p, 11);
      break;
    case 7:  // concentrated load
      p.setPen(QPen(load, 2));
      p.drawLine(8, 1, 8, 8);
      p.drawLine(8, 9, 5, 6);
      p.drawLine(8, 9, 11, 6);
      chord(p, 11);
      break;
    case 8:  // standard loads
      p.setPen(load);
      // Five arrows, at x 2, 5, 8, 11 and 14, above the chord and five more below it.
      for (int x = 2; x <= 14; x += 3) arrow_down(p, x, 1, 5);
      chord(p, 6);
      for (int x = 2; x <= 14; x += 3) arrow_down(p, x, 10, 14);
      break;
    case 9:  // analyze
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 160, 0));
      p.drawPolygon(QPolygon({QPoint(4, 2), QPoint(13, 8), QPoint(4, 14)}));
      break;
    case 10:  // analyze while busy
      p.setBrush(QColor(255, 220, 120));
      // Six points pass through (8, 8) twice, which makes two triangles meeting at the centre.
      p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(13, 1), QPoint(8, 8), QPoint(13, 14), QPoint(3, 14), QPoint(8, 8)}));
      break;
    case 11:  // custom support
      p.setBrush(steel);
      triangle(p, 8, 2, 5, 8);
      // letters leaves a white pen, so the pen is set back to ink before the base line is drawn.
      letters(p, QStringLiteral("?"), Qt::white, 8);
      p.setPen(ink);
      p.drawLine(2, 13, 14, 13);
      break;
    case 12:  // plywood gusset
      chord(p, 2);
      p.fillRect(4, 5, 8, 7, QColor(230, 200, 140));
      p.drawRect(4, 5, 7, 6);
      chord(p, 12);
      break;
    case 13:  // multiple plies
      p.fillRect(2, 2, 12, 3, wood);
      p.fillRect(2, 6, 12, 3, wood);
      p.fillRect(2, 10, 12, 3, wood);
      p.drawRect(2, 2, 11, 2);
      p.drawRect(2, 6, 11, 2);
      p.drawRect(2, 10, 11, 2);
      break;
    case 14:  // flip
      p.setPen(QPen(steel, 2));
      p.drawLine(8, 2, 8, 14);
      p.drawLine(3, 5, 3, 11);
      p.drawLine(13, 5, 13, 11);
      p.drawLine(3, 5, 1, 7);
      p.drawLine(13, 11, 15, 9);
      break;
    case 15:  // double member
      chord(p, 3);
      chord(p, 7);
      p.setPen(ink);
      p.drawLine(1, 13, 14, 13);
      break;
    case 16:  // missing chord
      chord(p, 6);
      p.fillRect(6, 5, 4, 5, Qt::white);
      p.setPen(QPen(alarm, 1, Qt::DashLine));
      p.drawLine(6, 7, 9, 7);
      break;
    case 17:  // remove
      p.setPen(QPen(alarm, 3));
      p.drawLine(3, 3, 12, 12);
      p.drawLine(12, 3, 3, 12);
      break;
    case 18:  // properties
      page(p);
      p.drawLine(5, 4, 11, 4);
      p.drawLine(5, 7, 11, 7);
      p.drawLine(5, 10, 9, 10);
      break;
    case 19:  // about
      p.setBrush(steel);
      p.drawEllipse(1, 1, 13, 13);
      letters(p, QStringLiteral("i"), Qt::white, 11);
      break;
    case 20:  // zoom out
      magnifier(p);
      p.drawLine(4, 6, 8, 6);
      break;
    case 21:  // zoom all
      magnifier(p);
      p.drawRect(4, 4, 4, 4);
      break;
    case 22:  // zoom in
      magnifier(p);
      p.drawLine(4, 6, 8, 6);
      p.drawLine(6, 4, 6, 8);
      break;
    case 23: {  // regenerate
      p.setPen(QPen(QColor(0, 120, 200), 2));
      // Qt measures arc angles in sixteenths of a degree: the arc starts at 30 degrees and sweeps
      // 280 degrees, which leaves a gap at the upper right where the arrowhead strokes below are
      // drawn.
      p.drawArc(2, 2, 12, 12, 30 * 16, 280 * 16);
      p.drawLine(13, 3, 13, 7);
      p.drawLine(13, 7, 9, 7);
      break;
    }
    case 24:  // open
      p.setBrush(QColor(240, 200, 80));
      p.drawRect(1, 4, 13, 9);
      p.drawRect(1, 2, 5, 2);
      break;
    case 25:  // save
    // Save as shares save's drawing and adds a red stroke over its lower right corner.
    case 26:  // save as
      p.setBrush(steel);
      p.drawRect(1, 1, 13, 13);
      p.fillRect(4, 2, 8, 4, Qt::white);
      p.fillRect(4, 9, 8, 5, QColor(200, 200, 200));
      if (index == 26) {
        p.setPen(QPen(alarm, 2));
        p.drawLine(9, 13, 14, 8);
      }
      break;
    case 27:  // full trim
      chord(p, 6);
      p.setPen(QPen(alarm, 1));
      p.drawLine(3, 2, 3, 14);
      p.drawLine(12, 2, 12, 14);
      break;
    case 28:  // missing web
      chord(p, 1);
      chord(p, 12);
      p.setPen(QPen(wood, 2));
      p.drawLine(2, 4, 6, 11);
      p.setPen(QPen(alarm, 1, Qt::DashLine));
      p.drawLine(9, 4, 13, 11);
      break;
    case 29:  // new
      page(p);
      break;
    case 30:  // design consideration
      page(p);
      letters(p, QStringLiteral("!"), alarm, 11);
      break;
    case 31:  // file name
      page(p);
      letters(p, QStringLiteral("F"), steel, 9);
      break;
    case 32:  // duration factor
      letters(p, QStringLiteral("Cd"), steel, 9);
      break;
    case 33:  // deflection criteria
      p.setPen(QPen(steel, 2));
      // The circle's box runs from y -6 to 8, and the angles 200 to 340 degrees pass through the
      // bottom, so only a sagging curve near the top of the cell shows above the letters.
      p.drawArc(1, -6, 14, 14, 200 * 16, 140 * 16);
      letters(p, QStringLiteral("L/"), ink, 8);
      break;
    case 34:  // concentrated live load
      p.setPen(QPen(load, 2));
      p.drawLine(8, 1, 8, 7);
      p.drawLine(8, 8, 5, 5);
      p.drawLine(8, 8, 11, 5);
      // A dotted line at row 9, between the arrow's tip and the chord at row 11.
      p.setPen(QPen(ink, 1, Qt::DotLine));
      p.drawLine(1, 9, 14, 9);
      chord(p, 11);
      break;
    case 35:  // user's guide
      p.setBrush(QColor(180, 40, 40));
      p.drawRect(2, 1, 11, 13);
      letters(p, QStringLiteral("?"), Qt::white, 10);
      break;
    default:
      break;
  }
}

}  // namespace

// The list is made with the given parent and 16 x 16 cells; the caller receives the pointer.
vcl::ImageList* make_main_images(QObject* parent) {
  auto* images = new vcl::ImageList(parent, 16, 16);
  for (int i = 0; i < main_image_count; ++i) {
    QPixmap pixmap(16, 16);
    // A newly made QPixmap holds undefined contents, so it is cleared to transparent before any
    // glyph is painted on it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw(painter, i);
    // The painter is ended before the pixmap is copied into an icon, so the icon gets the finished
    // drawing.
    painter.end();
    images->Add(QIcon(pixmap));
  }
  return images;
}

// The picture is 76 by 160 pixels on a pale background, drawn with antialiasing.
QPixmap make_about_picture() {
  QPixmap pixmap(76, 160);
  pixmap.fill(QColor(236, 242, 250));
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // A joist standing on end: two chords with webs between them.
  p.fillRect(14, 8, 8, 144, wood);
  // The web loop runs for y = 8, 44, 80 and 116, giving four V-shaped pairs between the chords'
  // inner edges; the last pair ends at row 152, the chords' bottom.
  p.fillRect(54, 8, 8, 144, wood);
  p.setPen(QPen(wood.darker(130), 5));
  for (int y = 8; y < 152; y += 36) {
    p.drawLine(22, y, 54, y + 18);
    p.drawLine(54, y + 18, 22, y + 36);
  }
  p.setPen(QPen(ink, 1));
  p.setBrush(QColor(170, 170, 180));
  // Rows 8, 26, ... 152 give nine plates on each side. Each plate is 6 pixels square and straddles
  // a chord's outer edge (x 14 on the left, x 62 on the right), and there is one at every web
  // point.
  for (int y = 8; y < 160; y += 18) {
    p.drawRect(10, y - 3, 6, 6);
    p.drawRect(60, y - 3, 6, 6);
  }
  return pixmap;
}
