// A file's text shown as it was written: UTF-8 when its bytes are UTF-8 in
// every respect, else each byte as its Windows-1252 character. A field's
// limit on typing holds for what the user types, pastes or drops, as the
// platform's edit limit does, never for a text set in code; and a field
// filled from a file's text shows its start and gives back its bytes (or
// the number behind it) until the designer's first edit of it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <optional>
#include <string>

#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"
#include "vcl/qt/single_line.h"

namespace {

TEST(GivenTexts, BytesThatAreNotUtf8ShowAsWindows1252) {
  struct row {
    const char* why;
    std::string bytes;
    QString shown;
  };
  const row rows[] = {
      {"ASCII", "Lot 12", QStringLiteral("Lot 12")},
      {"UTF-8 e acute", "r\xC3\xA9sidence", QStringLiteral("r\u00E9sidence")},
      {"UTF-8 of four bytes", "\xF0\x9F\x8F\xA0", QString::fromUcs4(U"\U0001F3E0", 1)},
      {"Windows-1252 e acute", "r\xE9sidence", QStringLiteral("r\u00E9sidence")},
      {"curly quotes, en dash, euro", "\x93x\x94 \x96 \x80", QStringLiteral("\u201Cx\u201D \u2013 \u20AC")},
      {"a byte Windows-1252 leaves undefined", "a\x81", QStringLiteral("a\u0081")},
      // One byte that is not UTF-8 makes the whole text Windows-1252.
      {"UTF-8 and Windows-1252 mixed", "\xC3\xA9\xE9", QStringLiteral("\u00C3\u00A9\u00E9")},
      {"an overlong slash", "\xC0\xAF", QStringLiteral("\u00C0\u00AF")},
      {"a surrogate", "\xED\xA0\x80", QStringLiteral("\u00ED\u00A0\u20AC")},
      {"a sequence cut short", "\xE2\x80", QStringLiteral("\u00E2\u20AC")},
      {"above U+10FFFF", "\xF4\x90\x80\x80", QStringLiteral("\u00F4\u0090\u20AC\u20AC")},
      // The last code point there is, and the last of three bytes, are UTF-8.
      {"U+10FFFF", "a\xF4\x8F\xBF\xBF", QStringLiteral("a") + QString::fromUcs4(U"\U0010FFFF", 1)},
      {"U+FFFF", "\xEF\xBF\xBF", QString(QChar(0xFFFF))},
      // Overlong forms whose lead byte may begin a sequence of their length.
      {"a slash in three bytes", "\xE0\x80\xAF", QStringLiteral("\u00E0\u20AC\u00AF")},
      {"a slash in four bytes", "\xF0\x80\x80\xAF", QStringLiteral("\u00F0\u20AC\u20AC\u00AF")},
      {"U+07FF in three bytes", "\xE0\x9F\xBF", QStringLiteral("\u00E0\u0178\u00BF")},
  };
  for (const row& r : rows) EXPECT_EQ(vcl::to_QString_as_given(r.bytes), r.shown) << r.why;
}

// Bytes 80 to 9F are where Windows-1252 differs from Latin-1: each shows as
// its own character, and the five it leaves undefined as the control
// character of their number. Alone, and all in one text.
TEST(GivenTexts, EachByteFrom80To9FShowsItsWindows1252Character) {
  const char16_t windows_1252[32] = {
      u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
      u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
      u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
      u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};
  std::string all;
  QString all_shown;
  for (int i = 0; i < 32; ++i) {
    const std::string byte(1, static_cast<char>(0x80 + i));
    EXPECT_EQ(vcl::to_QString_as_given(byte).toStdString(), QString(QChar(windows_1252[i])).toStdString())
        << "byte " << std::hex << 0x80 + i;
    all += byte;
    all_shown += QChar(windows_1252[i]);
  }
  EXPECT_EQ(vcl::to_QString_as_given(all).toStdString(), all_shown.toStdString());
  // Around them, the bytes are their Latin-1 characters.
  EXPECT_EQ(vcl::to_QString_as_given("\x7F\xA0\xFF\xE9"), QStringLiteral("\u007F\u00A0\u00FF\u00E9"));
}

TEST(GivenTexts, TheLimitHoldsForTypingNotForATextSetInCode) {
  QLineEdit edit;
  vcl::keep_single_line(&edit, 10);
  edit.setFocus();
  QTest::keyClicks(&edit, QStringLiteral("0123456789abc"));
  EXPECT_EQ(edit.text(), "0123456789");

  // A paste into the middle goes in as far as the limit.
  edit.setText(QStringLiteral("01234567"));
  edit.setCursorPosition(4);
  edit.insert(QStringLiteral("abcd"));
  EXPECT_EQ(edit.text(), "0123ab4567");
  EXPECT_EQ(edit.cursorPosition(), 6);

  // Set in code, a longer text stays whole; typing adds nothing to it, and
  // a selection typed over goes with nothing in its place until the text
  // is within the limit.
  edit.setText(QStringLiteral("0123456789ABCDE"));
  EXPECT_EQ(edit.text(), "0123456789ABCDE");
  edit.setCursorPosition(15);
  QTest::keyClicks(&edit, QStringLiteral("x"));
  EXPECT_EQ(edit.text(), "0123456789ABCDE");
  edit.setSelection(0, 3);
  QTest::keyClicks(&edit, QStringLiteral("x"));
  EXPECT_EQ(edit.text(), "3456789ABCDE");
  edit.setSelection(0, 5);
  QTest::keyClicks(&edit, QStringLiteral("xyz"));
  EXPECT_EQ(edit.text(), "xyz89ABCDE");
  // Pasted line breaks still become blanks.
  edit.clear();
  edit.insert(QStringLiteral("a\r\nb\nc"));
  EXPECT_EQ(edit.text(), "a b c");
}

// A field's given value stands until the designer's first edit of the
// field, whatever the field then shows: each move lets it go, a write of
// the program never does.
TEST(GivenTexts, TheValueStandsUntilTheDesignersFirstEdit) {
  struct row {
    const char* why;
    std::function<void(QLineEdit&)> move;
    bool holds;
  };
  const auto keys = [](QString typed) {
    return [typed](QLineEdit& edit) {
      edit.end(false);
      QTest::keyClick(&edit, Qt::Key_Backspace);
      QTest::keyClicks(&edit, typed);
    };
  };
  const row rows[] = {
      {"nothing", [](QLineEdit&) {}, true},
      {"the program's text, the same and another",
       [](QLineEdit& edit) {
         edit.setText(QStringLiteral("Lot 13"));
         edit.setText(QStringLiteral("Lot 12"));
       },
       true},
      {"typed away and back", keys(QStringLiteral("2")), false},
      {"pasted",
       [](QLineEdit& edit) {
         QGuiApplication::clipboard()->setText(QStringLiteral("Lot 12"));
         edit.selectAll();
         QTest::keySequence(&edit, QKeySequence::Paste);
       },
       false},
      {"cut and undone",
       [](QLineEdit& edit) {
         edit.selectAll();
         QTest::keySequence(&edit, QKeySequence::Cut);
         QTest::keySequence(&edit, QKeySequence::Undo);
       },
       false},
      {"a form's rule", [](QLineEdit& edit) { vcl::let_given_go(&edit); }, false},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    QLineEdit edit;
    vcl::show_given_text(&edit, "Lot 12 r\xE9sidence");
    edit.setText(QStringLiteral("Lot 12"));
    vcl::give_number(&edit, 12.25L);
    r.move(edit);
    EXPECT_EQ(edit.text(), "Lot 12");
    EXPECT_EQ(vcl::holds_given(&edit), r.holds);
    EXPECT_EQ(vcl::text_to_store(&edit), r.holds ? "Lot 12 r\xE9sidence" : "Lot 12");
    EXPECT_EQ(vcl::given_number(&edit), r.holds ? std::optional<long double>(12.25L) : std::nullopt);
  }
}

TEST(GivenTexts, AComboBoxHoldsItsValueUntilAChoiceOrTyping) {
  const auto box_with = [](QComboBox& box) {
    box.setEditable(true);
    box.addItems({QStringLiteral("1.0 Occupancy Live Load"), QStringLiteral("1.15 Snow Load")});
    box.setCurrentIndex(0);
    vcl::give_text(&box, "1.00");
  };
  {
    QComboBox box;
    box_with(box);
    box.setCurrentIndex(1);
    box.setCurrentIndex(0);
    EXPECT_EQ(vcl::text_to_store(&box), "1.00") << "the program's choice";
    box.setCurrentIndex(0);
    emit box.activated(0);
    EXPECT_EQ(vcl::text_to_store(&box), "1.0 Occupancy Live Load") << "the same item chosen";
  }
  {
    QComboBox box;
    box_with(box);
    const QPointF at(5, 5);
    QWheelEvent down(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &down);
    EXPECT_EQ(vcl::text_to_store(&box), "1.15 Snow Load") << "the wheel";
  }
  {
    QComboBox box;
    box_with(box);
    box.lineEdit()->end(false);
    QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(box.lineEdit(), QStringLiteral("d"));
    EXPECT_EQ(vcl::text_to_store(&box), "1.0 Occupancy Live Load") << "typed back";
  }
  {
    // Given anew, it holds again.
    QLineEdit edit;
    vcl::give_text(&edit, "0'0\"");
    QTest::keyClicks(&edit, QStringLiteral("1"));
    vcl::give_text(&edit, "1\"");
    EXPECT_EQ(vcl::text_to_store(&edit), "1\"");
    // A field never given gives what it shows.
    QLineEdit plain;
    plain.setText(QStringLiteral("\u00E9"));
    EXPECT_FALSE(vcl::holds_given(&plain));
    EXPECT_EQ(vcl::text_to_store(&plain), "\xC3\xA9");
    EXPECT_EQ(vcl::given_number(&plain), std::nullopt);
  }
}

// A text longer than its field shows from its start, as the platform's
// edit shows a text set in it, not scrolled to its end.
TEST(GivenTexts, AFilledLongTextShowsItsStart) {
  QLineEdit edit;
  edit.setFixedWidth(80);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  const std::string text = "Living room floor over the garage, doubled under the bearing wall 8'6\"";
  vcl::show_given_text(&edit, text);
  EXPECT_EQ(edit.cursorPosition(), 0);
  // The first character shows at the field's left, where the cursor stands.
  EXPECT_LT(edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10);
}

}  // namespace
