#ifndef VEX_BCB_AUTO_TFONT_STYLE_H
#define VEX_BCB_AUTO_TFONT_STYLE_H

// Scope guard: the font's style comes back when the scope is left, also by
// an exception. It changes nothing itself.

#include "vcl/Graphics.h"

namespace vex_bcb {

class auto_TFont_Style {
 public:
  explicit auto_TFont_Style(TFont* font) : m_font(font), m_style(font->Style) {}
  ~auto_TFont_Style() { m_font->Style = m_style; }
  auto_TFont_Style(const auto_TFont_Style&) = delete;
  auto_TFont_Style& operator=(const auto_TFont_Style&) = delete;

 private:
  TFont* m_font;
  TFontStyles m_style;
};

}  // namespace vex_bcb

#endif
