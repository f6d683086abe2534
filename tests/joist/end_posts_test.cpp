// The end sections' glue check on a template folder's frame whose end
// posts stand elsewhere than the built-in templates put them (12.75" from
// either end): one structure, one verdict, for a folder's frame and for
// the archive that keeps it written to six digits. A glue failure names a
// node of the frame: the end post's foot, at the end section's limit or
// wherever the post bounds the zone.

#include <gtest/gtest.h>

#include <cstddef>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_failures.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_results.h"
#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist_fixture.h"
#include "stdplus/round_to_multiple.h"
#include "template_text_fixture.h"

namespace {

using test_support::temp_folder;

// The README's sample (20' x 16", 16" spacing, simple supports at both
// ends, 10 psf dead on the top chord and 5 psf on the bottom one) with
// 160 psf of live load on the top chord.
std::unique_ptr<brindlast::brindlast> heavy_sample(const temp_folder& folder) {
  std::string text = temp_folder::read_file(BRINDLAST_SAMPLE_JOIST);
  const std::string live = "TopLive=40";
  text.replace(text.find(live), live.size(), "TopLive=160");
  return brindlast::open_joist(folder.write("sample_160.jdf", text));
}

std::string number_text(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

// The glue shear ratio of an end section whose zone reaches to its end
// post, `post` inches from the joist's end, worked by hand. The standard
// loads lie along both chords over the whole 240" span, w = psf x 16" /
// 144 lb/in in all, so each support takes w x 120", and the zone carries
// the load of its two chord members, w x post: v = w (120" - post). With
// the 16" constants (node depth 14.5", web depth 13", osb depth 14", glue
// perimeter 1", allowable 175 psi):
//   I = 2 (5.25 x 7.25^2 + 0.98) + 0.71875 x 13^3 / 12
//   ratio = v x 14 (31.5 + 0.71875 x 14) / (8 I) / 175, to 0.01.
// DL (175 psf): 1.27 for posts 12" in, 1.26 at 12.75"; L (160 psf): 1.16.
double glue_ratio(double psf, double post) {
  const double I = 2 * (5.25 * 7.25 * 7.25 + 0.98) + 0.71875 * 13 * 13 * 13 / 12;
  const double v = psf * 16 / 144 * (120 - post);
  return stdplus::round_to_multiple(v * 14 * (31.5 + 0.71875 * 14) / (8 * I) / 175, 0.01);
}

// The glue lines the joist's passes fail with: the DL and L passes at both
// ends, naming the end posts' feet (nodes 2 and 21).
std::vector<std::string> expected_glue_lines(double post) {
  std::vector<std::string> lines;
  for (const auto& [pass, psf] : {std::pair{"DL", 175.0}, std::pair{"L", 160.0}})
    for (const char* node : {"2", "21"})
      lines.push_back(std::string(pass) + ": Glue shear ratio exceeds 1.0:(" + number_text(glue_ratio(psf, post)) +
                      ") at node " + node);
  return lines;
}

// Every glue line of the joist's passes, each solved, with the node the
// failure is recorded at.
std::vector<std::string> glue_lines(const brindlast::brindlast& joist) {
  std::vector<std::string> lines;
  for (const auto& pass : joist.passes()) {
    const auto run = joist_fixture::solve(*pass);
    const structure::system& solved = *run->system();
    for (auto f = solved.failures_begin(); f != solved.failures_end(); ++f) {
      if ((*f)->message().rfind("Glue", 0) != 0) continue;
      // The failure is recorded at the node its text names.
      const auto* at = dynamic_cast<const structure::node_failure*>(*f);
      EXPECT_TRUE(at && (*f)->message().ends_with(" at node " + std::to_string(at->node_index())))
          << (*f)->message();
      lines.push_back(pass->name() + ": " + (*f)->message());
    }
  }
  return lines;
}

class EndPosts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  // J1620 of a template folder with its end posts (nodes 2 and 3, 21 and
  // 22) at the x texts given, and the sample regenerated from it.
  std::unique_ptr<brindlast::brindlast> sample_with_end_posts(const std::string& left,
                                                              const std::string& right) const {
    std::string text = template_text::printed("J1620");
    for (const auto& [node, x] : {std::pair{2, left}, std::pair{3, left}, std::pair{21, right}, std::pair{22, right}}) {
      const std::string marker = "\n   x=\"";
      const std::size_t at =
          text.find(marker, template_text::place_after(text, {"<node\n", "index=\"" + std::to_string(node) + "\""})) +
          marker.size();
      text.replace(at, text.find('"', at) - at, x);
    }
    m_folder.write("J1620.frame", text);
    auto joist = heavy_sample(m_home);
    joist->regenerate(m_folder.path());
    return joist;
  }

  joist_fixture::settings_guard m_settings;
  joist_fixture::template_folder_copy m_folder;
  temp_folder m_home{"end_posts"};
};

// End posts 12" from the ends, which the template rules take (upright,
// within the end sections): the zone reaches to them, and the failures
// name their feet (the glue failure named no node, 4294967295, as none
// stood at 12.75").
TEST_F(EndPosts, AGlueFailureNamesTheEndPostThatBoundsTheZone) {
  const auto joist = sample_with_end_posts("12", "228");
  EXPECT_EQ(glue_lines(*joist), expected_glue_lines(12));
}

// End posts a rounding's width (1e-10") past the end sections' limits,
// at 12.7500000001" and 227.2499999999", stand at the limits: their chord
// pieces are in the zones and the failures name their feet, as for the
// same joist's archive, whose frame is written to six digits (12.75"). The
// zone left the chord pieces out: 1.41 at node 4294967295 where the
// archive gives 1.26 at node 2.
TEST_F(EndPosts, AFolderFrameAndItsArchiveGiveOneVerdict) {
  const auto joist = sample_with_end_posts("12.7500000001", "227.2499999999");
  ASSERT_EQ(joist->base_frame()->node_at(2).x(), 12.7500000001);
  const std::vector<std::string> expected = expected_glue_lines(12.75);
  EXPECT_EQ(glue_lines(*joist), expected);

  const std::string archive = m_home.path("sample_160.jaf");
  brindlast::save_joist(archive, *joist, true);
  auto archived = brindlast::open_joist(archive);
  ASSERT_EQ(archived->base_frame()->node_at(2).x(), 12.75);
  ASSERT_EQ(archived->base_frame()->node_at(21).x(), 227.25);
  archived->regenerate("");
  EXPECT_EQ(glue_lines(*archived), expected);
}

}  // namespace
