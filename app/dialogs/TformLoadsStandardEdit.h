#ifndef APP_DIALOGS_TFORMLOADSSTANDARDEDIT_H
#define APP_DIALOGS_TFORMLOADSSTANDARDEDIT_H

// "Standard Load Properties": the four area loads (live and dead on the top
// and bottom chords) and, on the Advanced page, Maximize Loads: a bisection
// on one of the four between 0 and 30 times its value (5000 for a zero
// load) that rebuilds and analyses the main window's current joist at every
// step, and keeps the largest value that passed. When no value passes, not
// even 0, it says so with the first failure and changes nothing; when the
// main window's rebuild stops (a General page box it refuses), it ends,
// says so with the rebuild's reason and leaves the load as it was. Its
// analyses run with the main window busy. Max. Iterations takes whole
// numbers of 1 or more only: another text is red and Maximize Loads stays
// off.

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/dialogs/spec_edit_dialog.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QGroupBox;
class QRadioButton;
class QTabWidget;

namespace brindlast {
class load_standard;
}
namespace vex_bcb {
class TAlignedButton;
class TVexSpinEdit;
}  // namespace vex_bcb

class TformLoadsStandardEdit : public spec_edit_dialog {
 public:
  // show_advanced offers the Advanced page.
  TformLoadsStandardEdit(brindlast::load_standard* spec, bool show_advanced);

  // The main window's rebuild, called at every step of the search; unset,
  // the search refuses to run. It throws when it stops, with the reason
  // that names the box at fault.
  std::function<void()> m_rebuild;

  void btnOkClick();
  void btnMaximizeLoadsClick();
  // The load chosen in radioLoading (0 top live, 1 top dead, 2 bottom live,
  // 3 bottom dead).
  int chosen_load() const;
  // True while the search runs.
  bool searching() const { return m_searching; }

  QTabWidget* tabs;
  QWidget* TabSheet1;
  QLabel* Label5;
  QLabel* Label2;
  QLineEdit* editTopLive;
  QLabel* Label1;
  QLineEdit* editBottomLive;
  QLabel* Label6;
  QLabel* Label3;
  QLineEdit* editTopDead;
  QLabel* Label4;
  QLineEdit* editBottomDead;
  QWidget* tabAdvanced;
  QGroupBox* radioLoading;
  std::array<QRadioButton*, 4> radioLoadingItems;
  QLabel* StaticText1;
  vex_bcb::TVexSpinEdit* spinMaxIterations;
  vex_bcb::TAlignedButton* btnMaximizeLoads;
  QProgressBar* pbAutomaticLoading;
  vex_bcb::TAlignedButton* btnOk;
  vex_bcb::TAlignedButton* AlignedButton1;

  // Cancel: after a search, the spec gets back the values it had when the
  // dialog opened, and the joist is rebuilt. Ignored while the search runs.
  void reject() override;

 private:
  long double load_value(int which) const;
  void set_load_value(int which, long double value);
  QLineEdit* load_edit(int which) const;
  // Writes the spec's value of the load into its box, which holds the
  // value until the designer edits it (vcl/qt/given_value.h).
  void show_load(int which);
  // The bisection on the load (brindlast::maximize_load) with the buttons
  // off, the progress bar and a repaint at every step. When every step
  // fails and the joist fails with the load at 0 as well, the load gets
  // back its value from before the search and the answer is the joist's
  // first failure (an empty text for a joist without passes); otherwise the
  // load holds the largest value that passed and there is no answer.
  std::optional<std::string> search(int which, int steps);
  // Analyses the current joist with the main window busy and answers
  // whether it passed.
  bool analyze_joist();
  // The analysis itself. An analysis may replace the joist's load objects
  // by copies (the concentrated-live-load scan does), so m_spec is then
  // pointed at the load in the joist again, also when the analysis raises.
  bool analyze_once();
  void find_load_again();
  // Max. Iterations is red while its text is no whole number of 1 or more
  // (2.5, 0, -5, a number past the range, no number), also while a search
  // runs; Maximize Loads is on only with a count to run, the load in the
  // joist and no search running.
  void offer_maximize();

  brindlast::load_standard* m_spec;
  // The place of m_spec in the current joist's load list; -1 for a load
  // not in the joist.
  int m_index = -1;
  // Holds the values when the load is no longer found in the joist, so that
  // the dialog never writes into a destroyed load.
  std::unique_ptr<brindlast::load_standard> m_detached;
  std::array<long double, 4> m_opening_values{};
  bool m_searched = false;
  bool m_searching = false;
};

bool edit_load_standard(brindlast::load_standard& spec, bool show_advanced, std::function<void()> rebuild);

#endif
