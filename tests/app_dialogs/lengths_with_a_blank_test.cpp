// A length a file gives with a blank before it (" 2'") opens in every
// family of dialogs (the supports, the loads, the modifications and the scan
// of a concentrated live load) and shows in its field without the blank;
// left as shown and closed with OK, the dialog keeps the length's bytes,
// blank and all. (The gusset's and the scan's dialogs read the lengths as
// the analysis does, which takes no blank before a length: they are left
// with Cancel.)

#include <QAbstractButton>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/forms/frmAdvancedConcentratedLiveLoad.h"
#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/advanced_concentrated_live_load.h"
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

namespace {

using LengthsWithABlank = test_support::DialogTest;
using texts = std::vector<std::string>;

// A dialog: the button that closes it (OK, or Cancel where with_ok is
// false), how the item's edit is run and the item's lengths.
struct row {
  const char* kind;
  const char* button;
  std::function<bool()> edit;
  std::function<texts()> read;
  bool with_ok = true;
};

template <class Spec>
row edited(const char* kind, const char* button, std::shared_ptr<Spec> spec, std::function<bool(Spec&)> edit,
           std::function<texts(const Spec&)> read) {
  return {kind, button, [spec, edit] { return edit(*spec); }, [spec, read] { return read(*spec); }};
}

template <class Spec>
row support(const char* kind, std::shared_ptr<Spec> spec, std::function<texts(const Spec&)> read) {
  return edited<Spec>(kind, "AlignedButton2", spec, [](Spec& s) { return s.edit(); }, read);
}

template <class Spec>
row load(const char* kind, const char* ok, std::shared_ptr<Spec> spec, std::function<texts(const Spec&)> read) {
  return edited<Spec>(kind, ok, spec, [](Spec& s) { return s.edit(false, [] {}); }, read);
}

template <class Spec>
row modification(const char* kind, const char* button) {
  auto spec = std::make_shared<Spec>();
  spec->set_from(" 1'");
  spec->set_to(" 4'");
  return edited<Spec>(kind, button, spec, [](Spec& s) { return s.edit(); },
                      [](const Spec& s) { return texts{s.from(), s.to()}; });
}

std::vector<row> dialogs_of_every_family() {
  std::vector<row> rows;

  auto simple = std::make_shared<brindlast::support_simple>();
  simple->m_inset = " 2\"";
  simple->m_bearing = " 3.5\"";
  rows.push_back(support<brindlast::support_simple>("simple supports", simple, [](const auto& s) {
    return texts{s.m_inset, s.m_bearing};
  }));

  auto pin = std::make_shared<brindlast::support_pin>();
  pin->set_position(" 4'");
  pin->set_bearing(" 5.5\"");
  rows.push_back(support<brindlast::support_pin>("pin", pin, [](const auto& s) {
    return texts{s.position(), s.bearing()};
  }));

  auto custom = std::make_shared<brindlast::support_custom>();
  custom->set_position(" 6'");
  custom->set_bearing(" 1.75\"");
  custom->set_fix_vertical(true);
  rows.push_back(support<brindlast::support_custom>("custom support", custom, [](const auto& s) {
    return texts{s.position(), s.bearing()};
  }));

  auto uniform = std::make_shared<brindlast::load_uniform>();
  uniform->set_from(" 1'");
  uniform->set_to(" 12'");
  uniform->set_live_magnitude(40);
  rows.push_back(load<brindlast::load_uniform>("uniform load", "btnOk", uniform, [](const auto& s) {
    return texts{s.from(), s.to()};
  }));

  auto variable = std::make_shared<brindlast::load_linearly_variable>();
  variable->set_from(" 1'");
  variable->set_to(" 12'");
  rows.push_back(load<brindlast::load_linearly_variable>("linearly variable load", "AlignedButton2", variable,
                                                         [](const auto& s) { return texts{s.from(), s.to()}; }));

  auto concentrated = std::make_shared<brindlast::load_concentrated>();
  concentrated->set_position(" 6'");
  concentrated->set_live_magnitude(300);
  rows.push_back(load<brindlast::load_concentrated>("concentrated load", "btnOk", concentrated,
                                                    [](const auto& s) { return texts{s.position()}; }));

  rows.push_back(modification<brindlast::gusset>("gusset", "AlignedButton1"));
  rows.back().with_ok = false;
  rows.push_back(modification<brindlast::double_member>("double member", "AlignedButton2"));
  rows.push_back(modification<brindlast::missing_member>("missing member", "AlignedButton2"));
  rows.push_back(modification<brindlast::missing_web>("missing web", "AlignedButton2"));

  auto scan = std::make_shared<brindlast::advanced_concentrated_live_load>();
  scan->set_scan_increment(" 6\"");
  scan->set_application_length(" 4\"");
  scan->set_snapshot_position(" 3'");
  scan->set_scan_start(" 1'");
  scan->set_scan_stop(" 12'");
  rows.push_back(edited<brindlast::advanced_concentrated_live_load>(
      "concentrated live load", "btnCancel", scan, [](auto& s) { return s.edit(); },
      [](const auto& s) {
        return texts{s.scan_increment(), s.application_length(), s.snapshot_position(), s.scan_start(),
                     s.scan_stop()};
      }));
  rows.back().with_ok = false;
  return rows;
}

TEST_F(LengthsWithABlank, EachDialogOpensAndKeepsTheBlank) {
  register_concentrated_live_load_dialog();
  for (const row& r : dialogs_of_every_family()) {
    SCOPED_TRACE(r.kind);
    const texts before = r.read();
    std::vector<std::string> shown;
    test_support::modal_user user([&](QDialog& dialog) {
      for (auto* field : dialog.findChildren<vex_bcb::TVexLengthEdit*>())
        if (field->isVisible()) shown.push_back(field->text().toStdString());
      child<QAbstractButton>(dialog, r.button)->click();
    });
    EXPECT_EQ(r.edit(), r.with_ok);
    EXPECT_EQ(r.read(), before);
    // The length fields show the lengths without the blank.
    ASSERT_FALSE(shown.empty());
    for (const std::string& text : shown) EXPECT_TRUE(text.empty() || text.front() != ' ') << text;
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

}  // namespace
