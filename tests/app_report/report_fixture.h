#ifndef TESTS_APP_REPORT_REPORT_FIXTURE_H
#define TESTS_APP_REPORT_REPORT_FIXTURE_H

// Hand-built solved passes for the report tests: one small frame with the
// results of a solve and of every check written straight into it, so the
// expected report lines follow from the values set here.
//
// The frame (inches; every pass is shifted by the left trim of 1.5):
//
//        3 -----m4----- 4          y = 10
//       / \ .
//     m2   m3                      webs 0-3 and 3-2: 26 long, cos x 12/13
//     /      \ .
//    0 --m0-- 1 --m1-- 2           y = 0
//   x=0     x=24     x=48
//
// Node 0 is restrained in x and y, node 2 in y.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_failures.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/tpi_2007_post_processor.h"
#include "app/report/text_entry.h"
#include "joist/advanced_spec.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/find_post_processor.h"
#include "joist/load_spec.h"
#include "joist/support_spec.h"

namespace report_fixture {

// --- the frame ------------------------------------------------------------------

inline std::shared_ptr<structure::plane_frame> make_frame(const std::string& name,
                                                          structure::pass_code_type code) {
  auto frame = std::make_shared<structure::plane_frame>();
  frame->set_name(name);
  frame->set_pass_code(code);
  frame->set_x_offset(-1.5L);
  const double xy[5][2] = {{0, 0}, {24, 0}, {48, 0}, {24, 10}, {48, 10}};
  for (const auto& p : xy) {
    structure::node n;
    n.set_x(p[0]);
    n.set_y(p[1]);
    frame->add_node(n);
  }
  frame->node_at(0).set_restrain_x(true);
  frame->node_at(0).set_restrain_y(true);
  frame->node_at(2).set_restrain_y(true);
  const struct {
    unsigned from, to;
    const char* category;
    double cos_x;
  } bars[] = {{0, 1, "chord", 1.0},
              {1, 2, "chord", 1.0},
              {0, 3, "weba", 12.0 / 13.0},
              {3, 2, "weba", 12.0 / 13.0},
              {3, 4, "chord", 1.0}};
  for (const auto& b : bars) {
    structure::member m;
    m.set_from(b.from);
    m.set_to(b.to);
    m.set_category(b.category);
    m.set_direction_cosine_x(b.cos_x);
    frame->add_member(m);
  }
  return frame;
}

// --- the checks -------------------------------------------------------------------

inline structure::post_processor_end_section end_section_check(double left, double right) {
  structure::post_processor_end_section check(1, 1, 1, 1, 12, 36, 0, 0, 0, 0, 1);
  check.left_glue_ratio() = left;
  check.right_glue_ratio() = right;
  return check;
}

inline structure::post_processor_nds_2001 nds_check() {
  return structure::post_processor_nds_2001(0, 1.0L);
}

// The check that a pass takes, found by the report through its kind.
template <class T>
T& check_of(structure::system& pass) {
  if (T* found = find_post_processor<T>(pass)) return *found;
  throw std::logic_error("no such check");
}

// --- spec kinds with texts of the test's choosing ----------------------------------

class named_support : public brindlast::support_spec {
 public:
  named_support(std::string name, std::string description)
      : m_name(std::move(name)), m_description(std::move(description)) {}
  named_support* clone() const override { return new named_support(*this); }
  std::string name() const override { return m_name; }
  std::string description() const override { return m_description; }
  std::string restraint_text() const override { return ""; }
  bool edit() override { return false; }
  // Holds the frame nowhere.
  void places(const brindlast::brindlast&, std::vector<brindlast::support_place>&) override {}
  void read(const stdplus::ini_mem&, const std::string&) override {}
  int type_id() const override { return 50; }
  void write(stdplus::ini_mem&, const std::string&) const override {}
  void check_length(const brindlast::brindlast&, std::string&) const override {}

 private:
  std::string m_name;
  std::string m_description;
};

class named_load : public brindlast::load_spec {
 public:
  named_load(std::string name, std::string location, std::string magnitude)
      : m_name(std::move(name)),
        m_location(std::move(location)),
        m_magnitude(std::move(magnitude)) {}
  named_load* clone() const override { return new named_load(*this); }
  std::string name() const override { return m_name; }
  std::string location_text() const override { return m_location; }
  std::string magnitude_text() const override { return m_magnitude; }
  bool edit(bool, std::function<void()>) override { return false; }
  void apply(structure::plane_frame&, brindlast::brindlast&, structure::pass_code_type,
             long double&) override {}
  void read(const stdplus::ini_mem&, const std::string&) override {}
  int type_id() const override { return 51; }
  void write(stdplus::ini_mem&, const std::string&) const override {}
  void check_length(const brindlast::brindlast&, std::string&) const override {}
  bool temporary() const override { return false; }

 private:
  std::string m_name;
  std::string m_location;
  std::string m_magnitude;
};

// --- the joist of the expected files ------------------------------------------------

// Depth 12", span 48, trims 1.5 and 0.5, three joists at 16; two supports
// and two loads of the test's naming; the passes DLT, DLTCd, DL, T, D, L
// and CLL with the values of matrix_joist.cpp, failures in DL, D and CLL,
// design considerations in DLTCd, DL, T and CLL (without failures and
// design considerations when with_failures is false).
std::unique_ptr<brindlast::brindlast> matrix_joist(bool with_failures = true);

// The program's new joist: 12" deep, three joists at 12" on a simple
// support pair with the standard loads; of another span or top chord live
// load when asked. Not yet regenerated.
std::unique_ptr<brindlast::brindlast> new_joist(const std::string& span = "12'",
                                                long double top_live = 40);

// Regenerates the joist with the built-in templates and analyses it, its
// pass log under a data home of its own; a scan rebuilds the joist the
// same way.
void analyse(brindlast::brindlast& joist);

// The program's new joist (12", 12', a simple support pair and the
// standard loads, three joists at 12") after its analysis; with another
// top chord live load when asked.
std::unique_ptr<brindlast::brindlast> analysed_new_joist(long double top_live = 40);

// The new joist with one advanced modification, after its analysis (a
// scan rebuilds it with the built-in templates).
std::unique_ptr<brindlast::brindlast> analysed_new_joist_with(
    std::unique_ptr<brindlast::advanced_spec> modification);
// The same with a concentrated-live-load scan of its defaults (it fails).
std::unique_ptr<brindlast::brindlast> analysed_new_joist_with_scan();

// The new joist of 20' (12", three joists at 12", standard loads) on its
// simple support pair with a pin at 10' as well when asked, after its
// analysis.
std::unique_ptr<brindlast::brindlast> analysed_twenty_foot_joist(bool pin_at_ten_feet);

// --- lines as text -----------------------------------------------------------------

// One report line in the form of the expected files:
//   <style> <size> <heading> <colour>|<text>
// style "-" or the letters B, I, U, S; size as printed by %g; heading "H" or
// "-"; colour as six hexadecimal digits (0xBBGGRR); a line break in the
// text is written as the two characters \n.
std::string describe(const text_entry& line);
std::vector<std::string> describe(const std::vector<text_entry>& lines);

// Whether a line matches the expected text, in which "{W.D}" stands for a
// number in fixed notation with D decimals right-aligned in W characters
// (written whole when longer; W 0 for its natural width), and "{Wd}" for
// an integer the same way. Everything else is literal.
bool matches(const std::string& expected, const std::string& line);

// The lines of an expected file, without comment lines (starting with "#")
// and empty lines.
std::vector<std::string> read_expected(const std::string& file_name);

// Expects the lines to match those of the expected file one for one.
void expect_lines(const std::vector<std::string>& got, const std::string& file_name);

}  // namespace report_fixture

#endif
