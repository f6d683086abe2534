#ifndef VCL_QT_CONVERT_H
#define VCL_QT_CONVERT_H

// Conversions between the platform stand-ins and Qt's values. Texts are
// UTF-8 in an AnsiString.

#include <QColor>
#include <QRect>
#include <QString>

#include "vcl/AnsiString.h"
#include "vcl/Graphics.h"

namespace vcl {

QColor to_QColor(TColor color);
TColor to_TColor(const QColor& color);
QString to_QString(const AnsiString& text);
AnsiString to_AnsiString(const QString& text);
// The same pixels: right and bottom stay outside.
QRect to_QRect(const TRect& rect);

}  // namespace vcl

#endif
