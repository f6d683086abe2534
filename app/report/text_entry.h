#ifndef APP_REPORT_TEXT_ENTRY_H
#define APP_REPORT_TEXT_ENTRY_H

// One line of the printed report: its text with the font style, the size in
// points (drawn at its integer part), a section-heading flag and the font
// colour. The text may be longer than a column and may hold line breaks;
// the page layout wraps both.

#include <sstream>
#include <string>

#include "vcl/Graphics.h"

class text_entry {
 public:
  text_entry(std::string text, TFontStyles style, float size);
  // The text written into the stream so far.
  text_entry(const std::ostringstream& stream, TFontStyles style, float size);
  text_entry(const char* text, TFontStyles style, float size);

  // Each stores its value and returns the entry, so that a line is made and
  // marked in one expression.
  text_entry& set_heading(bool heading);
  text_entry& set_color(TColor color);

  TFontStyles style() const { return m_style; }
  float size() const { return m_size; }
  const std::string& text() const { return m_text; }
  bool heading() const { return m_heading; }
  TColor color() const { return m_color; }

 private:
  TFontStyles m_style;
  float m_size;
  std::string m_text;
  bool m_heading = false;
  TColor m_color = 0;
};

#endif
