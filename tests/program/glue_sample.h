#ifndef TESTS_PROGRAM_GLUE_SAMPLE_H
#define TESTS_PROGRAM_GLUE_SAMPLE_H

// The README's sample joist with a live load of the test's choosing, and
// the glue shear of its end sections worked by hand: what the tests of a
// template's constants and of whole joist files compare the program's
// failure log with.

#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "stdplus/round_to_multiple.h"

namespace test_program::glue_sample {

// The README's sample (20' x 16", 16" spacing, simple supports at both
// ends) with the live load on the top chord given in psf.
inline std::string sample_with_live_load(const std::string& psf) {
  std::string text = test_support::temp_folder::read_file(BRINDLAST_SAMPLE_JOIST);
  const std::string live = "TopLive=40";
  text.replace(text.find(live), live.size(), "TopLive=" + psf);
  return text;
}

// The glue shear ratio of the sample's end sections, worked by hand. The
// standard loads lie along both chords over the whole 240" span, w lb/in in
// all, so each support takes w x 120"; the end section (x up to 12.75")
// carries the load of its two chord members, w x 12.75", so
// v = w x (120" - 12.75"). With the 16" constants (node depth 14.5", web
// depth 13", glue perimeter 1") and the osb depth and allowable given:
//   I = 2 (5.25 x 7.25^2 + 0.98) + 0.71875 x 13^3 / 12
//   ratio = v x osb (31.5 + 0.71875 x osb) / (8 I) / allowable, to 0.01,
// for a pass of psf in all on the 16" spacing: w = psf x 16" / 144.
inline double glue_ratio(double psf, double osb_depth, double allowable) {
  const double I = 2 * (5.25 * 7.25 * 7.25 + 0.98) + 0.71875 * 13 * 13 * 13 / 12;
  const double w = psf * 16 / 144;
  const double v = w * (120 - 12.75);
  return stdplus::round_to_multiple(v * osb_depth * (31.5 + 0.71875 * osb_depth) / (8 * I) / allowable, 0.01);
}

// The failure log's glue lines of the sample with the live load given: the
// DL pass carries it with the dead loads (10 + 5 psf), the L pass alone; a
// pass whose ratio exceeds 1.0 fails at both ends, at the nodes at the
// limits (2 and 21).
inline std::vector<std::string> glue_failure_lines(double live_psf, double osb_depth, double allowable) {
  std::vector<std::string> lines;
  for (const double psf : {live_psf + 15, live_psf}) {
    const double ratio = glue_ratio(psf, osb_depth, allowable);
    if (!(ratio > 1.0)) continue;
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << ratio;
    for (const char* node : {"2", "21"})
      lines.push_back("Failure:Glue shear ratio exceeds 1.0:(" + text.str() + ") at node " + node);
  }
  return lines;
}

}  // namespace test_program::glue_sample

#endif
