// A file's text shown as it was written: UTF-8 when its bytes are UTF-8 in
// every respect, else each byte as its Windows-1252 character. A field's
// limit on typing holds for what the user types, pastes or drops, as the
// platform's edit limit does, never for a text set in code; and a field
// filled from a file's text gives back its bytes until it shows something
// else.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "vcl/qt/convert.h"
#include "vcl/qt/given_text.h"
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
  };
  for (const row& r : rows) EXPECT_EQ(vcl::to_QString_as_given(r.bytes), r.shown) << r.why;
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

TEST(GivenTexts, AFilledFieldGivesBackItsBytesUntilItShowsSomethingElse) {
  QLineEdit edit;
  vcl::keep_single_line(&edit);
  vcl::show_given_text(&edit, "r\xE9sidence \x96 deck");
  EXPECT_EQ(edit.text(), QStringLiteral("r\u00E9sidence \u2013 deck"));
  EXPECT_EQ(vcl::text_to_store(&edit), "r\xE9sidence \x96 deck");
  edit.end(false);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(vcl::text_to_store(&edit), "r\xC3\xA9sidence \xE2\x80\x93 dec");
  QTest::keyClicks(&edit, QStringLiteral("k"));
  EXPECT_EQ(vcl::text_to_store(&edit), "r\xE9sidence \x96 deck") << "shown as filled again";

  // A text shown in the form's own way (a length's zero as 0) is
  // remembered as the bytes given.
  edit.setText(QStringLiteral("0"));
  vcl::remember_given_text(&edit, "0'0\"");
  EXPECT_EQ(vcl::text_to_store(&edit), "0'0\"");
  edit.setText(QStringLiteral("6\""));
  EXPECT_EQ(vcl::text_to_store(&edit), "6\"");

  // A field never filled gives what it shows.
  QLineEdit plain;
  plain.setText(QStringLiteral("\u00E9"));
  EXPECT_EQ(vcl::text_to_store(&plain), "\xC3\xA9");
}

}  // namespace
