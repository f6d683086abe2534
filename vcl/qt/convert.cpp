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

namespace {

// Windows-1252 bytes 80 to 9F; the five that it leaves undefined (81, 8D,
// 8F, 90, 9D) stand for the control characters of the same number, as
// Windows reads them.
constexpr char16_t windows_1252_80_to_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Whether the bytes are UTF-8 as Unicode has it: no stray continuation
// byte, no sequence cut short, no overlong form, no surrogate, nothing
// above U+10FFFF.
bool is_utf8(const std::string& bytes) {
  const std::size_t size = bytes.size();
  for (std::size_t i = 0; i < size;) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length;
    char32_t code;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07u;
    } else {
      return false;
    }
    if (size - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0u) != 0x80u) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

QString to_QString_as_given(const std::string& bytes) {
  if (is_utf8(bytes)) return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    text += QChar(code >= 0x80 && code <= 0x9F ? windows_1252_80_to_9f[code - 0x80] : char16_t(code));
  }
  return text;
}

AnsiString to_AnsiString(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return AnsiString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QRect to_QRect(const TRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

}  // namespace vcl
