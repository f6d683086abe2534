// The helpers that the engine shares with the user interface: the leading
// number of a text and the lookup of a pass's check by kind.

#include <gtest/gtest.h>

#include <string>

#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/tpi_2007_post_processor.h"
#include "joist/find_post_processor.h"
#include "joist/read_leading_number.h"
#include "vcl/AnsiString.h"

namespace {

TEST(ReadLeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
  struct row {
    const char* text;
    long double value;
  };
  const row table[] = {
      {"1.15 Snow Load", 1.15L},
      {"1.0", 1.0L},
      {"  1.33 Wind/Seismic Load", 1.33L},
      {"\t0.9 - Dead Load", 0.9L},
      {"-2.5x", -2.5L},
      {"+3", 3},
      {".5", 0.5L},
      {"1e2 lbs", 100},
      {"1,5", 1},  // the classic locale: a comma ends the number
      {"2.0 - Impact Load", 2},
      // No number at the start: 0.
      {"abc", 0},
      {"Snow 1.15", 0},
      {"", 0},
      {"   ", 0},
      {"-", 0},
  };
  for (const row& r : table) {
    EXPECT_EQ(read_leading_number(r.text), r.value) << '"' << r.text << '"';
    EXPECT_EQ(read_leading_number(std::string(r.text)), r.value) << '"' << r.text << '"';
    EXPECT_EQ(read_leading_number(AnsiString(r.text)), r.value) << '"' << r.text << '"';
  }
  EXPECT_EQ(read_leading_number(static_cast<const char*>(nullptr)), 0);
}

TEST(FindPostProcessor, FindsTheFirstCheckOfAKind) {
  structure::plane_frame pass;
  EXPECT_EQ(find_post_processor<structure::post_processor_in_span>(pass), nullptr);

  pass.add_post_processor(structure::post_processor_in_span());
  pass.add_post_processor(structure::post_processor_nds_2001(0x3, 1.15L));
  pass.add_post_processor(structure::post_processor_nds_2001(0x3, 1.25L));
  pass.add_post_processor(structure::tpi_2007_post_processor(true));

  const auto* nds = find_post_processor<structure::post_processor_nds_2001>(pass);
  ASSERT_NE(nds, nullptr);
  EXPECT_EQ(nds->load_duration_factor(), 1.15L);
  EXPECT_EQ(nds, *(pass.post_processors_begin() + 1));
  EXPECT_NE(find_post_processor<structure::tpi_2007_post_processor>(pass), nullptr);
  EXPECT_EQ(find_post_processor<structure::post_processor_end_section>(pass), nullptr);
  EXPECT_EQ(find_post_processor<structure::post_processor_deflection_check>(pass), nullptr);
  // Every check is a post processor: the first one answers.
  EXPECT_EQ(find_post_processor<structure::post_processor>(pass), *pass.post_processors_begin());

  // The const form finds the same, and a found check can be changed.
  const structure::plane_frame& read_only = pass;
  EXPECT_EQ(find_post_processor<structure::post_processor_nds_2001>(read_only), nds);
  find_post_processor<structure::post_processor_nds_2001>(pass)->top_chord_compression_csi() = 0.5;
  EXPECT_EQ(nds->top_chord_compression_csi(), 0.5);
}

}  // namespace
