// A custom design consideration's text through its input box: given back
// as it was shown, its bytes stay (Windows-1252 too); any other answer is
// saved as typed, also one of the same length as the text shown.

#include <string>

#include "dialog_fixture.h"
#include "joist/custom_design_consideration.h"

namespace {

using DesignConsiderationText = test_support::DialogTest;

TEST_F(DesignConsiderationText, AnAnswerIsSavedUnlessItIsTheTextShown) {
  struct row {
    const char* why;
    std::string given;
    QString answer;
    std::string saved;
  };
  const row rows[] = {
      {"Windows-1252 given back", "Lot 12 r\xE9sidence", QStringLiteral("Lot 12 r\u00E9sidence"),
       "Lot 12 r\xE9sidence"},
      {"one character typed over", "Lot 12 r\xE9sidence", QStringLiteral("Lot 13 r\u00E9sidence"),
       "Lot 13 r\xC3\xA9sidence"},
      {"emptied", "Lot 12", QString(), ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    brindlast::custom_design_consideration note;
    note.set_message(r.given);
    dialogs.input_answers.push_back(r.answer);
    ASSERT_TRUE(note.edit());
    EXPECT_EQ(note.message(), r.saved);
  }
}

}  // namespace
