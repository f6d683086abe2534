// The end sections' checks decide by which side of the end section's limit
// (12.75" from either end of the stock, the end post's foot) a node lies:
// crushing and minimum bearing for supports strictly inside, glue shear for
// the force that enters it. A place typed within 1/16" of the limit's node
// acts on the side where it was typed, 1/16" from the node (a chord member
// shorter than that is never made), never at the node nor across the
// limit; a place typed exactly at the limit acts at the node. The settings'
// snap distances keep their effect (1.5" by default outside the end
// sections, none inside). Each case is a 16" x 12' joist (16" spacing, one
// joist) analysed by the test's copy of the program with Full Output on, at
// either end: its failure log and its dumps, against statics.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <locale>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_copy.h"
#include "stdplus/round_to_multiple.h"

namespace {

using test_support::temp_folder;

const std::string full_output = "[5a02c062-3915-4f96-b600-a5a244570a18]\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n";

// Every snap distance of the settings at 0.
const std::string no_snaps =
    "[Snap15BA2AD2-1FEB-4527-AE5D-485636D7FF90]\n"
    "supports-A676E175-0B4F-4187-884C-739ECBBFACC2=0\n"
    "supports-210C1CAB-F935-488F-98A5-4AAA039F0111=0\n"
    "loads-DC157724-5E46-4EF9-8CCE-090BBA824833=0\n"
    "concentrated-live-loads-DC157724-5E46-4EF9-8CCE-090BBA824833=0\n"
    "gussets-C62F9E3E-35CB-4C71-8A46-19EED028B4A2=0\n"
    "double-member-97733059-911D-4E21-BB1D-EDDB173AC657=0\n"
    "missing-member-3387DB85-6706-454F-BF32-116F0DF653F9=0\n";

constexpr double stock = 144;
constexpr double limit = 12.75;
constexpr double hair = 1.0 / 16;
// A dump writes six significant digits: a place such as 131.3125 reads
// 131.313.
constexpr double dump_precision = 1e-3;

// A number as the program writes it, in any locale.
std::string number_text(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}

double number(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// A 16" joist cut from the 12' stock, as the designer types it: the span
// and trims (inch texts), supports (kind 1 pin, 2 roller) and live point
// loads on the bottom chord, each at a position text from its end (0 left,
// 1 right), and the standard loads when asked.
struct typed_support {
  int kind;
  int end;
  std::string position;
  std::string bearing = "3.5\"";
};
struct typed_load {
  int end;
  std::string position;
  double P;
};
std::string trimmed_joist_text(const std::string& span, const std::string& left_trim, const std::string& right_trim,
                               const std::vector<typed_support>& supports, bool standard_loads,
                               const std::vector<typed_load>& loads) {
  std::string text = "[General]\r\nDepth=16\"\r\nLeftTrim=" + left_trim + "\r\nQuantity=1\r\nRightTrim=" + right_trim +
                     "\r\nSpacing=16\"\r\nSpan=" + span + "\r\n\r\n[Loads]\r\n";
  int n = 0;
  if (standard_loads) text += std::to_string(n++) + "=0\r\n";
  for (std::size_t i = 0; i < loads.size(); ++i) text += std::to_string(n++) + "=3\r\n";
  text += "\r\n";
  n = 0;
  if (standard_loads) text += "[Loads/" + std::to_string(n++) + "]\r\nBottomDead=5\r\nTopDead=10\r\nTopLive=40\r\n\r\n";
  for (const typed_load& l : loads)
    text += "[Loads/" + std::to_string(n++) + "]\r\nChord=0\r\nEnd=" + std::to_string(l.end) +
            "\r\nLiveMagnitude=" + number_text(l.P) + "\r\nPoint=1\r\nPosition=" + l.position + "\r\n\r\n";
  text += "[Supports]\r\n";
  for (std::size_t i = 0; i < supports.size(); ++i) text += std::to_string(i) + "=" + std::to_string(supports[i].kind) + "\r\n";
  text += "\r\n";
  for (std::size_t i = 0; i < supports.size(); ++i)
    text += "[Supports/" + std::to_string(i) + "]\r\nBearing=" + supports[i].bearing + "\r\nChord=0\r\nEnd=" +
            std::to_string(supports[i].end) + "\r\nPosition=" + supports[i].position + "\r\n\r\n";
  return text;
}

// The lines of the end sections' checks in a failure log: glue, crushing
// and minimum bearing.
std::vector<std::string> end_section_lines(const std::vector<std::string>& failures) {
  std::vector<std::string> lines;
  for (const std::string& line : failures)
    if (line.rfind("Failure:Glue", 0) == 0 || line.rfind("Failure:Reaction", 0) == 0 ||
        line.rfind("Failure:Minimum bearing", 0) == 0)
      lines.push_back(line);
  return lines;
}

// The glue shear ratio of the 16" constants (node depth 14.5", web depth
// 13", osb depth 14", perimeter 1", 175 psi) for the force v entering an
// end section, as the failure line writes it:
//   I = 2 (5.25 x 7.25^2 + 0.98) + 0.71875 x 13^3 / 12,
//   ratio = v x 14 (31.5 + 0.71875 x 14) / (8 I) / 175.
double glue_ratio(double v) {
  const double I = 2 * (5.25 * 7.25 * 7.25 + 0.98) + 0.71875 * 13 * 13 * 13 / 12;
  return stdplus::round_to_multiple(std::fabs(v) * 14 * (31.5 + 0.71875 * 14) / (8 * I) / 175, 0.01);
}

// The 16" x 12' joist: a pin at the position from the end (0 left, 1
// right, as the file writes it) with the bearing, a roller at the other
// end, the standard loads when asked, and a live point load of P lb (none
// for 0) on the bottom chord at the load's position from the same end.
std::string joist_text(int end, const std::string& pin, const std::string& bearing, bool standard_loads,
                       const std::string& load, double P) {
  std::vector<typed_load> loads;
  if (P != 0) loads.push_back({end, load, P});
  return trimmed_joist_text("12'", "0", "0", {{1, end, pin, bearing}, {2, 1 - end, "0"}}, standard_loads, loads);
}

// A node of a dump that is held vertically: its frame x and reaction.
struct support {
  double x;
  double reaction;
};

class EndSectionPlaces : public ::testing::Test {
 protected:
  struct run_result {
    int status = -1;
    std::string err;
    std::vector<std::string> failures;                      // the failure log's lines but the headings
    std::map<std::string, std::vector<support>> supports;  // of each pass's dump, in node order
    std::map<std::string, std::map<double, std::string>> first_node_at;  // of each pass: index by x
  };

  // Analyses the joist with Full Output and the settings' further lines.
  run_result analyze(const std::string& joist, const std::string& settings = "") const {
    std::ofstream(m_copy.folder() / "BrindlastSelector.ini") << full_output << settings;
    const std::string file = (m_copy.folder() / "joist.jdf").string();
    std::ofstream(file, std::ios::binary) << joist;
    run_result r;
    r.status = m_copy.run("'-analyze=" + file + "'");
    r.err = temp_folder::read_file(m_copy.standard_error());
    std::istringstream log(temp_folder::read_file(m_copy.failure_log()));
    for (std::string line; std::getline(log, line);)
      if (line.find(" failures") == std::string::npos) r.failures.push_back(line);
    const std::regex node("<node\\s[^>]*>");
    const std::regex attribute("(\\w+)=\"([^\"]*)\"");
    for (const char* pass : {"DL", "D", "L"}) {
      const std::string dump = temp_folder::read_file(m_copy.output(std::string(pass) + ".out.xml"));
      for (std::sregex_iterator at(dump.begin(), dump.end(), node), end; at != end; ++at) {
        std::map<std::string, std::string> values;
        const std::string tag = at->str();
        for (std::sregex_iterator a(tag.begin(), tag.end(), attribute), none; a != none; ++a)
          values[(*a)[1]] = (*a)[2];
        if (values["restrain_y"] == "1") r.supports[pass].push_back({number(values["x"]), number(values["reaction_y"])});
        r.first_node_at[pass].emplace(number(values["x"]), values["index"]);
      }
    }
    return r;
  }

  test_program::program_copy m_copy{"end_section_places"};
};

// The frame x of a place measured from the end (0 left, 1 right).
double frame_x(int end, double position) { return end == 0 ? position : stock - position; }

// The support nearest the frame x (a node made by a split comes after the
// template's nodes).
const support& nearest(const std::vector<support>& supports, double x) {
  const support* found = &supports.front();
  for (const support& s : supports)
    if (std::fabs(s.x - x) < std::fabs(found->x - x)) found = &s;
  return *found;
}

// A pin typed inside an end section, a hair from its limit, 3.5" bearing,
// under the standard loads (55 psf x 16" / 144 = 6.11 lb/in, 880 lb over
// the 144" stock, centred) and 3,300 lb live at the pin's place; a roller
// at the other end. By statics the pin takes 3,300 lb + W x 72" / (144" -
// a), a the pin's distance from its end: at a = 12.6875" (the limit less
// 1/16") 3,782.5 lb in the DL pass (W = 880 lb) and 3,650.9 lb in the L
// pass (W = 640 lb), over the 3,500 lb that the end section crushes under
// on a 3.5" bearing: 1.08 and 1.04. Typed at the limit, the pin acts at
// the post's foot, which the crushing check leaves to the post.
TEST_F(EndSectionPlaces, ASupportTypedInsideAnEndSectionIsCheckedThere) {
  struct row {
    const char* typed;
    double acts;  // from its end
  };
  for (const int end : {0, 1})
    for (const row& r : {row{"12.70\"", limit - hair}, row{"12.6876\"", limit - hair}, row{"12.7499\"", limit - hair},
                         row{"12.6874\"", 12.6874}, row{"12.75\"", limit}}) {
      SCOPED_TRACE(std::string(r.typed) + " from the " + (end == 0 ? "left" : "right") + " end");
      const run_result result = analyze(joist_text(end, r.typed, "3.5\"", true, r.typed, 3300));
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(result.err, "");
      std::vector<std::string> expected;
      for (const auto& [pass, W] : {std::pair{"DL", 880.0}, std::pair{"D", 240.0}, std::pair{"L", 640.0}}) {
        SCOPED_TRACE(pass);
        const std::vector<support>& supports = result.supports.at(pass);
        ASSERT_EQ(supports.size(), 2u);
        const support& pin = nearest(supports, frame_x(end, limit));
        EXPECT_NEAR(pin.x, frame_x(end, r.acts), dump_precision);
        const double P = std::string(pass) == "D" ? 0 : 3300;
        const double reaction = P + W * 72 / (stock - r.acts);
        EXPECT_NEAR(pin.reaction, reaction, 0.01);
        const double ratio = stdplus::round_to_multiple(reaction / 3500, 0.01);
        if (ratio > 1 && r.acts < limit)
          expected.push_back("Failure:Reaction Exceeds Allowable End Section Crushing Force (3500.0).  Node:");
      }
      // The node's index and absolute x end the line: the x to a tenth.
      const std::string x_text = end == 0 ? "12.7)" : "131.3)";
      std::vector<std::string> crushing;
      for (const std::string& line : result.failures) {
        EXPECT_EQ(line.rfind("Failure:Reaction Exceeds", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - x_text.size()), x_text) << line;
        crushing.push_back(line.substr(0, expected.empty() ? 0 : expected[0].size()));
      }
      EXPECT_EQ(crushing, expected);
    }
}

// A pin on a 1.5" bearing typed a hair inside an end section, under the
// standard loads: shorter than the shortest bearing of the end section's
// table, 1.75", in every strength pass (DL, D and L).
TEST_F(EndSectionPlaces, AShortBearingTypedInsideAnEndSectionIsNamed) {
  for (const int end : {0, 1}) {
    SCOPED_TRACE(end == 0 ? "left" : "right");
    const run_result result = analyze(joist_text(end, "12.70\"", "1.5\"", true, "", 0));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.failures, std::vector<std::string>(3, "Failure:Minimum bearing length is 1.75\""));
    EXPECT_NEAR(nearest(result.supports.at("DL"), frame_x(end, limit)).x, frame_x(end, limit - hair), dump_precision);
  }
}

// A 2,000 lb live point load on the bottom chord typed 0.05" outside an end
// section (12.80" from its end), the joist on a pin and a roller at its two
// ends. With every snap distance at 0 it acts 1/16" outside the limit,
// a = 12.8125": the force entering the end section is the support's
// reaction alone, v = 2,000 lb x (144" - a) / 144" = 1,822.0 lb, and the
// glue shear ratio with the 16" constants (node depth 14.5", web depth 13",
// osb depth 14", perimeter 1", 175 psi)
//   I = 2 (5.25 x 7.25^2 + 0.98) + 0.71875 x 13^3 / 12,
//   ratio = v x 14 (31.5 + 0.71875 x 14) / (8 I) / 175 = 1.10,
// fails in the DL and L passes at the first node at the limit (the foot of
// the end post; the node made for the load comes before it at the right).
// With the default snaps the load is 0.05" from that node,
// within the 1.5" snap outside the end sections: it acts there, inside,
// and v = 1,822.9 lb - 2,000 lb: no failure.
TEST_F(EndSectionPlaces, ALoadTypedOutsideAnEndSectionCountsOutside) {
  for (const int end : {0, 1}) {
    SCOPED_TRACE(end == 0 ? "left" : "right");
    struct row {
      const char* what;
      std::string settings;
      double acts;  // from the load's end
      bool inside;
    };
    for (const row& r : {row{"every snap 0", no_snaps, limit + hair, false}, row{"the default snaps", "", limit, true}}) {
      SCOPED_TRACE(r.what);
      const run_result result = analyze(joist_text(end, "0", "3.5\"", false, "12.80\"", 2000), r.settings);
      EXPECT_EQ(result.err, "");
      const double near_support = 2000 * (stock - r.acts) / stock;
      const support& loaded_end = nearest(result.supports.at("L"), frame_x(end, 0));
      EXPECT_NEAR(loaded_end.reaction, near_support, 0.01);
      const double v = near_support - (r.inside ? 2000 : 0);
      std::vector<std::string> expected;
      const std::string node = result.first_node_at.at("L").at(frame_x(end, limit));
      if (glue_ratio(v) > 1)
        expected.assign(2, "Failure:Glue shear ratio exceeds 1.0:(" + number_text(glue_ratio(v)) + ") at node " + node);
      EXPECT_EQ(result.failures, expected);
    }
  }
}


// The decimal trims whose places at the end post's foot do not add up in
// binary (a position plus the trim, or the span less a position, lands a
// few units in the last place beside 12.75" or 131.25", on either side),
// with the spans that take the rest of the 144" stock; and a trim that
// adds up exactly, as the control.
struct decimal_trim {
  const char* trim;
  const char* span;
  const char* at_foot;     // 12.75" less the trim
  const char* snap_away;   // 14.25" less the trim: 1.5" outside the foot
};
const decimal_trim decimal_trims[] = {{"0.1", "143.9", "12.65", "14.15"},
                                      {"0.3", "143.7", "12.45", "13.95"},
                                      {"0.7", "143.3", "12.05", "13.55"},
                                      {"1.5", "142.5", "11.25", "12.75"}};

// Every snap 0. A pin typed at the end post's foot in decimals (12.75" less
// the trim at its end), a roller at the other end, the standard loads and
// 2,500 lb live on the bottom chord 40" from the pin's end. The pin acts at
// the foot, where the end section's crushing check does not look; the glue
// check takes its reaction into the end section. By statics, with u the
// distance from the pin's end, the joist over u from t (the trim) to 144",
// w its uniform load:
//   R = (P (144 - t - 40) + w (144 - t) (144 - (t + 144) / 2)) / (144 - 12.75),
//   v = R - w (12.75 - t),
// for t = 0.7" in the DL pass (w = 55 psf x 16" / 144 = 6.111 lb/in)
// R = 2,445.7 lb, v = 2,372.0 lb, ratio 1.44: a failure in DL and L.
TEST_F(EndSectionPlaces, APlaceTypedAtTheFootInDecimalsActsAtIt) {
  for (const int end : {0, 1})
    for (const decimal_trim& d : decimal_trims) {
      SCOPED_TRACE(std::string(d.at_foot) + "\" with a " + d.trim + "\" trim from the " + (end == 0 ? "left" : "right"));
      const double t = number(d.trim);
      const std::string left_trim = end == 0 ? d.trim : "0";
      const std::string right_trim = end == 0 ? "0" : d.trim;
      const run_result result =
          analyze(trimmed_joist_text(d.span, left_trim, right_trim, {{1, end, d.at_foot}, {2, 1 - end, "0"}}, true,
                                     {{end, "40", 2500}}),
                  no_snaps);
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(result.err, "");
      std::vector<std::string> expected;
      for (const auto& [pass, psf] : {std::pair{"DL", 55.0}, std::pair{"D", 15.0}, std::pair{"L", 40.0}}) {
        SCOPED_TRACE(pass);
        const double w = psf * 16 / 144;
        const double P = std::string(pass) == "D" ? 0 : 2500;
        const double R = (P * (144 - t - 40) + w * (144 - t) * (144 - (t + 144) / 2)) / (144 - limit);
        const std::vector<support>& supports = result.supports.at(pass);
        ASSERT_EQ(supports.size(), 2u);
        const support& pin = nearest(supports, frame_x(end, limit));
        EXPECT_EQ(pin.x, frame_x(end, limit));
        EXPECT_NEAR(pin.reaction, R, 0.01);
        const double ratio = glue_ratio(R - w * (limit - t));
        if (ratio > 1)
          expected.push_back("Failure:Glue shear ratio exceeds 1.0:(" + number_text(ratio) + ") at node " +
                             result.first_node_at.at(pass).at(frame_x(end, limit)));
      }
      if (std::string(d.trim) == "0.7") {
        ASSERT_EQ(expected.size(), 2u);
        EXPECT_EQ(expected[0].substr(0, 43), "Failure:Glue shear ratio exceeds 1.0:(1.44)");
      }
      EXPECT_EQ(end_section_lines(result.failures), expected);
    }
}

// The default snaps. A roller typed at the end post's foot in decimals
// with 3,800 lb live on it, a pin at the other end, the standard loads: the
// roller acts at the foot, which the crushing check leaves to the post, and
// nothing fails (the load goes straight into the support).
TEST_F(EndSectionPlaces, ASupportTypedAtTheFootInDecimalsIsNotCrushingTheEndSection) {
  for (const int end : {0, 1})
    for (const decimal_trim& d : decimal_trims) {
      SCOPED_TRACE(std::string(d.at_foot) + "\" with a " + d.trim + "\" trim from the " + (end == 0 ? "left" : "right"));
      const run_result result =
          analyze(trimmed_joist_text(d.span, end == 0 ? d.trim : "0", end == 0 ? "0" : d.trim,
                                     {{2, end, d.at_foot}, {1, 1 - end, "0"}}, true, {{end, d.at_foot, 3800}}));
      EXPECT_EQ(result.status, 0);
      EXPECT_EQ(result.err, "");
      for (const char* pass : {"DL", "D", "L"}) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(nearest(result.supports.at(pass), frame_x(end, limit)).x, frame_x(end, limit));
      }
      EXPECT_EQ(result.failures, std::vector<std::string>());
    }
}

// The default snaps (1.5" outside the end sections). A 2,000 lb live load
// typed in decimals 1.5" outside the end post's foot, the joist on a pin
// and a roller at its ends: the foot lies exactly the snap distance away,
// so the load acts there, inside the end section. By statics the pin at
// the load's end (u = t) takes R = 2,000 lb x (144 - 12.75) / (144 - t),
// and the force entering the end section, R - 2,000 lb, is far from
// failing the glue; acting where typed it would fail it (v = R).
TEST_F(EndSectionPlaces, APlaceTypedASnapDistanceFromTheFootInDecimalsActsAtIt) {
  for (const int end : {0, 1})
    for (const decimal_trim& d : decimal_trims) {
      SCOPED_TRACE(std::string(d.snap_away) + "\" with a " + d.trim + "\" trim from the " + (end == 0 ? "left" : "right"));
      const double t = number(d.trim);
      const run_result result =
          analyze(trimmed_joist_text(d.span, end == 0 ? d.trim : "0", end == 0 ? "0" : d.trim,
                                     {{1, end, "0"}, {2, 1 - end, "0"}}, false, {{end, d.snap_away, 2000}}));
      EXPECT_EQ(result.err, "");
      const double R = 2000 * (144 - limit) / (144 - t);
      EXPECT_NEAR(nearest(result.supports.at("L"), frame_x(end, t)).reaction, R, 0.01);
      EXPECT_LT(glue_ratio(R - 2000), 1);
      EXPECT_GT(glue_ratio(2000 * (144 - limit - 1.5) / (144 - t)), 1);
      EXPECT_EQ(end_section_lines(result.failures), std::vector<std::string>());
    }
}

// Every snap 0. The right end section's limit is the stock's, 144" - 12.75"
// = 131.25", whatever the span: a 16" joist of span 11'11" with a 1" left
// trim, on a roller at its left end and a pin at its right, with 2,000 lb
// live typed 12.80" from the right (0.05" outside the limit) acts 1/16"
// outside it, at 131.1875"; the force entering the end section is the
// pin's reaction alone, v = 2,000 lb x (131.1875 - 1) / 143 = 1,820.8 lb,
// and the glue fails at 1.1 in DL and L.
TEST_F(EndSectionPlaces, TheRightLimitOfATrimmedJoistIsTheStocks) {
  const run_result result =
      analyze(trimmed_joist_text("11'11\"", "1\"", "0", {{2, 0, "0"}, {1, 1, "0"}}, false, {{1, "12.80\"", 2000}}),
              no_snaps);
  EXPECT_EQ(result.err, "");
  const double v = 2000 * (stock - limit - hair - 1) / 143;
  EXPECT_NEAR(nearest(result.supports.at("L"), stock).reaction, v, 0.01);
  ASSERT_EQ(glue_ratio(v), 1.1);
  EXPECT_EQ(result.failures, std::vector<std::string>(2, "Failure:Glue shear ratio exceeds 1.0:(1.1) at node " +
                                                             result.first_node_at.at("L").at(stock - limit)));
}

// Every snap 0. No chord member is made shorter than 1/16": a pin typed
// 12.85" from its end makes a node there, and a 500 lb live load typed
// 12.76" (0.01" outside the limit, which it may not cross) would split the
// member 1/16" from the limit's node, at 12.8125", 0.0375" from the pin's
// node: the pin's node takes the load, and the pin takes all of it. With
// the pin at 12.875" the split leaves exactly 1/16": the load acts at
// 12.8125", outside the supports: by statics the roller at the other end
// holds the joist down with 500 lb x (12.875 - 12.8125) / (144 - 12.875) =
// 0.238 lb, and the pin takes 500.238 lb.
TEST_F(EndSectionPlaces, APlaceNearAPinOutsideTheLimitKeepsEveryChordMemberAtLeastAHair) {
  struct row {
    const char* pin;
    double pin_at;
    double acts;
  };
  for (const int end : {0, 1})
    for (const row& r : {row{"12.85\"", 12.85, 12.85}, row{"12.875\"", 12.875, limit + hair}}) {
      SCOPED_TRACE(std::string("pin at ") + r.pin + " from the " + (end == 0 ? "left" : "right"));
      const run_result result = analyze(joist_text(end, r.pin, "3.5\"", false, "12.76\"", 500), no_snaps);
      EXPECT_EQ(result.err, "");
      const std::vector<support>& supports = result.supports.at("L");
      ASSERT_EQ(supports.size(), 2u);
      const support& pin = nearest(supports, frame_x(end, r.pin_at));
      const support& roller = nearest(supports, frame_x(1 - end, 0));
      EXPECT_NEAR(pin.x, frame_x(end, r.pin_at), dump_precision);
      EXPECT_NEAR(pin.reaction, 500 * (stock - r.acts) / (stock - r.pin_at), dump_precision);
      EXPECT_NEAR(roller.reaction, -500 * (r.pin_at - r.acts) / (stock - r.pin_at), dump_precision);
      const std::map<double, std::string>& nodes = result.first_node_at.at("L");
      const auto node_near = [&nodes](double x) {
        const auto at = nodes.lower_bound(x - dump_precision);
        return at != nodes.end() && at->first <= x + dump_precision;
      };
      EXPECT_EQ(node_near(frame_x(end, limit + hair)), r.acts != r.pin_at);
      EXPECT_FALSE(node_near(frame_x(end, 12.76)));
    }
}

}  // namespace
