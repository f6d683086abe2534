// The concentrated-live-load scan: the spec's texts, toggle and report
// note, the patch load, the positions a scan visits, what each position's
// pass holds, the host's part (events, repaints, preview, rebuild), the
// ends of a scan (normal, cancelled, single snapshot position, an error,
// refused input), the snapshot file, the maxima and the failure in the
// ordinary passes, the progress window's buttons, and an archived joist.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_failures.h"
#include "common/error_text.h"
#include "config/config.h"
#include "joist/load_cll.h"
#include "joist/load_concentrated.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/missing_member.h"
#include "joist/open_joist.h"
#include "joist/output_folder.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/scan_host.h"
#include "advanced_fixture.h"
#include "scan_fixture.h"
#include "stdplus/length.h"
#include "stdplus/silent.h"

namespace {

namespace fs = std::filesystem;
using brindlast::advanced_concentrated_live_load;
using scan_fixture::scripted_host;
using test_support::error_text;
using test_support::temp_folder;

// The scan's report note with the defaults and no scan run yet: only the
// deflection row, at 0.
const std::string default_note =
    "- Concentrated Live Loads have been considered.\n"
    "- CLL Magnitude: 2000 lbs (320 psf)\n"
    "- CLL Area Side Length: 2.5'\n"
    "- CLL Area: 6.25 s.f.\n"
    "- CLL Selected Maxima:\n"
    "  Item                - Load Pos - Value\n"
    "  Deflection                  0\"   0.00";

// The scan's note in a pass, or "" when it has none.
std::string scan_note(const structure::system& pass) {
  for (auto m = pass.messages_begin(); m != pass.messages_end(); ++m)
    if (m->second.rfind("- Concentrated Live Loads have been considered", 0) == 0) {
      EXPECT_EQ(m->first, 9);
      return m->second;
    }
  return "";
}

int cll_failures(const structure::system& pass) {
  return static_cast<int>(
      std::count_if(pass.failures_begin(), pass.failures_end(), [](const structure::failure* f) {
        return dynamic_cast<const structure::cll_failure*>(f) != nullptr &&
               f->message() == "Concentrated Live Load Fails" && f->reported();
      }));
}

std::vector<std::string> pass_names(const brindlast::brindlast& joist) {
  std::vector<std::string> names;
  for (const auto& pass : joist.passes()) names.push_back(pass->name());
  return names;
}

bool all_solved(const brindlast::brindlast& joist) {
  return std::all_of(joist.passes().begin(), joist.passes().end(),
                     [](const auto& pass) { return pass->analysed(); });
}

bool none_solved(const brindlast::brindlast& joist) {
  return std::none_of(joist.passes().begin(), joist.passes().end(),
                      [](const auto& pass) { return pass->analysed(); });
}

// The tokens of the trace between the first "position x" and the token
// before the next "position" (or the end of the trace).
std::vector<std::string> position_trace(const scripted_host& host, const std::string& x) {
  auto first = std::find(host.trace.begin(), host.trace.end(), "position " + x);
  auto last = std::find_if(first + 1, host.trace.end(),
                           [](const std::string& t) { return t.rfind("position ", 0) == 0; });
  return {first, last};
}

// A number of a report text, read in the classic locale.
double number(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double value = 0;
  in >> value;
  return value;
}

std::vector<long double> every(long double first, long double last, long double step) {
  std::vector<long double> xs;
  for (long double x = first; x <= last; x += step) xs.push_back(x);
  return xs;
}

// --- the spec and the patch without a scan ------------------------------------

TEST(ConcentratedLiveLoad, TextsOrderAndRegistration) {
  brindlast::register_spec_types();
  const auto made = CreateAdvancedSpec(AdvancedSpecFactory(), 11);
  auto* spec = dynamic_cast<advanced_concentrated_live_load*>(made.get());
  ASSERT_NE(spec, nullptr);
  EXPECT_EQ(spec->name(), "Concentrated Live Load");
  EXPECT_EQ(spec->description(),
            "Magnitude: 2000.0 lbs Application Length: 2.5' Scan Increment: 1.0\"");
  EXPECT_EQ(spec->order(), 0.9);
  EXPECT_EQ(spec->magnitude(), 2000);
  EXPECT_EQ(spec->scan_increment(), "1.0\"");
  EXPECT_EQ(spec->application_length(), "2.5'");
  EXPECT_EQ(spec->snapshot_position(), "-1.0");
  EXPECT_FALSE(spec->only_snapshot_position());
  EXPECT_EQ(spec->scan_start(), "-1.0");
  EXPECT_EQ(spec->scan_stop(), "-1.0");
  EXPECT_FALSE(spec->failed());
  EXPECT_FALSE(spec->scan_running());

  spec->set_magnitude(1234.56L);
  spec->set_application_length("3'");
  spec->set_scan_increment("2\"");
  EXPECT_EQ(spec->description(), "Magnitude: 1234.6 lbs Application Length: 3' Scan Increment: 2\"");
}

// The patch laid past the left end, past the right end, past both (a joist
// shorter than the patch) and within the joist: only the part over the
// joist, at the patch's pressure, as a dead load in psf.
TEST(ConcentratedLiveLoad, APatchPastAnEndLoadsOnlyThePartOverTheJoist) {
  const joist_fixture::settings_guard settings;
  struct row {
    long double x, side, span;
    const char* from;
    const char* to;
  };
  const row rows[] = {
      {57, 30, 144, "57.00", "87.00"},
      {-10, 30, 144, "0.00", "20.00"},
      {130, 30, 144, "130.00", "144.00"},
      {-5, 30, 20, "0.00", "20.00"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::to_string(static_cast<double>(r.x)) + " on " + std::to_string(static_cast<double>(r.span)));
    const auto patch = advanced_concentrated_live_load::patch_at(r.x, r.side, r.span, 320);
    EXPECT_EQ(patch->from(), r.from);
    EXPECT_EQ(patch->to(), r.to);
    EXPECT_EQ(patch->dead_magnitude(), 320);
    EXPECT_EQ(patch->live_magnitude(), 0);
    EXPECT_FALSE(patch->pounds_per_linear_foot());
  }
}

TEST(ConcentratedLiveLoad, PatchShowsItsOwnTextsAndCopiesAsAUniformLoad) {
  const joist_fixture::settings_guard settings;
  brindlast::load_cll patch;
  patch.set_from("57.00");
  patch.set_to("87.00");
  patch.set_dead_magnitude(320);
  EXPECT_EQ(patch.name(), "CLL");
  EXPECT_EQ(patch.location_text(), "57\"-87\"");
  EXPECT_EQ(patch.magnitude_text(), "320 psf");
  EXPECT_EQ(patch.type_id(), brindlast::load_uniform::id);
  EXPECT_EQ(patch.chord(), brindlast::chord_type::top);
  EXPECT_EQ(patch.end(), brindlast::end_type::left);
  EXPECT_EQ(patch.cd(), 1.0);

  const std::unique_ptr<brindlast::load_spec> copy(patch.clone());
  EXPECT_EQ(dynamic_cast<brindlast::load_cll*>(copy.get()), nullptr);
  EXPECT_EQ(copy->name(), "Uniform");
  EXPECT_EQ(copy->type_id(), brindlast::load_uniform::id);
  EXPECT_EQ(copy->location_text(), "57.00 to 87.00 from left (top)");
}

TEST(ConcentratedLiveLoad, AddingASecondRemovesTheFirst) {
  auto joist = joist_fixture::make_new_joist("12\"", "12'");
  joist->add_advanced(std::make_unique<advanced_concentrated_live_load>());
  EXPECT_EQ(joist->advanced_count(), 1);
  EXPECT_THROW(joist->add_advanced(std::make_unique<advanced_concentrated_live_load>()),
               brindlast::single_advanced_concentrated_live_load);
  EXPECT_EQ(joist->advanced_count(), 0);
  static_assert(std::is_base_of_v<stdplus::silent, brindlast::single_advanced_concentrated_live_load>);
}

// --- the scan ---------------------------------------------------------------------

class Scan : public scan_fixture::Scan {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }
};

TEST_F(Scan, NoteBeforeAnyScanGoesToTheDeadAndLivePassesOnly) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  ASSERT_EQ(pass_names(*joist), (std::vector<std::string>{"DL", "D", "L"}));
  EXPECT_EQ(scan_note(*joist->passes()[0]), default_note);
  EXPECT_EQ(scan_note(*joist->passes()[1]), "");
  EXPECT_EQ(scan_note(*joist->passes()[2]), "");
  EXPECT_EQ(cll_failures(*joist->passes()[0]), 0);

  // With a temporary load: "DLT" and "DL", not "DLTCd" or "T".
  joist->add_load(advanced_fixture::snow_load());
  joist->regenerate("");
  ASSERT_EQ(pass_names(*joist),
            (std::vector<std::string>{"DLT", "DLTCd", "DL", "T", "D", "L"}));
  const std::vector<bool> noted{true, false, true, false, false, false};
  for (std::size_t i = 0; i < noted.size(); ++i)
    EXPECT_EQ(scan_note(*joist->passes()[i]) == default_note, noted[i]) << i;
}

TEST_F(Scan, DefaultScanSolvesOnePassPerInchWithTheJoistsLoadsAndOnePatch) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  scripted_host host(*joist);
  const brindlast::scoped_scan_host install(host);
  joist->analyze();

  // 144 in less the 30 in patch: 0 to 114.
  EXPECT_EQ(host.positions, every(0, 114, 1));
  std::vector<long double> solved;
  for (const scan_fixture::picture& seen : host.repaints) {
    ASSERT_EQ(seen.passes, std::vector<std::string>{"CLL"});
    ASSERT_EQ(seen.loads.size(), 2u);
    EXPECT_EQ(seen.loads[0].rfind("Standard Loads: ", 0), 0u) << seen.loads[0];
    EXPECT_EQ(seen.loads[1], "CLL: " + scan_fixture::text_of(seen.position) + "\"-" +
                                 scan_fixture::text_of(seen.position + 30) + "\"");
    EXPECT_TRUE(seen.disabled_note);
    // A failing position repaints its solved pass twice.
    if (seen.solved && (solved.empty() || solved.back() != seen.position))
      solved.push_back(seen.position);
  }
  EXPECT_EQ(solved, host.positions);

  // The joist's own loads again, its passes rebuilt and solved.
  ASSERT_EQ(joist->loads_count(), 1);
  EXPECT_NE(dynamic_cast<brindlast::load_standard*>(joist->load(0)), nullptr);
  EXPECT_EQ(pass_names(*joist), (std::vector<std::string>{"DL", "D", "L"}));
  EXPECT_TRUE(all_solved(*joist));
  EXPECT_EQ(host.rebuilt_loads, std::vector<int>{1});
  EXPECT_FALSE(spec->scan_running());
  EXPECT_EQ(host.progress(), nullptr);

  // The largest deflection lies near mid-span (the patch centred there
  // begins at 57 in), and the report prints it as the scan kept it.
  const auto& deflection = spec->maxima()[advanced_concentrated_live_load::deflection];
  EXPECT_GT(deflection.value, 0);
  EXPECT_NEAR(static_cast<double>(deflection.position), 57, 12);
  EXPECT_GT(spec->maxima()[advanced_concentrated_live_load::csi_top_compression].value, 0);
  const std::string note = scan_note(*joist->passes()[0]);
  EXPECT_EQ(note.rfind(default_note.substr(0, default_note.find("  Deflection")), 0), 0u) << note;
  std::smatch row;
  ASSERT_TRUE(std::regex_search(note, row, std::regex("\n  Deflection {12}( {0,6}\\d+)\"   (\\d+\\.\\d\\d)")))
      << note;
  EXPECT_EQ(number(row[1].str()), std::round(static_cast<double>(deflection.position)));
  EXPECT_NEAR(number(row[2].str()), static_cast<double>(deflection.value), 0.005);
  EXPECT_NE(note.find("\n  CSI Top Compression "), std::string::npos) << note;
  EXPECT_TRUE(fs::exists(m_home.path("BrindlastSelector.pass.log")));
}

TEST_F(Scan, EventsArePumpedAtTheFixedPoints) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  spec->set_magnitude(300);
  spec->set_scan_start("0");
  spec->set_scan_stop("2'");
  spec->set_scan_increment("1'");
  scripted_host host(*joist);
  const brindlast::scoped_scan_host install(host);
  joist->analyze();

  const std::vector<std::string> expected{
      "open", "patch 300 2.5'", "pump",
      // Position 0 is shown once more before its solve.
      "position 0", "pump", "repaint CLL.in", "pump", "repaint CLL.out", "pump", "cancel?",
      "position 12", "pump", "repaint CLL.out", "pump", "cancel?",
      "position 24", "pump", "repaint CLL.out", "pump", "cancel?",
      "update", "pump", "close"};
  EXPECT_EQ(host.trace, expected);
}

// The positions scanned, and the first line of the note that reports
// them: a scan over less than the whole joist (the Start or the Stop not at
// the ends of the patch's reach) names its first and last positions.
TEST_F(Scan, PositionsBetweenStartAndStop) {
  struct row {
    const char* start;
    const char* stop;
    const char* increment;
    std::vector<long double> positions;
    const char* considered;  // after "- Concentrated Live Loads have been considered"
    const char* side = "2'6";
  };
  // The 12' joist: the patch of 30 in fits up to 114 in.
  const row table[] = {
      {"-1.0", "-1.0", "1'", every(0, 108, 12), "."},  // the increment does not divide the range
      {"0", "200'", "1'", every(0, 108, 12), "."},     // the ends given, or beyond them
      {"60", "30", "10", {30, 40, 50, 60}, " at load positions from 2'6\" to 5' only."},  // swapped
      {"100", "200", "5", {100, 105, 110}, " at load positions from 8'4\" to 9'2\" only."},  // a stop beyond: 114
      {"100", "-5", "7", {100, 107, 114}, " at load positions from 8'4\" to 9'6\" only."},  // a negative stop
      {"-3", "2'", "1'", {0, 12, 24}, " at load positions from 0' to 2' only."},       // a negative start: 0
      {"130", "-1", "1", {114}, " at load position 9'6\" only."},  // a start beyond the last position
      {"2'6", "3'", "1.5\"", {30, 31.5, 33, 34.5, 36}, " at load positions from 2'6\" to 3' only."},
      // A patch longer than the joist: its reach runs from 96 in left of
      // the joist's left end to 0.
      {"-1.0", "-1.0", "1'", every(-96, 0, 12), ".", "20'"},
  };
  for (const row& r : table) {
    SCOPED_TRACE(std::string(r.start) + " " + r.stop + " " + r.increment);
    advanced_concentrated_live_load* spec = nullptr;
    auto joist = joist_with_scan(spec);
    spec->set_magnitude(300);
    spec->set_scan_start(r.start);
    spec->set_scan_stop(r.stop);
    spec->set_scan_increment(r.increment);
    spec->set_application_length(r.side);
    scripted_host host(*joist);
    const brindlast::scoped_scan_host install(host);
    joist->analyze();
    EXPECT_EQ(host.positions, r.positions);
    EXPECT_TRUE(all_solved(*joist));
    const std::string note = scan_note(*joist->passes().front());
    EXPECT_EQ(note.substr(0, note.find('\n')), std::string("- Concentrated Live Loads have been considered") + r.considered);
  }
}

// An increment typed in decimals that divides the range visits every
// position start + k x increment and ends at the stop itself, though k
// increments in binary may miss the stop by a few units in the last place
// either way (20 x 5.7" is 114" + 3.6e-15, 60 x 1.9" is 114" - 5.3e-15),
// and a sum of them more (5.7" added up twenty times passes 114"). The
// snapshot is taken at the position typed, which k increments may leave
// just below it (50.4" + 2 x 0.3" is 51" - 1.4e-15).
TEST_F(Scan, ADecimalIncrementVisitsEveryPositionToTheStop) {
  joist_fixture::settings_guard::settings().set_full_output(true);
  const std::string snapshot = m_home.path("BrindlastSelector/cll.out.xml");
  struct row {
    const char* increment;
    const char* start;
    const char* stop;
    std::size_t count;
    const char* snapshot;  // one of the positions
  };
  // The 12' joist: the patch of 30" fits up to 114".
  const row table[] = {
      {"5.7", "-1.0", "-1.0", 21, "57"},  {"2.85", "-1.0", "-1.0", 41, "114"},
      {"1.9", "-1.0", "-1.0", 61, "19"},  {"10.9", "1.3", "110.3", 11, "23.1"},
      {"2.3", "11.5", "57.5", 21, "34.5"}, {"0.3", "50.4", "51.6", 5, "51"},
  };
  for (const row& r : table) {
    SCOPED_TRACE(std::string(r.increment) + " from " + r.start + " to " + r.stop);
    fs::remove(snapshot);
    advanced_concentrated_live_load* spec = nullptr;
    auto joist = joist_with_scan(spec);
    spec->set_magnitude(300);
    spec->set_scan_start(r.start);
    spec->set_scan_stop(r.stop);
    spec->set_scan_increment(r.increment);
    spec->set_snapshot_position(r.snapshot);
    scripted_host host(*joist);
    const brindlast::scoped_scan_host install(host);
    joist->analyze();

    const long double start = std::max(0.0L, stdplus::parse_length_specification(r.start));
    const long double stop = std::string(r.stop) == "-1.0" ? 114 : stdplus::parse_length_specification(r.stop);
    const long double increment = stdplus::parse_length_specification(r.increment);
    EXPECT_EQ(host.positions.size(), r.count);
    for (std::size_t k = 0; k < std::min(r.count, host.positions.size()); ++k)
      EXPECT_NEAR(static_cast<double>(host.positions[k]), static_cast<double>(start + k * increment), 1e-9) << k;
    EXPECT_EQ(host.positions.empty() ? -1 : host.positions.back(), stop);
    const std::string written = temp_folder::read_file(snapshot);
    EXPECT_NE(written.find("<!-- CLL pass, load position " + std::string(r.snapshot) + " -->\n"), std::string::npos)
        << written.substr(0, 120);
  }
}

TEST_F(Scan, OnlyTheSnapshotPositionIsPreviewedAndEndsTheAnalysisQuietly) {
  struct row {
    const char* snapshot;
    long double position;
  };
  // Negative: the patch centred at mid-span, 72 - 15.
  const row table[] = {{"-1.0", 57}, {"200", 114}, {"3'", 36}};
  for (const row& r : table) {
    SCOPED_TRACE(r.snapshot);
    advanced_concentrated_live_load* spec = nullptr;
    auto joist = joist_with_scan(spec);
    spec->set_snapshot_position(r.snapshot);
    spec->set_only_snapshot_position(true);
    scripted_host host(*joist);
    const brindlast::scoped_scan_host install(host);
    EXPECT_THROW(joist->analyze(), stdplus::silent);
    EXPECT_EQ(host.positions, std::vector<long double>{r.position});
    EXPECT_EQ(host.previewed_passes, std::vector<std::string>{"CLL"});
    const std::vector<std::string> tail{"repaint CLL.out", "pump", "preview", "pump", "update",
                                        "close"};
    ASSERT_GE(host.trace.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), host.trace.end() - 6));
    EXPECT_EQ(joist->loads_count(), 1);
    EXPECT_EQ(pass_names(*joist), (std::vector<std::string>{"DL", "D", "L"}));
    EXPECT_TRUE(none_solved(*joist));
  }
}

TEST_F(Scan, CancelAfterTheTenthPositionRestoresTheJoistAndSolvesNothingMore) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  scripted_host host(*joist);
  host.cancel_after = 10;
  const brindlast::scoped_scan_host install(host);
  EXPECT_THROW(joist->analyze(), stdplus::silent);

  EXPECT_EQ(host.positions, every(0, 9, 1));
  const std::vector<std::string> tail{"cancel?", "update", "pump", "close"};
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), host.trace.end() - 4));
  ASSERT_EQ(joist->loads_count(), 1);
  EXPECT_NE(dynamic_cast<brindlast::load_standard*>(joist->load(0)), nullptr);
  EXPECT_EQ(pass_names(*joist), (std::vector<std::string>{"DL", "D", "L"}));
  EXPECT_TRUE(none_solved(*joist));
  EXPECT_FALSE(spec->scan_running());
  EXPECT_EQ(host.progress(), nullptr);
}

// A patch over a stretch of chord that a missing member cuts, its end
// inside the cut included, is analysed: the part of the patch over the cut
// goes to the cut's end nodes, so every position's reactions add up to the
// joist's dead load and the whole patch.
TEST_F(Scan, APatchOverACutChordIsCarriedByTheCutsEnds) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  spec->set_scan_increment("7\"");
  auto cut = std::make_unique<brindlast::missing_member>();
  cut->set_from("5'");
  cut->set_to("5'4\"");
  cut->set_chord(brindlast::chord_type::top);
  joist->add_advanced(std::move(cut));
  joist->regenerate("");
  scripted_host host(*joist);
  std::vector<double> reactions;
  host.on_pump = [&] {
    // Once per position, after its solve.
    if (host.trace[host.trace.size() - 2] != "repaint CLL.out" ||
        reactions.size() == host.positions.size())
      return;
    reactions.push_back(joist_fixture::total_vertical_reaction(*joist->passes().front()));
  };
  const brindlast::scoped_scan_host install(host);
  // The top chord lacks 60" to 64"; the patch starts at 63" on the tenth
  // position.
  ASSERT_NO_THROW(joist->analyze());
  EXPECT_EQ(host.positions, every(0, 112, 7));
  EXPECT_TRUE(all_solved(*joist));
  // Dead 15 psf at 12" o.c. over 144": 180 lb; the patch 320 psf over 30":
  // 800 lb at every position. No chord member beyond the patch takes any
  // of it, also where a node lies just beyond its end (at 14" the node at
  // 12.75", at 49" the one at 48").
  ASSERT_EQ(reactions.size(), host.positions.size());
  for (std::size_t i = 0; i < reactions.size(); ++i)
    EXPECT_NEAR(reactions[i], 980, 1e-6) << "at " << static_cast<double>(host.positions[i]);
}

// A scan that an error ends leaves no snapshot of its own: the file it
// wrote at an earlier position goes, and a file of an earlier scan that it
// did not replace stays.
TEST_F(Scan, AScanEndedByAnErrorLeavesNoSnapshotOfItsOwn) {
  joist_fixture::settings_guard::settings().set_full_output(true);
  const std::string snapshot = m_home.path("BrindlastSelector/cll.out.xml");
  struct row {
    std::size_t failing_position;  // the error comes as it begins
    bool earlier_file;
    const char* left;  // the file's text afterwards, "" for none
  };
  const row table[] = {{1, false, ""}, {1, true, ""}, {0, true, "earlier scan"}};
  for (const row& r : table) {
    SCOPED_TRACE(r.failing_position);
    fs::remove(snapshot);
    fs::create_directories(m_home.path("BrindlastSelector"));
    if (r.earlier_file) m_home.write("BrindlastSelector/cll.out.xml", "earlier scan");
    advanced_concentrated_live_load* spec = nullptr;
    auto joist = joist_with_scan(spec);
    spec->set_snapshot_position("0");
    spec->set_scan_increment("1'");
    scripted_host host(*joist);
    // The pump as the position begins.
    host.on_pump = [&] {
      if (host.positions.size() != r.failing_position + 1) return;
      const std::string begun = "position " + scan_fixture::text_of(host.positions.back());
      if (host.trace[host.trace.size() - 2] == begun) throw std::runtime_error("refused");
    };
    const brindlast::scoped_scan_host install(host);
    EXPECT_EQ(error_text([&] { joist->analyze(); }), "refused");
    EXPECT_EQ(host.positions.size(), r.failing_position + 1);
    if (!*r.left)
      EXPECT_FALSE(fs::exists(snapshot));
    else
      EXPECT_EQ(temp_folder::read_file(snapshot), r.left);
  }
}

TEST_F(Scan, AnErrorInAPositionLeavesTheJoistWithItsOwnLoadsAndPassesItOn) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  // A concentrated load measured from an end that is neither: no pass can
  // be built with it, although it validates. (A joist file cannot hold it;
  // only code can make it.)
  auto bad = std::make_unique<brindlast::load_concentrated>();
  bad->set_position("5'");
  bad->set_dead_magnitude(100);
  bad->set_point(true);
  bad->set_end(static_cast<brindlast::end_type>(2));
  joist->add_load(std::move(bad));
  scripted_host host(*joist);
  const brindlast::scoped_scan_host install(host);

  EXPECT_EQ(error_text([&] { joist->analyze(); }), "position off joist");
  EXPECT_EQ(host.positions, std::vector<long double>{0});
  // Rebuilt from the joist's own two loads, which fails again on the bad
  // load: the host keeps that error and the joist has no passes.
  EXPECT_EQ(host.rebuilt_loads, std::vector<int>{2});
  EXPECT_EQ(host.last_error(), "position off joist");
  ASSERT_EQ(joist->loads_count(), 2);
  EXPECT_NE(dynamic_cast<brindlast::load_standard*>(joist->load(0)), nullptr);
  EXPECT_NE(dynamic_cast<brindlast::load_concentrated*>(joist->load(1)), nullptr);
  EXPECT_TRUE(joist->passes().empty());
  EXPECT_EQ(host.trace.back(), "close");
  EXPECT_FALSE(spec->scan_running());
}

// A rebuild that stops at the end of the scan (an input the user changed
// meanwhile that the joist refuses) leaves no passes to report the scan
// in: the analysis ends naming the host's reason, with the joist's own
// loads back and no pass solved.
TEST_F(Scan, ARebuildThatStopsAtTheEndEndsTheAnalysisWithItsReason) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  spec->set_scan_increment("3'");
  const int loads = joist->loads_count();
  brindlast::headless_scan_host host(
      [](brindlast::brindlast&) { throw std::runtime_error("Orientation \"-5\" is less than 0"); });
  const brindlast::scoped_scan_host install(host);
  EXPECT_EQ(error_text([&] { joist->analyze(); }),
            "The joist could not be rebuilt after the concentrated live load scan: Orientation \"-5\" is less than 0");
  EXPECT_EQ(joist->loads_count(), loads);
  EXPECT_TRUE(joist->passes().empty());
  EXPECT_FALSE(spec->scan_running());
}

TEST_F(Scan, RefusedInputChangesNothing) {
  struct row {
    const char* increment;
    const char* side;
    bool load_beyond_span;
    const char* message;
  };
  const row table[] = {
      {"0", "2.5'", false,
       "Cannot run test because the scan increment must be greater than zero."},
      {"-1\"", "2.5'", false,
       "Cannot run test because the scan increment must be greater than zero."},
      {"1\"", "0", false,
       "Cannot run test because the application area side length must be greater than zero."},
      {"1\"", "-2'", false,
       "Cannot run test because the application area side length must be greater than zero."},
      {"1\"", "2.5'", true,
       "Cannot run test because \n  One or more distributed loads extends beyond the length of "
       "the joist."},
      // Too small to move the patch: the scan would never end.
      {"1e-30", "2.5'", false,
       "Cannot run test because the scan increment 1e-30 is too small to move the patch from "
       "one position to the next."},
      // 1/1024" over the 114" the patch travels: 114 * 1024 + 1 positions.
      {"0.0009765625", "2.5'", false,
       "Cannot run test because the scan increment 0.0009765625 asks for 116737 positions, "
       "more than the 100000 one scan may take."},
      {"x", "2.5'", false, "[Advanced/0] (Concentrated Live Load) Scan Increment \"x\" is not a length"},
      {"1\"", "2,5'", false, "[Advanced/0] (Concentrated Live Load) Application Length \"2,5'\" is not a length"},
      // A side near zero left the patch no area.
      {"1\"", "1e-160", false, "Application Length \"1e-160\" is less than 1\""},
      {"1\"", "101'", false, "Application Length \"101'\" is more than 1200\""},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.message);
    advanced_concentrated_live_load* spec = nullptr;
    auto joist = joist_with_scan(spec);
    spec->set_scan_increment(r.increment);
    spec->set_application_length(r.side);
    if (r.load_beyond_span) {
      auto load = advanced_fixture::snow_load();
      load->set_to("13'");
      joist->add_load(std::move(load));
    }
    const int loads = joist->loads_count();
    const brindlast::pass_list passes = joist->passes();
    scripted_host host(*joist);
    const brindlast::scoped_scan_host install(host);
    EXPECT_EQ(error_text([&] { joist->analyze(); }), r.message);
    EXPECT_TRUE(host.positions.empty());
    EXPECT_TRUE(host.rebuilt_loads.empty());
    EXPECT_EQ(joist->loads_count(), loads);
    EXPECT_EQ(joist->passes(), passes);
    EXPECT_TRUE(none_solved(*joist));
    EXPECT_EQ(host.trace.back(), "close");
    EXPECT_FALSE(spec->scan_running());
  }
}

TEST_F(Scan, AFailingPositionFailsTheDeadAndLivePassesUntilTheNextRegeneration) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  joist->add_load(advanced_fixture::snow_load());
  joist->regenerate("");
  spec->set_magnitude(20000);
  spec->set_scan_increment("1'");
  scripted_host host(*joist);
  const brindlast::scoped_scan_host install(host);
  joist->analyze();

  EXPECT_TRUE(spec->failed());
  // A failing position repaints and pumps once more.
  EXPECT_EQ(position_trace(host, "12"),
            (std::vector<std::string>{"position 12", "pump", "repaint CLL.out", "pump",
                                      "repaint CLL.out", "pump", "cancel?"}));
  ASSERT_EQ(pass_names(*joist),
            (std::vector<std::string>{"DLT", "DLTCd", "DL", "T", "D", "L"}));
  const std::vector<int> failures{1, 0, 1, 0, 0, 0};
  for (std::size_t i = 0; i < failures.size(); ++i)
    EXPECT_EQ(cll_failures(*joist->passes()[i]), failures[i]) << joist->passes()[i]->name();
  EXPECT_NE(scan_note(*joist->passes()[0]).find("- CLL Magnitude: 20000 lbs (3200 psf)"),
            std::string::npos);

  // Any change regenerates the joist: the failure goes, the maxima stay.
  joist->regenerate("");
  EXPECT_FALSE(spec->failed());
  EXPECT_EQ(cll_failures(*joist->passes()[0]), 0);
  EXPECT_GT(spec->maxima()[advanced_concentrated_live_load::deflection].value, 0);
}

TEST_F(Scan, EachScanReportsItsOwnMaxima) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  spec->set_scan_increment("1'");
  scripted_host host(*joist);
  const brindlast::scoped_scan_host install(host);
  spec->set_magnitude(3000);
  joist->analyze();
  const long double heavy = spec->maxima()[advanced_concentrated_live_load::deflection].value;
  spec->set_magnitude(300);
  joist->analyze();
  const long double light = spec->maxima()[advanced_concentrated_live_load::deflection].value;
  EXPECT_GT(light, 0);
  EXPECT_LT(light, heavy);

  // The copy of a spec carries the results of its scan.
  const std::unique_ptr<advanced_concentrated_live_load> copy(spec->clone());
  EXPECT_EQ(copy->maxima()[advanced_concentrated_live_load::deflection].value, light);
  EXPECT_EQ(copy->magnitude(), 300);
  EXPECT_EQ(copy->scan_increment(), "1'");
}

TEST_F(Scan, TheSnapshotIsWrittenWithFullOutputAtTheSnapshotPositionAndWhilePaused) {
  const std::string snapshot = m_home.path("BrindlastSelector/cll.out.xml");
  const auto header = [](const std::string& x) {
    return "<?xml version='1.0'?>\n<?xml-stylesheet type='text/xsl' href='view.xsl'?>\n"
           "<!-- CLL pass, load position " +
           x + " -->\n<plane_frame>\n";
  };
  struct row {
    bool full_output;
    bool pause_at_52_5;  // pause there, step once, then resume
    const char* written_at;  // "" for no file
  };
  const row table[] = {{false, false, ""}, {true, false, "57.5"}, {true, true, "55"}};
  for (const row& r : table) {
    SCOPED_TRACE(r.written_at);
    fs::remove(snapshot);
    joist_fixture::settings_guard::settings().set_full_output(r.full_output);
    advanced_concentrated_live_load* spec = nullptr;
    auto joist = joist_with_scan(spec);
    spec->set_magnitude(300);
    spec->set_snapshot_position("57");
    spec->set_scan_start("50");
    spec->set_scan_stop("60");
    spec->set_scan_increment("2.5\"");
    scripted_host host(*joist);
    std::vector<bool> written_before;  // as each position begins
    int waited = 0;
    host.on_pump = [&] {
      if (host.trace[host.trace.size() - 2].rfind("position ", 0) == 0)
        written_before.push_back(fs::exists(snapshot));
      if (!r.pause_at_52_5 || host.progress() == nullptr) return;
      brindlast::scan_progress_state& window = *host.progress();
      if (host.positions.size() == 2 && host.trace[host.trace.size() - 2] == "repaint CLL.out" &&
          !window.paused() && waited == 0)
        window.pause();
      if (!window.paused() || host.trace[host.trace.size() - 2] != "cancel?") return;
      // Waiting at the end of 52.5 and then of 55.
      if (++waited == 1) window.step();
      else window.pause();
    };
    const brindlast::scoped_scan_host install(host);
    joist->analyze();
    EXPECT_EQ(host.positions, (std::vector<long double>{50, 52.5, 55, 57.5, 60}));
    if (!*r.written_at) {
      EXPECT_FALSE(fs::exists(snapshot));
      continue;
    }
    const std::string text = temp_folder::read_file(snapshot);
    EXPECT_EQ(text.rfind(header(r.written_at), 0), 0u) << text.substr(0, 200);
    if (!r.pause_at_52_5)
      EXPECT_EQ(written_before, (std::vector<bool>{false, false, false, false, true}));
    else
      EXPECT_EQ(waited, 2);
  }
}

TEST_F(Scan, ASnapshotThatCannotBeWrittenIsSkipped) {
  joist_fixture::settings_guard::settings().set_full_output(true);
  // A file where the output folder belongs.
  m_home.write("BrindlastSelector", "in the way");
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  spec->set_scan_increment("3'");
  scripted_host host(*joist);
  const brindlast::scoped_scan_host install(host);
  EXPECT_NO_THROW(joist->analyze());
  EXPECT_EQ(host.positions, every(0, 108, 36));
  EXPECT_TRUE(all_solved(*joist));
}

// Part of the progress window's behaviour that the scan sees: Step while
// running pauses at the end of the position and does one more per Step.
TEST_F(Scan, StepWhileRunningScansOneMorePositionPerStep) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  spec->set_magnitude(300);
  spec->set_scan_increment("1'");
  scripted_host host(*joist);
  int stage = 0;
  int waited = 0;
  std::vector<std::string> captions;
  host.on_pump = [&] {
    brindlast::scan_progress_state* window = host.progress();
    if (window == nullptr) return;
    const std::string& before = host.trace[host.trace.size() - 2];
    if (stage == 0 && host.positions.size() == 2 && before == "repaint CLL.out") {
      window->step();  // while position 12 is shown
      captions.push_back(window->pause_caption());
      stage = 1;
      return;
    }
    const bool waiting = before == "cancel?" || (before == "pump" && waited > 0);
    if (!waiting || stage == 0 || stage == 3) return;
    EXPECT_TRUE(window->paused());
    EXPECT_FALSE(window->step_requested());
    if (++waited < 3) return;
    waited = 0;
    if (stage++ == 1) {
      window->step();
      return;
    }
    window->pause();
    captions.push_back(window->pause_caption());
  };
  const brindlast::scoped_scan_host install(host);
  joist->analyze();

  EXPECT_EQ(host.positions, every(0, 108, 12));
  EXPECT_EQ(captions, (std::vector<std::string>{"Continue", "Pause"}));
  // Three pumps of waiting after position 12 and after 24, none elsewhere.
  for (long double x : every(0, 108, 12)) {
    const auto tokens = position_trace(host, scan_fixture::text_of(x));
    const auto checked = std::find(tokens.begin(), tokens.end(), "cancel?");
    ASSERT_NE(checked, tokens.end());
    const auto waits = std::find_if(checked + 1, tokens.end(),
                                    [](const std::string& t) { return t != "pump"; }) -
                       checked - 1;
    EXPECT_EQ(waits, (x == 12 || x == 24) ? 3 : 0) << static_cast<double>(x);
  }
}

// Cancel while paused: the window resumes, the scan does the position it
// goes on to and ends there.
TEST_F(Scan, CancelWhilePausedResumesAndEndsAtTheNextPosition) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  spec->set_magnitude(300);
  spec->set_scan_increment("1'");
  scripted_host host(*joist);
  int waited = 0;
  std::string caption;
  host.on_pump = [&] {
    brindlast::scan_progress_state* window = host.progress();
    if (window == nullptr) return;
    const std::string& before = host.trace[host.trace.size() - 2];
    if (host.positions.size() == 3 && before == "repaint CLL.out" && !window->paused()) {
      window->pause();  // while position 24 is shown
      return;
    }
    if (!window->paused() || (before != "cancel?" && before != "pump")) return;
    if (++waited < 2) return;
    window->cancel();
    caption = window->pause_caption();
  };
  const brindlast::scoped_scan_host install(host);
  EXPECT_THROW(joist->analyze(), stdplus::silent);
  EXPECT_EQ(caption, "Pause");
  EXPECT_EQ(host.positions, (std::vector<long double>{0, 12, 24, 36}));
  EXPECT_EQ(joist->loads_count(), 1);
  EXPECT_EQ(pass_names(*joist), (std::vector<std::string>{"DL", "D", "L"}));
  EXPECT_TRUE(none_solved(*joist));
}

TEST_F(Scan, AnArchivedJoistScansTheTemplateItCarries) {
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  spec->set_scan_increment("2'");
  const std::string path = m_home.path("scan.jaf");
  brindlast::save_joist(path, *joist, true);
  const auto archived = brindlast::open_joist(path, true);
  ASSERT_TRUE(archived->embedded_template());
  auto* archived_spec = dynamic_cast<advanced_concentrated_live_load*>(archived->advanced(0));
  ASSERT_NE(archived_spec, nullptr);

  scripted_host host(*archived);
  const brindlast::scoped_scan_host install(host);
  archived->analyze();
  EXPECT_EQ(host.positions, every(0, 96, 24));
  EXPECT_TRUE(all_solved(*archived));

  // The archive holds the built-in template: the same results.
  scripted_host built_in_host(*joist);
  const brindlast::scoped_scan_host install_built_in(built_in_host);
  joist->analyze();
  EXPECT_EQ(archived_spec->maxima()[advanced_concentrated_live_load::deflection].value,
            spec->maxima()[advanced_concentrated_live_load::deflection].value);
}

// --- the frame the scan judges ------------------------------------------------

// A folder's template text with every match of from replaced by to; the
// matches are counted.
std::string replaced_all(std::string text, const std::string& from, const std::string& to, int& count) {
  count = 0;
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
    ++count;
  }
  return text;
}

// What a scan of the joist found, and the verdict of its "DL" pass.
struct scan_verdict {
  bool failed = false;
  int dl_failures = 0;
  long double web_embedment = 0;
};

// Regenerates the joist from the template folder (the built-in templates
// when it is empty) and analyses it, the host rebuilding it from there
// too.
scan_verdict scanned(brindlast::brindlast& joist, const std::string& templates) {
  scripted_host host(joist, templates);
  const brindlast::scoped_scan_host install(host);
  joist.regenerate(templates);
  joist.analyze();
  const auto* spec = dynamic_cast<const advanced_concentrated_live_load*>(joist.advanced(0));
  EXPECT_NE(spec, nullptr);
  if (spec == nullptr) return {};
  const auto dl = std::find_if(joist.passes().begin(), joist.passes().end(),
                               [](const auto& pass) { return pass->name() == "DL"; });
  EXPECT_NE(dl, joist.passes().end());
  return {spec->failed(), dl == joist.passes().end() ? 0 : cll_failures(**dl),
          spec->maxima()[advanced_concentrated_live_load::web_embedment].value};
}

// The scan builds its passes where the joist's regeneration builds its
// own: from the template folder in use. The README's sample (20' x 16",
// 40 psf) with a 1,000 lb scan on 2'6" every 3", in a folder whose J1620
// gives the member plates of the webs 34 to 37 1.25 sq in (3.95 in the
// built-in template): a plate that bears 0.347 of what it allows with
// 3.95 sq in bears 0.347 x 3.95 / 1.25 = 1.10 with 1.25, and the scan
// fails on a web plate. The same joist from the built-in templates passes;
// the archive written from the folder's joist carries the folder's frame
// and reaches the same verdict with the same maxima.
TEST_F(Scan, TheScanJudgesTheTemplateFolderFrame) {
  const joist_fixture::template_folder_copy folder;
  std::string text = temp_folder::read_file(folder.path("J1620.frame"));
  int weakened = 0;
  for (const char* web : {"34", "35", "36", "37"}) {
    const std::string plate = std::string("member_id=\"") + web + "\"";
    const std::string area = "embedment_area=\"";
    for (std::size_t at = text.find(plate); at != std::string::npos; at = text.find(plate, at + 1)) {
      const std::size_t value = text.find(area, at) + area.size();
      ASSERT_EQ(text.compare(value, 5, "3.95\""), 0) << web;
      text.replace(value, 4, "1.25");
      ++weakened;
    }
  }
  ASSERT_EQ(weakened, 8);
  folder.write("J1620.frame", text);
  joist_fixture::settings_guard::settings().set_template_files(folder.path());

  auto joist = brindlast::open_joist(BRINDLAST_SAMPLE_JOIST, false);
  auto made = std::make_unique<advanced_concentrated_live_load>();
  made->set_magnitude(1000);
  made->set_application_length("2'6\"");
  made->set_scan_increment("3\"");
  joist->add_advanced(std::move(made));

  const scan_verdict built_in = scanned(*joist, "");
  EXPECT_FALSE(built_in.failed);
  EXPECT_EQ(built_in.dl_failures, 0);
  EXPECT_LT(built_in.web_embedment, 1);

  const scan_verdict from_folder = scanned(*joist, folder.path());
  EXPECT_TRUE(from_folder.failed);
  EXPECT_EQ(from_folder.dl_failures, 1);
  EXPECT_GT(from_folder.web_embedment, 1);

  const std::string archive = m_home.path("sample.jaf");
  brindlast::save_joist(archive, *joist, true);
  const auto archived = brindlast::open_joist(archive, true);
  ASSERT_TRUE(archived->embedded_template());
  const scan_verdict from_archive = scanned(*archived, folder.path());
  EXPECT_TRUE(from_archive.failed);
  EXPECT_EQ(from_archive.dl_failures, 1);
  EXPECT_EQ(from_archive.web_embedment, from_folder.web_embedment);
}

// The new joist of the depth and span with a scan that set sets up,
// regenerated from the template folder, which the settings name.
std::unique_ptr<brindlast::brindlast> joist_in_folder_with_scan(
    const joist_fixture::template_folder_copy& folder, const std::string& depth, const std::string& span,
    const std::function<void(advanced_concentrated_live_load&)>& set) {
  joist_fixture::settings_guard::settings().set_template_files(folder.path());
  auto joist = joist_fixture::make_new_joist(depth, span);
  auto made = std::make_unique<advanced_concentrated_live_load>();
  set(*made);
  joist->add_advanced(std::move(made));
  joist->regenerate(folder.path());
  return joist;
}

// A 16" x 30' template, which the built-in templates do not have (their
// 16" ones end at 28'), written into the folder under the name given: the
// folder's J1830 with its top chord 14.5" above the bottom chord (16.5" at
// 18").
void write_sixteen_by_thirty(const joist_fixture::template_folder_copy& folder, const std::string& name) {
  int moved = 0;
  folder.write(name,
               replaced_all(temp_folder::read_file(folder.path("J1830.frame")), "y=\"16.5\"", "y=\"14.5\"", moved));
  ASSERT_EQ(moved, 18);
}

// A joist that only the template folder has a template for (16" x 30') is
// scanned from the folder's template and with the folder's constants, as
// its passes are built, not refused with what the built-in templates
// cover. The folder's glue allows 150 psi (175 built in).
TEST_F(Scan, AJoistOnlyTheTemplateFolderHoldsIsScanned) {
  const joist_fixture::template_folder_copy folder;
  write_sixteen_by_thirty(folder, "J1630.frame");
  int glue = 0;
  folder.write("general.ini", replaced_all(temp_folder::read_file(folder.path("general.ini")),
                                           "shear_stress_allowable=175", "shear_stress_allowable=150", glue));
  ASSERT_EQ(glue, 1);
  auto joist = joist_in_folder_with_scan(folder, "16\"", "30'",
                                         [](advanced_concentrated_live_load& scan) { scan.set_scan_increment("5'"); });

  scripted_host host(*joist, folder.path());
  std::vector<long double> allowed;
  host.on_pump = [&] {
    if (!host.positions.empty()) allowed.push_back(joist->shear_stress_allowable());
  };
  const brindlast::scoped_scan_host install(host);
  EXPECT_EQ(error_text([&] { joist->analyze(); }), "no exception");
  EXPECT_EQ(host.positions, every(0, 300, 60));
  ASSERT_FALSE(allowed.empty());
  EXPECT_EQ(allowed, std::vector<long double>(allowed.size(), 150));
  EXPECT_TRUE(all_solved(*joist));
}

// The scan leaves the length flag as the joist's regeneration sets it,
// which an archive stores: a 16" x 28' joist in a folder that holds the
// two longer stocks, J1630 and J1632 (which the built-in templates lack),
// keeps 0.
TEST_F(Scan, TheScanKeepsTheLengthFlagOfTheTemplateFolder) {
  const joist_fixture::template_folder_copy folder;
  write_sixteen_by_thirty(folder, "J1630.frame");
  write_sixteen_by_thirty(folder, "J1632.frame");
  auto joist = joist_in_folder_with_scan(folder, "16\"", "28'",
                                         [](advanced_concentrated_live_load& scan) { scan.set_scan_increment("7'"); });
  ASSERT_EQ(joist->length_flag(), 0);

  scripted_host host(*joist, folder.path());
  const brindlast::scoped_scan_host install(host);
  joist->analyze();
  EXPECT_EQ(host.positions, every(0, 252, 84));
  EXPECT_EQ(joist->length_flag(), 0);
}

// A joist whose template is gone from the folder when it is analysed is
// refused by the scan as a regeneration refuses it: naming the folder's
// file, with what the folder covers and what to do.
TEST_F(Scan, TheScanRefusesWhatTheRegenerationRefuses) {
  const joist_fixture::template_folder_copy folder;
  joist_fixture::settings_guard::settings().set_template_files(folder.path());
  advanced_concentrated_live_load* spec = nullptr;
  auto joist = joist_with_scan(spec);
  joist->regenerate(folder.path());
  folder.remove("J1212.frame");

  scripted_host host(*joist, folder.path());
  const brindlast::scoped_scan_host install(host);
  const std::string refusal = error_text([&] { joist->analyze(); });
  const std::string named = "No template file for selected span and depth. (" + folder.path("J1212.frame") + ")";
  EXPECT_EQ(refusal.substr(0, named.size()), named);
  EXPECT_EQ(refusal, error_text([&] { joist->regenerate(folder.path()); }));
  EXPECT_TRUE(host.positions.empty());
}

// A folder's frame that trips an internal check while the scan solves a
// position names the file, with what to do, as it does while the ordinary
// passes are solved: its 2x4 is given a nominal width that the member
// check has no flat-use factor for (joist_fixture::widen_nominal_width).
// The scan at its one snapshot position is all the analysis.
TEST_F(Scan, AFolderFrameThatTripsAnInternalCheckInTheScanIsNamed) {
  const joist_fixture::template_folder_copy folder;
  const std::string frame = joist_fixture::widen_nominal_width(folder, "J1612.frame");
  auto joist = joist_in_folder_with_scan(folder, "16\"", "12'", [](advanced_concentrated_live_load& scan) {
    scan.set_only_snapshot_position(true);
  });

  scripted_host host(*joist, folder.path());
  const brindlast::scoped_scan_host install(host);
  EXPECT_TRUE(joist_fixture::names_broken_template(error_text([&] { joist->analyze(); }), frame));
  EXPECT_EQ(host.positions.size(), 1u);
}

// --- the progress window's state ------------------------------------------------

TEST(ScanProgressState, ButtonsSetTheFlagsAndAskTheHost) {
  const joist_fixture::settings_guard settings;
  const temp_folder home("cll_progress");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  brindlast::brindlast joist;
  scripted_host host(joist);
  brindlast::scan_progress_state window(host);
  EXPECT_FALSE(window.paused());
  EXPECT_FALSE(window.step_requested());
  EXPECT_EQ(window.pause_caption(), "Pause");

  window.pause();
  EXPECT_TRUE(window.paused());
  EXPECT_EQ(window.pause_caption(), "Continue");
  window.pause();
  EXPECT_FALSE(window.paused());

  // Step pauses a running scan; a second Step keeps it paused.
  window.step();
  EXPECT_TRUE(window.paused());
  EXPECT_TRUE(window.step_requested());
  window.clear_step_request();
  window.step();
  EXPECT_TRUE(window.paused());
  EXPECT_TRUE(window.step_requested());
  window.clear_step_request();

  // Cancel asks the host and resumes.
  window.cancel();
  EXPECT_TRUE(host.cancel_requested());
  EXPECT_FALSE(window.paused());
  EXPECT_EQ(window.pause_caption(), "Pause");

  // Snapshot pauses and previews; the file is opened with full output only.
  settings.settings().set_full_output(false);
  window.snapshot();
  EXPECT_TRUE(window.paused());
  EXPECT_TRUE(host.opened_files.empty());
  settings.settings().set_full_output(true);
  window.snapshot();
  EXPECT_TRUE(window.paused());
  EXPECT_EQ(host.opened_files, std::vector<std::string>{brindlast::cll_snapshot_path()});
  EXPECT_EQ(brindlast::cll_snapshot_path(), brindlast::output_folder() + "cll.out.xml");
  EXPECT_EQ(host.previewed_passes.size(), 2u);
  // The preview comes after the file is asked for.
  EXPECT_EQ(std::vector<std::string>(host.trace.end() - 2, host.trace.end()),
            (std::vector<std::string>{"open_file", "preview"}));

  window.show_patch(2000, "2.5'");
  window.show_position(57, 144);
  EXPECT_EQ(window.magnitude(), 2000);
  EXPECT_EQ(window.application_length(), "2.5'");
  EXPECT_EQ(window.position(), 57);
  EXPECT_EQ(window.span(), 144);
}

}  // namespace
