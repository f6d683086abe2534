// The concentrated-live-load scan of a batch run judges the frame that the
// joist is built from, through the test's copy of the program: the README's
// sample (20' x 16", 40 psf) with a 1,000 lb scan on 2'6" every 3" passes
// with the built-in templates and with the template folder as built; with a
// template folder whose J1620 gives the member plates of the webs 34 to 37
// 1.25 sq in (3.95 as built), which then bear 3.95 / 1.25 = 3.16 times what
// they bear as built, the scan fails, and the failure log says so. The
// ordinary passes of the sample hold in every case.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "joist/brindlast.h"
#include "analysis_run.h"
#include "program_copy.h"
#include "stdplus/xml/printer.h"

namespace {

using test_support::temp_folder;

// The sample with the scan.
std::string sample_with_scan() {
  return temp_folder::read_file(BRINDLAST_SAMPLE_JOIST) +
         "\n[Advanced]\n0=11\n\n[Advanced/0]\nmagnitude=1000\nscan_increment=3\"\napplication_length=2'6\"\n";
}

// The template file with the member plates of the webs 34 to 37 at 1.25 sq
// in, each of them 3.95 sq in before; the count of the plates changed.
int weaken_web_plates(const std::string& file) {
  auto frame = brindlast::brindlast::load_frame(file, brindlast::source_file);
  int changed = 0;
  for (auto n = frame->nodes_begin(); n != frame->nodes_end(); ++n) {
    if (n->plate() == nullptr) continue;
    for (auto p = n->plate()->member_plates_begin(); p != n->plate()->member_plates_end(); ++p)
      if ((*p)->member_id() >= 34 && (*p)->member_id() <= 37) {
        EXPECT_EQ((*p)->embedment_area(), 3.95) << "member " << (*p)->member_id();
        (*p)->set_embedment_area(1.25);
        ++changed;
      }
  }
  std::ostringstream text;
  stdplus::xml::print(*frame, text, true);
  std::ofstream(file, std::ios::binary) << text.str();
  return changed;
}

TEST(ScanTemplateFolder, TheScanJudgesTheFrameOfTheTemplateFolder) {
  const test_program::program_copy copy("scan_template_folder");
  const std::string sample = test_program::write_file(copy, "sample.jdf", sample_with_scan());
  const auto failure_log = [&] { return temp_folder::read_file(copy.failure_log().string()); };
  const std::string passes = "DL failures\nD failures\nL failures\n";

  const test_program::analysis_run built_in = test_program::analyze(copy, sample);
  EXPECT_EQ(built_in.status, 0);
  EXPECT_EQ(built_in.err, "");
  EXPECT_EQ(failure_log(), passes);

  const std::string frame = (test_program::use_template_folder(copy) / "J1620.frame").string();
  const test_program::analysis_run as_built = test_program::analyze(copy, sample);
  EXPECT_EQ(as_built.status, 0);
  EXPECT_EQ(as_built.err, "");
  EXPECT_EQ(failure_log(), passes);

  ASSERT_EQ(weaken_web_plates(frame), 8);
  const test_program::analysis_run weakened = test_program::analyze(copy, sample);
  EXPECT_EQ(weakened.status, 0);
  EXPECT_EQ(weakened.err, "");
  EXPECT_EQ(failure_log(), "DL failures\nFailure:Concentrated Live Load Fails\nD failures\nL failures\n");
}

}  // namespace
