// The engine's host layer: the output folder under the data home, the scan
// host with its headless default and scoped installation, and the
// engine's independence from any display library.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/scoped_env.h"
#include "analysis/structure_plane_frame.h"
#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/headless_scan_host.h"
#include "joist/output_folder.h"
#include "joist/scan_host.h"
#include "joist/scan_progress.h"
#include "joist_fixture.h"

namespace {

namespace fs = std::filesystem;
using test_support::scoped_env;
using test_support::temp_folder;

TEST(OutputFolder, LiesUnderTheDataHomeOfTheMoment) {
  const temp_folder home("joist_output");
  {
    const scoped_env data_home("XDG_DATA_HOME", home.path("one").c_str());
    EXPECT_EQ(brindlast::output_folder(), home.path("one") + "/BrindlastSelector/");
    EXPECT_FALSE(fs::exists(home.path("one") + "/BrindlastSelector"));
    brindlast::make_output_folder();
    EXPECT_TRUE(fs::is_directory(home.path("one") + "/BrindlastSelector"));
    brindlast::make_output_folder();  // an existing folder is fine
  }
  const scoped_env data_home("XDG_DATA_HOME", home.path("two").c_str());
  EXPECT_EQ(brindlast::output_folder(), home.path("two") + "/BrindlastSelector/");
}

TEST(OutputFolder, AFolderThatCannotBeMadeIsNoError) {
  const temp_folder home("joist_output");
  // The data home's place is taken by a file.
  const std::string blocked = home.write("data", "a file");
  const scoped_env data_home("XDG_DATA_HOME", blocked.c_str());
  EXPECT_NO_THROW(brindlast::make_output_folder());
  EXPECT_FALSE(fs::is_directory(blocked + "/BrindlastSelector"));
}

// A host that records what is asked of it.
class recording_host : public brindlast::headless_scan_host {
 public:
  int pumped = 0;
  void process_messages() override { ++pumped; }
};

TEST(ScanHost, HeadlessDefaultDoesNothingVisible) {
  brindlast::scan_host& host = brindlast::current_scan_host();
  ASSERT_NE(dynamic_cast<brindlast::headless_scan_host*>(&host), nullptr);
  host.process_messages();
  host.repaint_frame();
  host.print_preview();
  host.request_cancel();
  EXPECT_FALSE(host.cancel_requested());

  const std::unique_ptr<brindlast::scan_progress> progress = host.open_progress();
  ASSERT_NE(progress, nullptr);
  progress->show_patch(2000, "2.5'");
  progress->show_position(12, 144);
  progress->clear_step_request();
  EXPECT_FALSE(progress->paused());
  EXPECT_FALSE(progress->step_requested());
}

TEST(ScanHost, ScopedInstallationNestsAndRestores) {
  brindlast::scan_host& headless = brindlast::current_scan_host();
  recording_host outer;
  {
    const brindlast::scoped_scan_host install_outer(outer);
    EXPECT_EQ(&brindlast::current_scan_host(), &outer);
    recording_host inner;
    {
      const brindlast::scoped_scan_host install_inner(inner);
      brindlast::current_scan_host().process_messages();
      EXPECT_EQ(inner.pumped, 1);
    }
    EXPECT_EQ(&brindlast::current_scan_host(), &outer);
  }
  EXPECT_EQ(outer.pumped, 0);
  EXPECT_EQ(&brindlast::current_scan_host(), &headless);
}

TEST(ScanHost, HeadlessUpdateKeepsTheErrorInsteadOfThrowing) {
  int rebuilt = 0;
  bool fail = true;
  brindlast::headless_scan_host host([&](brindlast::brindlast& joist) {
    ++rebuilt;
    if (fail) joist.set_span("not a length");
    joist.set_span("12'");
  });
  brindlast::brindlast joist;
  // The error is answered as well, so that the scan can say the rebuild
  // stopped.
  std::string answered;
  EXPECT_NO_THROW(answered = host.update_joist_from_controls(joist));
  EXPECT_EQ(answered, "invalid length specification");
  EXPECT_EQ(host.last_error(), "invalid length specification");
  fail = false;
  EXPECT_EQ(host.update_joist_from_controls(joist), "");
  EXPECT_EQ(host.last_error(), "");
  EXPECT_EQ(joist.span(), 144);
  EXPECT_EQ(rebuilt, 2);

  // Without a rebuild function the joist stays as it is.
  brindlast::headless_scan_host idle;
  idle.update_joist_from_controls(joist);
  EXPECT_EQ(idle.last_error(), "");
  EXPECT_EQ(joist.span(), 144);
}

TEST(ScanHost, HeadlessDefaultRegeneratesWithTheSettingsTemplateFolder) {
  const joist_fixture::settings_guard settings;
  const joist_fixture::template_folder_copy folder;
  auto* host = dynamic_cast<brindlast::headless_scan_host*>(&brindlast::current_scan_host());
  ASSERT_NE(host, nullptr);
  auto joist = joist_fixture::make_new_joist("12\"", "12'");

  // The folder's template is read: without it the rebuild fails, and the
  // error is kept, not passed on.
  settings.settings().set_template_files(folder.path());
  folder.remove("J1212.frame");
  host->update_joist_from_controls(*joist);
  EXPECT_NE(host->last_error().find("No template file for selected span and depth."),
            std::string::npos);
  EXPECT_TRUE(joist->passes().empty());

  // The built-in templates when the setting is empty.
  settings.settings().set_template_files("");
  host->update_joist_from_controls(*joist);
  EXPECT_EQ(host->last_error(), "");
  ASSERT_EQ(joist->passes().size(), 3u);
  EXPECT_EQ(joist->passes().front()->name(), "DL");
}

TEST(EngineLibraries, NoDisplayLibraryIsLoaded) {
  std::ifstream maps("/proc/self/maps");
  ASSERT_TRUE(maps.is_open());
  std::string line;
  while (std::getline(maps, line)) EXPECT_EQ(line.find("libQt"), std::string::npos) << line;
}

}  // namespace
