#ifndef TESTS_JOIST_SCAN_FIXTURE_H
#define TESTS_JOIST_SCAN_FIXTURE_H

// The pieces of the concentrated-live-load scan tests: a scan host that a
// test scripts and that records what the scan asks of it, and the settings
// and data home the scans run with (joist_fixture::data_home_test).

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_plane_frame.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/headless_scan_host.h"
#include "joist/scan_progress_state.h"
#include "joist_fixture.h"

namespace scan_fixture {

// A position in the text form of the trace: "12", "57.5".
inline std::string text_of(long double x) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << static_cast<double>(x);
  return text.str();
}

// The joist as the host sees it when it repaints the frame.
struct picture {
  long double position = 0;  // the position shown last
  std::vector<std::string> loads;  // name, then ": " and the location text
  std::vector<std::string> passes;
  bool solved = false;
  bool disabled_note = false;
};

// Records every call of the scan in a trace ("open", "patch 2000 2.5'",
// "pump", "position 12", "repaint CLL.in" / "repaint CLL.out", "cancel?",
// "preview", "open_file", "update", "close"), keeps a picture of the joist
// at every repaint, asks to cancel once a number of positions are done,
// and runs a script at every pump. Its progress display is the engine's
// progress state, so a script presses the window's buttons through
// progress(). Rebuilding regenerates the joist with the template folder
// given, the built-in templates by default.
class scripted_host : public brindlast::headless_scan_host {
 public:
  static constexpr std::size_t never = std::numeric_limits<std::size_t>::max();

  explicit scripted_host(brindlast::brindlast& joist, std::string template_folder = "")
      : headless_scan_host([this](brindlast::brindlast& j) {
          rebuilt_loads.push_back(j.loads_count());
          j.regenerate(m_template_folder);
        }),
        m_joist(joist),
        m_template_folder(std::move(template_folder)) {}

  void process_messages() override {
    trace.push_back("pump");
    ++pumps;
    if (on_pump) on_pump();
  }
  bool cancel_requested() const override {
    trace.push_back("cancel?");
    return m_cancel || positions.size() >= cancel_after;
  }
  void request_cancel() override { m_cancel = true; }
  void repaint_frame() override {
    picture seen;
    if (!positions.empty()) seen.position = positions.back();
    for (auto it = m_joist.loads_begin(); it != m_joist.loads_end(); ++it)
      seen.loads.push_back((*it)->name() + ": " + (*it)->location_text());
    for (const auto& pass : m_joist.passes()) seen.passes.push_back(pass->name());
    if (!m_joist.passes().empty()) {
      const structure::plane_frame& pass = *m_joist.passes().front();
      seen.solved = pass.analysed();
      for (auto m = pass.messages_begin(); m != pass.messages_end(); ++m)
        if (m->first == 9 && m->second == "- NOTE: All Non-CLL Live Loads Disabled.")
          seen.disabled_note = true;
    }
    trace.push_back(std::string("repaint ") +
                    (seen.passes.empty() ? "" : seen.passes.front() + (seen.solved ? ".out" : ".in")));
    repaints.push_back(seen);
  }
  std::string update_joist_from_controls(brindlast::brindlast& joist) noexcept override {
    trace.push_back("update");
    return headless_scan_host::update_joist_from_controls(joist);
  }
  void print_preview() override {
    trace.push_back("preview");
    previewed_passes.push_back(m_joist.passes().empty() ? "" : m_joist.passes().front()->name());
  }
  void open_file(const std::string& path) override {
    trace.push_back("open_file");
    opened_files.push_back(path);
  }
  std::unique_ptr<brindlast::scan_progress> open_progress() override {
    trace.push_back("open");
    auto made = std::make_unique<progress_display>(*this);
    m_progress = made.get();
    return made;
  }

  // The progress display while a scan runs, else null.
  brindlast::scan_progress_state* progress() const { return m_progress; }

  mutable std::vector<std::string> trace;
  std::vector<long double> positions;
  std::vector<picture> repaints;
  std::vector<std::string> previewed_passes;
  std::vector<std::string> opened_files;
  // The joist's load count at each rebuild.
  std::vector<int> rebuilt_loads;
  int pumps = 0;
  std::size_t cancel_after = never;
  std::function<void()> on_pump;

 private:
  class progress_display : public brindlast::scan_progress_state {
   public:
    explicit progress_display(scripted_host& host) : scan_progress_state(host), m_host(host) {}
    ~progress_display() override {
      m_host.trace.push_back("close");
      m_host.m_progress = nullptr;
    }
    void show_patch(long double magnitude, const std::string& application_length) override {
      scan_progress_state::show_patch(magnitude, application_length);
      m_host.trace.push_back("patch " + text_of(magnitude) + " " + application_length);
    }
    void show_position(long double position, long double span) override {
      scan_progress_state::show_position(position, span);
      m_host.trace.push_back("position " + text_of(position));
      m_host.positions.push_back(position);
    }

   private:
    scripted_host& m_host;
  };

  brindlast::brindlast& m_joist;
  std::string m_template_folder;
  brindlast::scan_progress_state* m_progress = nullptr;
  bool m_cancel = false;
};

// The scans run with the built-in templates, the default snaps and full
// output off, with the data home in a folder of their own.
class Scan : public joist_fixture::data_home_test {
 protected:
  Scan() : data_home_test("cll_scan") {}
  void SetUp() override {
    data_home_test::SetUp();
    auto& settings = joist_fixture::settings_guard::settings();
    settings.set_snap_end_section("0");
    settings.set_full_output(false);
  }

  // The new joist of 12" and 12' with a scan; spec points at the scan.
  std::unique_ptr<brindlast::brindlast> joist_with_scan(
      brindlast::advanced_concentrated_live_load*& spec, const std::string& span = "12'") {
    auto joist = joist_fixture::make_new_joist("12\"", span);
    auto made = std::make_unique<brindlast::advanced_concentrated_live_load>();
    spec = made.get();
    joist->add_advanced(std::move(made));
    joist->regenerate("");
    return joist;
  }
};

}  // namespace scan_fixture

#endif
