#include "vcl/qt/convert.h"

#include <QByteArray>

namespace vcl {

QColor to_QColor(TColor color) {
  return QColor(static_cast<int>(color_red(color)), static_cast<int>(color_green(color)),
                static_cast<int>(color_blue(color)));
}

TColor to_TColor(const QColor& color) {
  const QColor rgb = color.toRgb();
  return color_rgb(static_cast<unsigned>(rgb.red()), static_cast<unsigned>(rgb.green()),
                   static_cast<unsigned>(rgb.blue()));
}

QString to_QString(const AnsiString& text) {
  return QString::fromUtf8(text.c_str(), static_cast<qsizetype>(text.Length()));
}

AnsiString to_AnsiString(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return AnsiString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QRect to_QRect(const TRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

}  // namespace vcl
