// A custom design consideration's text through its input box: left as it
// opened, its bytes stay (Windows-1252 too); once the designer edits it,
// what it shows is saved, in UTF-8, also when it shows the text it opened
// with again.

#include <QLineEdit>
#include <functional>
#include <string>

#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/custom_design_consideration.h"
#include "vcl/qt/dialogs.h"

namespace {

using DesignConsiderationText = test_support::DialogTest;

TEST_F(DesignConsiderationText, TheTextStandsUntilTheDesignerEditsIt) {
  struct row {
    const char* why;
    std::string given;
    std::function<void(QLineEdit*)> move;
    std::string saved;
  };
  const row rows[] = {
      {"left as it opened", "Lot 12 r\xE9sidence", [](QLineEdit*) {}, "Lot 12 r\xE9sidence"},
      {"one character typed over", "Lot 12 r\xE9sidence",
       [](QLineEdit* edit) {
         edit->setSelection(5, 1);
         QTest::keyClicks(edit, QStringLiteral("3"));
       },
       "Lot 13 r\xC3\xA9sidence"},
      {"typed away and back", "Lot 12 r\xE9sidence",
       [](QLineEdit* edit) {
         edit->end(false);
         QTest::keyClick(edit, Qt::Key_Backspace);
         QTest::keyClicks(edit, QStringLiteral("e"));
       },
       "Lot 12 r\xC3\xA9sidence"},
      {"emptied", "Lot 12",
       [](QLineEdit* edit) {
         edit->selectAll();
         QTest::keyClick(edit, Qt::Key_Delete);
       },
       ""},
  };
  // The real input box, which the designer answers.
  const vcl::ScopedDialogHooks real_input_box({});
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    brindlast::custom_design_consideration note;
    note.set_message(r.given);
    test_support::modal_user user([&](QDialog& dialog) {
      auto* edit = dialog.findChild<QLineEdit*>();
      ASSERT_NE(edit, nullptr);
      r.move(edit);
      QTest::keyClick(edit, Qt::Key_Return);
    });
    ASSERT_TRUE(note.edit());
    EXPECT_EQ(user.runs, 1);
    EXPECT_EQ(note.message(), r.saved);
  }
}

// An answer that a test gives instead of the box is what the designer
// typed: saved as given, in UTF-8.
TEST_F(DesignConsiderationText, AnAnswerInsteadOfTheBoxIsTyped) {
  brindlast::custom_design_consideration note;
  note.set_message("Lot 12 r\xE9sidence");
  dialogs.input_answers.push_back(QStringLiteral("Lot 14 r\u00E9sidence"));
  ASSERT_TRUE(note.edit());
  EXPECT_EQ(note.message(), "Lot 14 r\xC3\xA9sidence");
}

}  // namespace
