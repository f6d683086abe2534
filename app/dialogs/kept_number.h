#ifndef APP_DIALOGS_KEPT_NUMBER_H
#define APP_DIALOGS_KEPT_NUMBER_H

// Numbers that a form fills from a joist file into fields that show them in
// their own way: a magnitude to six digits, a spin box's whole number, the
// nearest number a spin box takes. While a field still shows what it was
// filled with, the number behind it is written back as the file gave it;
// once the designer, or a rule of the form, changes the field, what the
// field shows is taken. Texts are kept alike (vcl/qt/given_text.h).

#include <QString>
#include <map>

class QLineEdit;
class QObject;

namespace vex_bcb {
class TVexSpinCombo;
}

class kept_numbers {
 public:
  // Remembers value as the number behind what the field shows now.
  void keep(const QLineEdit* field, long double value);
  void keep(const vex_bcb::TVexSpinCombo* field, long double value);
  // For a field of another kind, with the text it shows.
  void keep(const QObject* field, const QString& shown, long double value);

  // Lets the field's number go: what the field shows is taken from now on.
  void forget(const QObject* field) { m_kept.erase(field); }

  // Whether the field still shows what it showed when its number was kept.
  bool shows_kept(const QLineEdit* field) const;
  bool shows_kept(const vex_bcb::TVexSpinCombo* field) const;
  bool shows_kept(const QObject* field, const QString& shown) const;

  // The number to write back: the kept one while the field shows what it
  // showed then, else read, the number read from what it shows.
  long double value(const QLineEdit* field, long double read) const;
  long double value(const vex_bcb::TVexSpinCombo* field, long double read) const;
  long double value(const QObject* field, const QString& shown, long double read) const;

 private:
  struct kept {
    QString shown;
    long double value;
  };
  std::map<const QObject*, kept> m_kept;
};

// The whole number nearest to value that an int holds, toward zero: what a
// spin box shows of it (before its own bounds).
int nearest_whole(long double value);

// Shows a magnitude in its box (magnitude_text) and keeps the number.
void show_magnitude(QLineEdit* box, long double value, kept_numbers& kept);

#endif
