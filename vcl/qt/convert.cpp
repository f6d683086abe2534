#include "vcl/qt/convert.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>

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

QString to_QString_as_given(const std::string& bytes) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (view.isValidUtf8()) return QString::fromUtf8(view);
  // Qt's decoder gives each byte of 80 to 9F its Windows-1252 character,
  // and the five that Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D)
  // the control characters of the same number, as Windows reads them. Qt
  // built without ICU has no such decoder: Latin-1 then keeps every byte
  // as the character of its number.
  QStringDecoder windows_1252("windows-1252");
  if (!windows_1252.isValid()) return QString::fromLatin1(view);
  return windows_1252.decode(view);
}

AnsiString to_AnsiString(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return AnsiString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QRect to_QRect(const TRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

}  // namespace vcl
