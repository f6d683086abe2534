#ifndef VCL_GRAPHICS_H
#define VCL_GRAPHICS_H

// Stand-in for the platform's drawing values: colours, rectangles, and the
// pen, brush and font that a canvas applies before each primitive. Plain
// values without any display, so code that only sets them needs no toolkit.

#include <cstdint>
#include <string>

// A colour in the platform's 0x00BBGGRR form.
using TColor = std::uint32_t;

constexpr TColor color_rgb(unsigned red, unsigned green, unsigned blue) {
  return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
constexpr unsigned color_red(TColor c) { return c & 0xFF; }
constexpr unsigned color_green(TColor c) { return (c >> 8) & 0xFF; }
constexpr unsigned color_blue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = color_rgb(0, 0, 0);
constexpr TColor clWhite = color_rgb(255, 255, 255);
constexpr TColor clRed = color_rgb(255, 0, 0);
constexpr TColor clGreen = color_rgb(0, 128, 0);
constexpr TColor clBlue = color_rgb(0, 0, 255);
constexpr TColor clSilver = color_rgb(192, 192, 192);
// The system colours are fixed at the platform's default scheme, so that a
// drawing comes out the same on every desktop.
constexpr TColor clBtnFace = color_rgb(240, 240, 240);
constexpr TColor clWindow = color_rgb(255, 255, 255);
constexpr TColor clWindowText = color_rgb(0, 0, 0);
constexpr TColor clInfoBk = color_rgb(255, 255, 225);

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// A rectangle whose right and bottom edges lie outside it.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of font styles: << adds a style, >> removes one.
class TFontStyles {
 public:
  TFontStyles() = default;
  TFontStyles& operator<<(TFontStyle s) {
    m_bits |= bit(s);
    return *this;
  }
  TFontStyles& operator>>(TFontStyle s) {
    m_bits &= static_cast<std::uint8_t>(~bit(s));
    return *this;
  }
  bool Contains(TFontStyle s) const { return (m_bits & bit(s)) != 0; }
  bool Empty() const { return m_bits == 0; }
  friend bool operator==(const TFontStyles&, const TFontStyles&) = default;

 private:
  static std::uint8_t bit(TFontStyle s) { return static_cast<std::uint8_t>(1u << s); }
  std::uint8_t m_bits = 0;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
// pmXor combines the pen's colour with the pixels underneath by exclusive or.
enum TPenMode { pmCopy, pmXor };
// bsBDiagonal: lines rising from left to right, the gaps left transparent.
enum TBrushStyle { bsSolid, bsClear, bsBDiagonal };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // pixels; 0 draws as 1
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

// A font. Height is in pixels, negative for the character height (what the
// canvas draws), positive for the cell height; Size is in points and is
// derived from Height through PixelsPerInch, rounded as the platform rounds.
// An empty Name stands for the platform's default font.
struct TFont {
  std::string Name;
  TColor Color = clWindowText;
  TFontStyles Style;
  int Height = -11;
  int PixelsPerInch = 96;

  int Size() const;
  void SetSize(int points);
  friend bool operator==(const TFont&, const TFont&) = default;
};

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

#endif
