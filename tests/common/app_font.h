#ifndef TESTS_COMMON_APP_FONT_H
#define TESTS_COMMON_APP_FONT_H

// The interface fonts that the tests of clipped texts run under, and a
// guard that sets the application's font for its life.

#include <QApplication>
#include <QFont>
#include <QString>
#include <vector>

namespace test_support {

// The monospace families of the tests, both installed with the build's
// packages: their capitals and digits run wider than a proportional font's,
// each in its own measure.
inline constexpr const char* monospace_families[] = {"DejaVu Sans Mono", "Liberation Mono"};

// A monospace font of that family at 11 points.
inline QFont monospace_font(const char* family = monospace_families[0]) {
  QFont font(QString::fromLatin1(family));
  font.setPointSize(11);
  return font;
}

// The application's font as it is now, and each monospace font.
inline std::vector<QFont> interface_fonts() {
  std::vector<QFont> fonts{QApplication::font()};
  for (const char* family : monospace_families) fonts.push_back(monospace_font(family));
  return fonts;
}

class scoped_app_font {
 public:
  explicit scoped_app_font(const QFont& font) { QApplication::setFont(font); }
  ~scoped_app_font() { QApplication::setFont(m_saved); }
  scoped_app_font(const scoped_app_font&) = delete;
  scoped_app_font& operator=(const scoped_app_font&) = delete;

 private:
  QFont m_saved = QApplication::font();
};

}  // namespace test_support

#endif
