#ifndef VCL_QT_CONVERT_H
#define VCL_QT_CONVERT_H

// Conversions between the platform stand-ins and Qt's values. Texts are
// UTF-8 in an AnsiString.

#include <QColor>
#include <QRect>
#include <QString>
#include <string>

#include "vcl/AnsiString.h"
#include "vcl/Graphics.h"

namespace vcl {

QColor to_QColor(TColor color);
TColor to_TColor(const QColor& color);
QString to_QString(const AnsiString& text);
AnsiString to_AnsiString(const QString& text);
// A text as a file gave it, to be shown: bytes that are UTF-8 read as
// UTF-8; any others read as Windows-1252, the 8-bit text of files written
// on older systems, so that each byte shows as its own character (none as
// a replacement character) and the text reads as it was written.
QString to_QString_as_given(const std::string& bytes);
// The same pixels: right and bottom stay outside.
QRect to_QRect(const TRect& rect);

}  // namespace vcl

#endif
