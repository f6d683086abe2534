// Each item's dialog opened and left with OK, nothing changed, leaves the
// item's texts byte for byte as they were: a length written "0\"" or "0'"
// (which the length fields show as 0), a Cd text that the Cd box shows as
// one of its items (another case, another form of the number, Windows-1252
// bytes after the number) or as the dead-load lock, a free text in
// Windows-1252. A field the designer edits is saved as the dialog shows it.

#include <QAbstractButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/forms/frmAdvancedConcentratedLiveLoad.h"
#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/custom_design_consideration.h"
#include "joist/double_member.h"
#include "joist/gusset.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_uniform.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/support_custom.h"
#include "joist/support_pin.h"
#include "joist/support_simple.h"
#include "vcl/qt/dialogs.h"

namespace {

using TextsAsGiven = test_support::DialogTest;
using texts = std::vector<std::string>;

// An item of one kind: its dialog's OK button, how the item's edit is run
// and the item's texts.
struct row {
  const char* kind;
  const char* ok;
  std::function<bool()> edit;
  std::function<texts()> read;
};

template <class Spec>
row support(const char* kind, std::shared_ptr<Spec> spec, std::function<texts(const Spec&)> read) {
  return {kind, "AlignedButton2", [spec] { return spec->edit(); }, [spec, read] { return read(*spec); }};
}

template <class Spec>
row load(const char* kind, const char* ok, std::shared_ptr<Spec> spec, std::function<texts(const Spec&)> read) {
  return {kind, ok, [spec] { return spec->edit(false, [] {}); }, [spec, read] { return read(*spec); }};
}

template <class Spec>
row advanced(const char* kind, const char* ok, std::shared_ptr<Spec> spec, std::function<texts(const Spec&)> read) {
  return {kind, ok, [spec] { return spec->edit(); }, [spec, read] { return read(*spec); }};
}

template <class Spec>
texts positions(const Spec& spec) {
  return {spec.from(), spec.to()};
}

std::vector<row> items() {
  std::vector<row> rows;

  auto simple = std::make_shared<brindlast::support_simple>();
  simple->m_inset = "0\"";
  simple->m_bearing = "3.5\"";
  rows.push_back(support<brindlast::support_simple>("simple supports", simple, [](const auto& s) {
    return texts{s.m_inset, s.m_bearing};
  }));

  auto pin = std::make_shared<brindlast::support_pin>();
  pin->set_position("0'");
  pin->set_bearing("5.5\"");
  rows.push_back(support<brindlast::support_pin>("pin", pin, [](const auto& s) {
    return texts{s.position(), s.bearing()};
  }));

  auto custom = std::make_shared<brindlast::support_custom>();
  custom->set_position("0'0\"");
  custom->set_bearing("1.75\"");
  custom->set_fix_vertical(true);
  rows.push_back(support<brindlast::support_custom>("custom support", custom, [](const auto& s) {
    return texts{s.position(), s.bearing()};
  }));

  // The Cd box shows the item of its list whose number it is.
  auto uniform = std::make_shared<brindlast::load_uniform>();
  uniform->set_from("0'");
  uniform->set_to("13'");
  uniform->set_live_magnitude(40);
  uniform->set_cd_text("1.00");
  rows.push_back(load<brindlast::load_uniform>("uniform load", "btnOk", uniform, [](const auto& s) {
    return texts{s.from(), s.to(), s.cd_text()};
  }));

  auto lower_case = std::make_shared<brindlast::load_uniform>();
  lower_case->set_from("2'");
  lower_case->set_to("12'");
  lower_case->set_live_magnitude(40);
  lower_case->set_cd_text("1.15 snow load");
  rows.push_back(load<brindlast::load_uniform>("uniform load, Cd in other letters", "btnOk", lower_case,
                                               [](const auto& s) { return texts{s.cd_text()}; }));

  auto variable = std::make_shared<brindlast::load_linearly_variable>();
  variable->set_from("0\"");
  variable->set_to("13'");
  rows.push_back(load<brindlast::load_linearly_variable>("linearly variable load", "AlignedButton2", variable,
                                                         positions<brindlast::load_linearly_variable>));

  // A dead load locks the Cd box at 1.0, which the item's text already is.
  auto locked = std::make_shared<brindlast::load_concentrated>();
  locked->set_position("0'");
  locked->set_live_magnitude(300);
  locked->set_dead_magnitude(100);
  locked->set_cd_text("1.0");
  rows.push_back(load<brindlast::load_concentrated>("concentrated load with a dead load", "btnOk", locked,
                                                    [](const auto& s) { return texts{s.position(), s.cd_text()}; }));

  // Windows-1252: 96 is the en dash.
  auto dashed = std::make_shared<brindlast::load_concentrated>();
  dashed->set_position("6'");
  dashed->set_live_magnitude(300);
  dashed->set_cd_text("1.15 \x96 snow on the deck");
  rows.push_back(load<brindlast::load_concentrated>("concentrated load, Cd in Windows-1252", "btnOk", dashed,
                                                    [](const auto& s) { return texts{s.cd_text()}; }));

  auto gusset = std::make_shared<brindlast::gusset>();
  gusset->set_from("0\"");
  gusset->set_to("2'");
  rows.push_back(advanced<brindlast::gusset>("gusset", "btnOk", gusset, positions<brindlast::gusset>));

  auto doubled = std::make_shared<brindlast::double_member>();
  doubled->set_from("0'");
  doubled->set_to("4'");
  rows.push_back(advanced<brindlast::double_member>("double member", "AlignedButton2", doubled,
                                                    positions<brindlast::double_member>));

  auto missing = std::make_shared<brindlast::missing_member>();
  missing->set_from("0'0\"");
  missing->set_to("3'");
  rows.push_back(advanced<brindlast::missing_member>("missing member", "AlignedButton2", missing,
                                                     positions<brindlast::missing_member>));

  auto web = std::make_shared<brindlast::missing_web>();
  web->set_from("0\"");
  web->set_to("2'");
  rows.push_back(advanced<brindlast::missing_web>("missing web", "AlignedButton2", web,
                                                  positions<brindlast::missing_web>));

  auto scan = std::make_shared<brindlast::advanced_concentrated_live_load>();
  scan->set_scan_start("0'");
  scan->set_scan_stop("13'");
  rows.push_back(advanced<brindlast::advanced_concentrated_live_load>(
      "concentrated live load", "btnOk", scan, [](const auto& s) {
        return texts{s.scan_increment(), s.application_length(), s.snapshot_position(), s.scan_start(),
                     s.scan_stop()};
      }));

  // Windows-1252: e9 is e acute. Answered through the real input box.
  auto note = std::make_shared<brindlast::custom_design_consideration>();
  note->set_message("Check the r\xE9sidence's stair opening");
  rows.push_back({"custom design consideration", nullptr,
                  [note] {
                    const vcl::ScopedDialogHooks real_input_box({});
                    return note->edit();
                  },
                  [note] { return texts{note->message()}; }});
  return rows;
}

TEST_F(TextsAsGiven, EachItemsDialogLeftWithOkKeepsItsTexts) {
  register_concentrated_live_load_dialog();
  for (const row& r : items()) {
    SCOPED_TRACE(r.kind);
    const texts before = r.read();
    std::vector<std::string> seen;
    test_support::modal_user user([&](QDialog& dialog) {
      for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
        if (field->isVisible()) seen.push_back(field->text().toStdString());
      if (r.ok)
        child<QAbstractButton>(dialog, r.ok)->click();
      else
        QTest::keyClick(dialog.findChild<QLineEdit*>(), Qt::Key_Return);
    });
    ASSERT_TRUE(r.edit()) << "OK did not close the dialog";
    EXPECT_EQ(r.read(), before);
    // No text is shown with a replacement character.
    for (const std::string& text : seen) EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << text;
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// A free text in Windows-1252 shows its characters; changed by the
// designer, it is saved as shown, in UTF-8.
TEST_F(TextsAsGiven, AnEditedTextIsSavedAsShown) {
  brindlast::custom_design_consideration note;
  note.set_message("Check the r\xE9sidence's stair opening");
  dialogs.input_answers.push_back(QStringLiteral("Check the r\u00E9sidence's stair opening twice"));
  ASSERT_TRUE(note.edit());
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].value.toStdString(), "Check the r\xC3\xA9sidence's stair opening");
  EXPECT_EQ(note.message(), "Check the r\xC3\xA9sidence's stair opening twice");

  brindlast::load_concentrated dashed;
  dashed.set_position("6'");
  dashed.set_live_magnitude(300);
  dashed.set_cd_text("1.15 \x96 snow on the deck");
  {
    test_support::modal_user user([&](QDialog& dialog) {
      // Pasted over the Cd box's text.
      QLineEdit* cd = child<QComboBox>(dialog, "cboCd")->lineEdit();
      cd->selectAll();
      cd->insert(QStringLiteral("1.25 \u2013 crew on the deck"));
      child<QAbstractButton>(dialog, "btnOk")->click();
    });
    ASSERT_TRUE(dashed.edit(false, [] {}));
  }
  EXPECT_EQ(dashed.cd_text(), "1.25 \xE2\x80\x93 crew on the deck");
  EXPECT_EQ(dashed.cd(), 1.25L);

  // A rule of the dialog that shows another value on the designer's move is
  // what OK writes: a dead load typed locks a Cd of 1.15 at 1.0.
  brindlast::load_concentrated snow;
  snow.set_position("6'");
  snow.set_live_magnitude(300);
  snow.set_dead_magnitude(100);
  snow.set_cd_text("1.15");
  test_support::modal_user ok([&](QDialog& dialog) {
    type(child<QLineEdit>(dialog, "editDeadMagnitude"), QStringLiteral("120"));
    child<QAbstractButton>(dialog, "btnOk")->click();
  });
  ASSERT_TRUE(snow.edit(false, [] {}));
  EXPECT_EQ(snow.cd_text(), "1.0 (Remove Dead Loads to Change)");
  EXPECT_EQ(snow.cd(), 1.0L);
}

}  // namespace
