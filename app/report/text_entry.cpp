/*
 * Builds one report line from a string, a stream's text or a C string, each delegating to the
 * string form. The setters return the entry so that a line can be made and marked in one
 * expression.
 */
#include "app/report/text_entry.h"

#include <utility>

text_entry::text_entry(std::string text, TFontStyles style, float size)
    : m_style(style), m_size(size), m_text(std::move(text)) {}

text_entry::text_entry(const std::ostringstream& stream, TFontStyles style, float size)
    : text_entry(stream.str(), style, size) {}

text_entry::text_entry(const char* text, TFontStyles style, float size)
    : text_entry(std::string(text ? text : ""), style, size) {}

text_entry& text_entry::set_heading(bool heading) {
  m_heading = heading;
  return *this;
}

text_entry& text_entry::set_color(TColor color) {
  m_color = color;
  return *this;
}
