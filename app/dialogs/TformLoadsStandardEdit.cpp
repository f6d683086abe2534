#include "app/dialogs/TformLoadsStandardEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "app/dialogs/main_window_link.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "joist/maximize_load.h"
#include "stdplus/scope_exit.h"
#include "stdplus/state_manager.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/EnabledManager.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexSpinEdit.h"
#include "vex_bcb/guarded.h"

namespace {

QWidget* page(const char* name) {
  auto* widget = new QWidget;
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The names of the four loads, in the order of load_edit, as OK and the
// search name them.
const char* const load_names[] = {"Top Chord Live Load", "Top Chord Dead Load", "Bottom Chord Live Load",
                                  "Bottom Chord Dead Load"};

// The main window's rebuild stopped (a box it refuses: `Quantity "2.5" is
// not a whole number`): the passes still hold an earlier load, so no
// analysis says anything of the value tried.
class rebuild_stopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The place of load in the joist's load list; -1 when it is not there.
int index_in(const brindlast::brindlast& joist, const brindlast::load_spec* load) {
  for (int i = 0; i < joist.loads_count(); ++i)
    if (joist.load(i) == load) return i;
  return -1;
}

}  // namespace

TformLoadsStandardEdit::TformLoadsStandardEdit(brindlast::load_standard* spec, bool show_advanced)
    : spec_edit_dialog("formLoadsStandardEdit", QStringLiteral("Standard Load Properties"), false),
      m_spec(spec) {
  tabs = new QTabWidget;
  tabs->setObjectName(QStringLiteral("tabs"));
  // Both tab captions in full: the dialog widens to them.
  tabs->setUsesScrollButtons(false);

  TabSheet1 = page("TabSheet1");
  Label5 = make_label("Label5", QStringLiteral("Live Loads"));
  Label2 = make_label("Label2", QStringLiteral("Top Chord"));
  editTopLive = make_edit("editTopLive");
  Label1 = make_label("Label1", QStringLiteral("Bottom Chord"));
  editBottomLive = make_edit("editBottomLive");
  Label6 = make_label("Label6", QStringLiteral("Dead Loads"));
  Label3 = make_label("Label3", QStringLiteral("Top Chord"));
  editTopDead = make_edit("editTopDead");
  Label4 = make_label("Label4", QStringLiteral("Bottom Chord"));
  editBottomDead = make_edit("editBottomDead");
  auto* loads = new QVBoxLayout(TabSheet1);
  loads->setContentsMargins(5, 5, 5, 5);
  loads->setSpacing(5);
  loads->addWidget(Label5);
  loads->addWidget(labelled(Label2, editTopLive));
  loads->addWidget(labelled(Label1, editBottomLive));
  loads->addSpacing(5);
  loads->addWidget(Label6);
  loads->addWidget(labelled(Label3, editTopDead));
  loads->addWidget(labelled(Label4, editBottomDead));
  loads->addStretch();

  tabAdvanced = page("tabAdvanced");
  radioLoading = new QGroupBox(QStringLiteral("  Automatic Loading  "));
  radioLoading->setObjectName(QStringLiteral("radioLoading"));
  auto* choices = new QVBoxLayout(radioLoading);
  const char* const items[] = {"Vary Top Live", "Vary Top Dead", "Vary Bottom Live", "Vary Bottom Dead"};
  for (std::size_t i = 0; i < radioLoadingItems.size(); ++i) {
    radioLoadingItems[i] = new QRadioButton(QString::fromLatin1(items[i]));
    choices->addWidget(radioLoadingItems[i]);
  }
  radioLoadingItems[0]->setChecked(true);
  StaticText1 = make_label("StaticText1", QStringLiteral("Max. Iterations:"));
  spinMaxIterations = new vex_bcb::TVexSpinEdit;
  spinMaxIterations->setObjectName(QStringLiteral("spinMaxIterations"));
  // A search takes one step at least: a count below 1 is refused as any
  // other text the box cannot hold.
  spinMaxIterations->SetMinValue(1);
  spinMaxIterations->SetMinValueEnforced(true);
  spinMaxIterations->SetValue(32);
  btnMaximizeLoads = make_button("btnMaximizeLoads", QStringLiteral("Maximize Loads"));
  pbAutomaticLoading = new QProgressBar;
  pbAutomaticLoading->setObjectName(QStringLiteral("pbAutomaticLoading"));
  pbAutomaticLoading->setRange(0, 100);
  pbAutomaticLoading->setValue(0);
  pbAutomaticLoading->setTextVisible(false);
  auto* advanced = new QVBoxLayout(tabAdvanced);
  advanced->setContentsMargins(5, 5, 5, 5);
  advanced->setSpacing(5);
  advanced->addWidget(radioLoading);
  advanced->addWidget(labelled(StaticText1, spinMaxIterations, 105));
  advanced->addWidget(btnMaximizeLoads);
  advanced->addWidget(pbAutomaticLoading);
  advanced->addStretch();

  tabs->addTab(TabSheet1, QStringLiteral("Standard Load Properties"));
  tabs->addTab(tabAdvanced, QStringLiteral("Advanced"));
  tabs->setTabVisible(tabs->indexOf(tabAdvanced), show_advanced);
  tabs->setCurrentWidget(TabSheet1);
  m_rows->addWidget(tabs);
  setMinimumSize(250, 325);
  add_buttons(btnOk, "btnOk", AlignedButton1, "AlignedButton1", [this] { btnOkClick(); });
  connect(btnMaximizeLoads, &QPushButton::clicked, this,
          vex_bcb::guarded_slot([this] { btnMaximizeLoadsClick(); }));

  // Top live, top dead, bottom live, bottom dead.
  for (int which = 0; which < 4; ++which) {
    show_load(which);
    m_opening_values[static_cast<std::size_t>(which)] = load_value(which);
  }
  // A load not yet in the joist would never be tried by the analyses.
  m_index = index_in(current_joist(), m_spec);
  // Judged as typed, also while a search runs (which goes on with the
  // count it started with).
  connect(spinMaxIterations, &QLineEdit::textChanged, this, [this] { offer_maximize(); });
  offer_maximize();
}

void TformLoadsStandardEdit::offer_maximize() {
  const bool count = spinMaxIterations->HeldValue().has_value();
  show_valid(spinMaxIterations, count);
  btnMaximizeLoads->setEnabled(count && m_index >= 0 && !m_searching);
}

int TformLoadsStandardEdit::chosen_load() const {
  for (std::size_t i = 0; i < radioLoadingItems.size(); ++i)
    if (radioLoadingItems[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

long double TformLoadsStandardEdit::load_value(int which) const {
  switch (which) {
    case 0:
      return m_spec->top_live();
    case 1:
      return m_spec->top_dead();
    case 2:
      return m_spec->bottom_live();
    default:
      return m_spec->bottom_dead();
  }
}

void TformLoadsStandardEdit::set_load_value(int which, long double value) {
  switch (which) {
    case 0:
      m_spec->set_top_live(value);
      break;
    case 1:
      m_spec->set_top_dead(value);
      break;
    case 2:
      m_spec->set_bottom_live(value);
      break;
    default:
      m_spec->set_bottom_dead(value);
      break;
  }
}

QLineEdit* TformLoadsStandardEdit::load_edit(int which) const {
  switch (which) {
    case 0:
      return editTopLive;
    case 1:
      return editTopDead;
    case 2:
      return editBottomLive;
    default:
      return editBottomDead;
  }
}

void TformLoadsStandardEdit::btnOkClick() {
  // A box the designer has not edited since the dialog wrote it gives the
  // exact value behind it rather than the shown rounding: the spec's own,
  // or after a search the value searched, whose rounding may lie beyond the
  // largest value that passed.
  const long double top_live = box_magnitude(editTopLive, load_names[0]);
  const long double top_dead = box_magnitude(editTopDead, load_names[1]);
  const long double bottom_live = box_magnitude(editBottomLive, load_names[2]);
  const long double bottom_dead = box_magnitude(editBottomDead, load_names[3]);
  m_spec->set_top_live(top_live);
  m_spec->set_top_dead(top_dead);
  m_spec->set_bottom_live(bottom_live);
  m_spec->set_bottom_dead(bottom_dead);
}

bool TformLoadsStandardEdit::analyze_once() {
  brindlast::brindlast& joist = current_joist();
  try {
    joist.analyze();
  } catch (...) {
    find_load_again();
    throw;
  }
  find_load_again();
  return joist.no_failures();
}

void TformLoadsStandardEdit::find_load_again() {
  const brindlast::brindlast& joist = current_joist();
  auto* load = m_index >= 0 && m_index < joist.loads_count()
                   ? dynamic_cast<brindlast::load_standard*>(joist.load(m_index))
                   : nullptr;
  if (load != nullptr) {
    m_spec = load;
    return;
  }
  m_detached = std::make_unique<brindlast::load_standard>();
  m_spec = m_detached.get();
  m_index = -1;
  throw std::runtime_error("The standard load is no longer in the joist.");
}

bool TformLoadsStandardEdit::analyze_joist() {
  bool passed = false;
  run_busy([this, &passed] { passed = analyze_once(); });
  return passed;
}

void TformLoadsStandardEdit::btnMaximizeLoadsClick() {
  if (!m_rebuild) throw std::runtime_error("can't maximize loads from this version of the software.  sorry");
  if (m_searching) return;
  const int which = chosen_load();
  // Off while the count is no whole number of 1 or more, which would run
  // another count.
  const std::optional<int> count = spinMaxIterations->HeldValue();
  if (!count) return;
  const int steps = *count;
  pbAutomaticLoading->setMaximum(steps);
  pbAutomaticLoading->setMinimum(0);
  const long double start = load_value(which);
  const bool searched_before = m_searched;
  std::optional<std::string> failure;
  try {
    failure = search(which, steps);
  } catch (const rebuild_stopped& stopped) {
    // No largest passing load from passes that were not rebuilt: the load
    // gets back its value, and the search says why it stopped.
    set_load_value(which, start);
    m_searched = searched_before;
    vcl::message_box(QStringLiteral("The joist cannot be rebuilt: ") + vcl::to_QString(stopped.what()) +
                         QStringLiteral("\nMaximize Loads stopped; the ") + QString::fromLatin1(load_names[which]) +
                         QStringLiteral(" keeps ") + magnitude_text(start) + QStringLiteral(" psf."),
                     QStringLiteral("Maximize Loads"), vcl::MsgButtons::Ok, vcl::MsgIcon::Warning);
    return;
  }
  if (!failure) {
    show_load(which);
    return;
  }
  // Without a failure the joist had no pass to analyse (its rebuild
  // failed).
  std::string text = std::string("No ") + load_names[which] + " passes: ";
  text += failure->empty() ? "at 0 psf the joist has no passes to analyse."
                           : "the joist fails already at 0 psf.\nFirst failure, " + *failure;
  vcl::message_box(vcl::to_QString(text), QStringLiteral("Maximize Loads"), vcl::MsgButtons::Ok,
                   vcl::MsgIcon::Warning);
}

std::optional<std::string> TformLoadsStandardEdit::search(int which, int steps) {
  // Maximize Loads comes back, once the search is over, only while its load
  // is still in the joist and the count is a whole number.
  const stdplus::scope_exit offer_again([this] { offer_maximize(); });
  stdplus::state_manager<bool> running(m_searching, true);
  // OK and Cancel are off while the search runs, and then as they were.
  const vex_bcb::EnabledManager<QWidget> ok_off(btnOk, false);
  const vex_bcb::EnabledManager<QWidget> cancel_off(AlignedButton1, false);
  btnMaximizeLoads->setEnabled(false);
  m_searched = true;
  brindlast::load_search_calls calls;
  calls.set_load = [this, which](long double value) { set_load_value(which, value); };
  calls.step = [this](int step) {
    pbAutomaticLoading->setValue(step);
    vcl::process_messages();
  };
  calls.rebuild = [this] {
    try {
      m_rebuild();
    } catch (const std::exception& e) {
      throw rebuild_stopped(e.what());
    }
  };
  calls.analyze = [this] { return analyze_joist(); };
  calls.first_failure = [] { return brindlast::first_failure_text(current_joist()); };
  return brindlast::maximize_load(load_value(which), steps, calls);
}

void TformLoadsStandardEdit::show_load(int which) { show_magnitude(load_edit(which), load_value(which)); }

void TformLoadsStandardEdit::reject() {
  if (m_searching) return;
  if (m_searched) {
    for (int which = 0; which < 4; ++which)
      set_load_value(which, m_opening_values[static_cast<std::size_t>(which)]);
    if (m_rebuild) vex_bcb::guarded(m_rebuild);
  }
  spec_edit_dialog::reject();
}

bool edit_load_standard(brindlast::load_standard& spec, bool show_advanced, std::function<void()> rebuild) {
  TformLoadsStandardEdit dialog(&spec, show_advanced);
  dialog.m_rebuild = std::move(rebuild);
  return dialog.run();
}
