// The floor position (FloorX, FloorY) is a text the joist keeps unparsed,
// and no calculation uses it: one that is no length stops nothing. The
// README's sample at 160 psf with such a floor position, run in batch mode
// by the test's copy of the program, analyses as the sample does: status 0,
// nothing on standard error, the failure log with its 81 failure lines and
// the glue shear of its end sections worked by hand.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "analysis_run.h"
#include "glue_sample.h"
#include "program_copy.h"

namespace {

using test_program::glue_sample::glue_failure_lines;
using test_program::glue_sample::sample_with_live_load;

// The lines of a failure log that name a failure.
int failure_lines(const std::string& log) {
  int count = 0;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    for (const char* start : {"Member failure:", "Plate failure:", "Failure:"})
      if (line.rfind(start, 0) == 0) ++count;
  return count;
}

// The sample at 160 psf with the key's line replaced.
std::string sample_with(const std::string& key, const std::string& value) {
  std::string text = sample_with_live_load("160");
  const std::string line = key + "=";
  const std::size_t at = text.find("\n" + line) + 1;
  text.replace(at, text.find_first_of("\r\n", at) - at, line + value);
  return text;
}

TEST(FloorPosition, ATextThatIsNoLengthStopsNoAnalysis) {
  const test_program::program_copy copy("floor_position");
  struct row {
    const char* key;
    std::string value;
  };
  const row rows[] = {
      {"FloorX", ""},  // as the sample has it
      {"FloorX", "abc"},
      {"FloorY", ";"},
      {"FloorY", "[Loads]"},
      {"FloorY", std::string(3000, '9') + " ft from the stair"},
      // Windows-1252: 96 is the en dash.
      {"FloorX", "3' \x96 from the wall"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.key) + "=" + r.value.substr(0, 40));
    const std::string file = test_program::write_file(copy, "sample_floor.jdf", sample_with(r.key, r.value));
    const test_program::analysis_run run = test_program::analyze(copy, file);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.analysed) << "no failure log";
    if (!run.analysed) continue;
    EXPECT_EQ(failure_lines(test_support::temp_folder::read_file(copy.failure_log().string())), 81);
    EXPECT_EQ(run.glue, glue_failure_lines(160, 14, 175));
  }
}

}  // namespace
