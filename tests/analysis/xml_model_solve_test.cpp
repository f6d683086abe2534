// A template read from its document solves, and the dump of a solved and
// checked pass carries what only the printer writes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/structure_results.h"
#include "analysis/tpi_2007_post_processor.h"

namespace {

using namespace structure;

// Reads the whole file in binary mode and parses it with the element factory. Then it takes
// ownership of the root only if the root is a plane_frame, and throws otherwise.
std::unique_ptr<plane_frame> read_example() {
  std::ifstream in(std::string(BRINDLAST_TEST_DATA_DIR) + "/xml_j1204.frame", std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  auto root = stdplus::xml::read(text, element_factory());
  auto* frame = dynamic_cast<plane_frame*>(root.get());
  if (!frame) throw std::runtime_error("the example is not a plane frame");
  // The release comes after the cast has succeeded. On the throw above, root still owns the parsed
  // object and deletes it; here ownership passes whole to the returned pointer.
  root.release();
  return std::unique_ptr<plane_frame>(frame);
}

// Pin at the left bottom node, roller at the right one, 1000 lb down at the
// middle top node (x = 24 of 48).
void support_and_load(plane_frame& frame) {
  frame.node_at(0).set_restrain_x(true);
  frame.node_at(0).set_restrain_y(true);
  // Node 7 is held only vertically, so node 0 takes the frame's only horizontal reaction. That
  // keeps the frame from sliding sideways.
  frame.node_at(7).set_restrain_y(true);
  load_joint down;
  down.set_force_y(-1000);
  frame.node_at(4).add_load(down);
}

TEST(XmlModelSolve, TheExampleFrameSolves) {
  auto frame = read_example();
  support_and_load(*frame);
  results run(*frame);
  std::ostringstream log;
  // The log stream is attached before run() so that whatever the run writes goes into this local
  // stream.
  run.system()->set_log(&log);
  run.run();
  const auto& solved = *run.system();
  // Statics of a simple span with the load at mid-span: half to each support.
  EXPECT_NEAR(solved.node_at(0).reaction_y(), 500.0, 1e-6);
  EXPECT_NEAR(solved.node_at(7).reaction_y(), 500.0, 1e-6);
  // The only load is vertical and only node 0 resists x, so its horizontal reaction must balance
  // to zero.
  EXPECT_NEAR(solved.node_at(0).reaction_x(), 0.0, 1e-6);
  // A downward load gives a negative vertical displacement at the loaded node.
  EXPECT_LT(solved.node_at(4).displacement_y(), 0.0);
}

TEST(XmlModelSolve, CompactDumpOfASolvedAndCheckedFrame) {
  auto frame = read_example();
  support_and_load(*frame);
  // Post processors are attached to the frame before results is constructed. The dump check below
  // expects them in exactly this order.
  frame->add_post_processor(post_processor_in_span());
  frame->add_post_processor(post_processor_cantilever_check());
  frame->add_post_processor(post_processor_concentrated_load_check());
  frame->add_post_processor(post_processor_nds_2001(0, 1.0L));
  frame->add_post_processor(tpi_2007_post_processor(false));
  // The dump below expects allowable_shear_in_glue_left and _right of 60, matching the two 60s
  // passed here.
  frame->add_post_processor(
      post_processor_end_section(4, 60, 4, 60, 1.5, 46.5, 1.5, 9.375, 10.375, 1, 1));
  frame->add_post_processor(post_processor_deflection_check("L", 360));
  results run(*frame);
  std::ostringstream log;
  run.system()->set_log(&log);
  run.run();

  std::ostringstream out;
  // The dump is printed from the results object, so the plane_frame element appears nested inside
  // a results element.
  stdplus::xml::print(run, out, false);
  const std::string dump = out.str();

  // This matches a four-digit field followed by five two-digit fields, joined by '-' and ':' as
  // the printer writes start_time and end_time.
  const std::string time = "\\d{4}-\\d\\d-\\d\\d:\\d\\d:\\d\\d:\\d\\d";
  // The leading ^ requires results to be the dump's first element, with the frame's first material
  // straight after it.
  EXPECT_TRUE(std::regex_search(
      dump, std::regex("^<results start_time=\"" + time + "\" end_time=\"" + time +
                       "\" analysis_time=\"\\d+\">\n  <plane_frame>\n    <material_wood name=\"Bottom Chord\"")))
      << dump.substr(0, 200);

  // The checks, in the order added, after the cross section and before the
  // first node.
  const std::string end_section_attributes =
      "perimeter_of_adhesion_left=\"[^\"]*\" perimeter_of_adhesion_right=\"[^\"]*\" "
      "allowable_shear_in_glue_left=\"60\" allowable_shear_in_glue_right=\"60\" "
      "end_section_left=\"[^\"]*\" end_section_right=\"[^\"]*\" left_glue_ratio=\"[^\"]*\" "
      "right_glue_ratio=\"[^\"]*\" left_q=\"[^\"]*\" right_q=\"[^\"]*\" left_fv=\"[^\"]*\" "
      "right_fv=\"[^\"]*\" left_v=\"[^\"]*\" right_v=\"[^\"]*\" left_I=\"[^\"]*\" right_I=\"[^\"]*\"";
  // The pattern is matched literally, four-space indentation included. Some elements are spelled
  // with a "structure--" prefix and others without, so reordering or renaming a post processor
  // breaks it.
  EXPECT_TRUE(std::regex_search(
      dump, std::regex("    </cross_section>\n"
                       "    <post_processor_in_span>\n    </post_processor_in_span>\n"
                       "    <post_processor_cantilever_check>\n    </post_processor_cantilever_check>\n"
                       "    <post_processor_concentrated_load_check>\n"
                       "    </post_processor_concentrated_load_check>\n"
                       "    <structure--post_processor_nds_2001>\n"
                       "    </structure--post_processor_nds_2001>\n"
                       "    <structure--tpi_2007_post_processor>\n"
                       "    </structure--tpi_2007_post_processor>\n"
                       "    <structure--post_processor_end_section " +
                       end_section_attributes +
                       ">\n"
                       "    </structure--post_processor_end_section>\n"
                       "    <post_processor_deflection_check>\n    </post_processor_deflection_check>\n"
                       "    <node index=\"0\" ")));
  // The closing tags and the final newline must appear in the dump.
  EXPECT_NE(dump.find("  </plane_frame>\n</results>\n"), std::string::npos);

  // Written only: the dump does not read back.
  try {
    // Parsing the dump back must throw; reaching the next line means it was accepted.
    stdplus::xml::read(dump, element_factory());
    FAIL() << "the dump read back";
  } catch (const std::runtime_error& e) {
    // rfind with position 0 equal to 0 tests that the message starts with the text about setting
    // start_time. This ties the failure to the printer-only attribute.
    EXPECT_EQ(std::string(e.what()).rfind("Error setting property \"start_time\" to value \"", 0), 0u)
        << e.what();
  }
}

}  // namespace
