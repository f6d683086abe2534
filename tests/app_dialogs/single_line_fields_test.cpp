// The dialogs' text fields whose text ends in one line of the joist file
// (the custom design consideration's text, the Cd texts, positions and
// bearings): a line break pasted into them becomes a blank, as in the main
// window's fields, so that the spec's text never holds one.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

#include "app/dialogs/TformLoadConcentratedEdit.h"
#include "app/dialogs/TformLoadUniformEdit.h"
#include "app/dialogs/TformSimpleSupportEdit.h"
#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/custom_design_consideration.h"
#include "joist/load_concentrated.h"
#include "joist/load_uniform.h"
#include "joist/support_simple.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/dialogs.h"

namespace {

using SingleLineDialogFields = test_support::DialogTest;

void paste_over(QLineEdit* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  edit->setFocus();
  edit->selectAll();
  QTest::keySequence(edit, QKeySequence::Paste);
}

// Through the real input box (no hook answers it): the text pasted with
// its line breaks is stored as one line.
TEST_F(SingleLineDialogFields, CustomDesignConsiderationTakesOneLine) {
  const vcl::ScopedDialogHooks real_input_box({});
  test_support::modal_user user([](QDialog& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    paste_over(edit, QStringLiteral("Check the stair opening\r\n[Advanced/0]\nby the engineer"));
    EXPECT_EQ(edit->text().toStdString(), "Check the stair opening [Advanced/0] by the engineer");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  window->actAdvancedDesignConsideration->trigger();
  EXPECT_EQ(user.runs, 1);
  ASSERT_EQ(joist().advanced_count(), 1);
  EXPECT_EQ(dynamic_cast<const brindlast::custom_design_consideration&>(*joist().advanced(0)).message(),
            "Check the stair opening [Advanced/0] by the engineer");
}

TEST_F(SingleLineDialogFields, CdTextsPositionsAndBearingsTakeOneLine) {
  {
    brindlast::load_uniform spec;
    TformLoadUniformEdit dialog(&spec);
    open(dialog);
    paste_over(child<QComboBox>(dialog, "cboCd")->lineEdit(), QStringLiteral("1.15\r\nSnow"));
    EXPECT_EQ(child<QComboBox>(dialog, "cboCd")->currentText().toStdString(), "1.15 Snow");
    paste_over(child<QLineEdit>(dialog, "editFrom"), QStringLiteral("2'\n"));
    EXPECT_EQ(child<QLineEdit>(dialog, "editFrom")->text().toStdString(), "2' ");
  }
  {
    brindlast::load_concentrated spec;
    TformLoadConcentratedEdit dialog(&spec);
    open(dialog);
    paste_over(child<QComboBox>(dialog, "cboCd")->lineEdit(), QStringLiteral("1.25\nConstruction"));
    paste_over(child<QLineEdit>(dialog, "editLength"), QStringLiteral("6'\r\n6\""));
    EXPECT_EQ(child<QLineEdit>(dialog, "editLength")->text().toStdString(), "6' 6\"");
    child<QLineEdit>(dialog, "editLength")->setText(QStringLiteral("6'6\""));
    child<QLineEdit>(dialog, "editLiveMagnitude")->setText(QStringLiteral("100"));
    ASSERT_TRUE(press(dialog, "btnOk"));
    EXPECT_EQ(spec.cd_text(), "1.25 Construction");
  }
  {
    brindlast::support_simple spec;
    TformSimpleSupportEdit dialog(&spec);
    open(dialog);
    paste_over(child<QComboBox>(dialog, "editBearing")->lineEdit(), QStringLiteral("3.5\"\r\n"));
    EXPECT_EQ(child<QComboBox>(dialog, "editBearing")->currentText().toStdString(), "3.5\" ");
  }
  EXPECT_TRUE(error_texts().empty());
}

}  // namespace
