/*
 * Draws the six load-set tab icons on demand, caches them, and records on each tab which icon it
 * shows. Parity picks the colour (even grey, odd green) and index / 2 picks the shape, so mark_tab
 * turns grey into green by adding 1. tab_mark reads back the index stored in the tab bar's data
 * rather than comparing icons.
 */
#include "app/dialogs/tab_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <array>

namespace {

QPixmap draw_icon(int index) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor colour = index % 2 == 0 ? QColor(128, 128, 128) : QColor(0, 160, 0);
  painter.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(colour);
  switch (index / 2) {
    case 0:  // down
      painter.drawLine(QPointF(8, 2), QPointF(8, 10));
      painter.drawPolygon(QPolygonF({QPointF(4, 9), QPointF(12, 9), QPointF(8, 14)}));
      break;
    case 1:  // right
      painter.drawLine(QPointF(2, 8), QPointF(10, 8));
      painter.drawPolygon(QPolygonF({QPointF(9, 4), QPointF(9, 12), QPointF(14, 8)}));
      break;
    // Indices 4 and 5 land here, since tab_icon passes only 0 to 5.
    default: {  // turning
      QPainterPath arc;
      // The path starts on the circle at 200 degrees and sweeps 250 degrees from there. The
      // arrowhead drawn below sits near that start point.
      arc.arcMoveTo(QRectF(3, 3, 10, 10), 200);
      arc.arcTo(QRectF(3, 3, 10, 10), 200, 250);
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(arc);
      painter.setBrush(colour);
      painter.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(7, 8), QPointF(4, 12)}));
      break;
    }
  }
  return pixmap;
}

}  // namespace

QIcon tab_icon(int index) {
  static std::array<QIcon, 6> icons;
  // An index out of range gives a null icon instead of reaching into the array.
  if (index < 0 || index >= 6) return QIcon();
  // Each icon is drawn on its first use; a null QIcon marks one that is not yet drawn.
  if (icons[static_cast<std::size_t>(index)].isNull())
    icons[static_cast<std::size_t>(index)] = QIcon(draw_icon(index));
  return icons[static_cast<std::size_t>(index)];
}

void mark_tab(QTabWidget* tabs, QWidget* page, int grey_index, bool loaded) {
  const int tab = tabs->indexOf(page);
  if (tab < 0) return;
  const int icon = grey_index + (loaded ? 1 : 0);
  tabs->setTabIcon(tab, tab_icon(icon));
  // The index goes into the tab data, so that tab_mark can read it back.
  tabs->tabBar()->setTabData(tab, icon);
}

int tab_mark(const QTabWidget* tabs, const QWidget* page) {
  // indexOf takes a non-const pointer; it only compares the pointer.
  const int tab = tabs->indexOf(const_cast<QWidget*>(page));
  if (tab < 0) return -1;
  const QVariant data = tabs->tabBar()->tabData(tab);
  return data.isValid() ? data.toInt() : -1;
}
