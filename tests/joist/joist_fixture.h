#ifndef TESTS_JOIST_JOIST_FIXTURE_H
#define TESTS_JOIST_JOIST_FIXTURE_H

// Shared pieces of the joist-model tests: joists made through the model's
// own setters, small spec kinds that exercise the family bases, a guard for
// the settings that a test changes, and a template folder copied from the
// build's generated set.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_plane_frame.h"
#include "analysis/structure_results.h"
#include "analysis/structure_system.h"
#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "config/config.h"
#include "joist/advanced_spec.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/load_spec.h"
#include "joist/load_standard.h"
#include "joist/save_joist.h"
#include "stdplus/file_replace.h"
#include "joist/single_instance.h"
#include "joist/support_simple.h"
#include "joist/support_spec.h"

namespace joist_fixture {

inline std::unique_ptr<brindlast::brindlast> make_joist(const std::string& depth,
                                                        const std::string& span) {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth(depth);
  joist->set_span(span);
  return joist;
}

// A joist as the main window's New command makes it: one simple support and
// one standard load with their defaults, spacing 12", quantity 3.
inline std::unique_ptr<brindlast::brindlast> make_new_joist(const std::string& depth,
                                                            const std::string& span) {
  auto joist = make_joist(depth, span);
  joist->set_spacing("12\"");
  joist->set_quantity(3);
  joist->add_support(std::make_unique<brindlast::support_simple>());
  joist->add_load(std::make_unique<brindlast::load_standard>());
  return joist;
}

// The pass solved by an analysis run of the structure library, with its
// log going nowhere; the run owns the solved copy.
inline std::unique_ptr<structure::results> solve(const structure::system& pass) {
  static std::ostream nowhere(nullptr);
  auto run = std::make_unique<structure::results>(pass);
  run->system()->set_log(&nowhere);
  run->run();
  return run;
}

// The sum of the vertical reactions of a solved pass.
inline double total_vertical_reaction(const structure::system& solved) {
  double total = 0;
  for (auto n = solved.nodes_begin(); n != solved.nodes_end(); ++n) total += n->reaction_y();
  return total;
}

// The failure log of the analysed joist, as the program writes it.
inline std::string failure_log(const brindlast::brindlast& joist) {
  std::ostringstream log;
  for (const auto& pass : joist.passes())
    brindlast::brindlast::write_failure_list(log, pass->name() + " failures", pass->failures_begin(),
                                             pass->failures_end());
  return log.str();
}

// --- test kinds ---------------------------------------------------------------

class probe_support : public brindlast::support_spec {
 public:
  static constexpr int id = 40;
  std::string position = "0";

  probe_support* clone() const override { return new probe_support(*this); }
  std::string description() const override { return position; }
  std::string restraint_text() const override { return "xy"; }
  bool edit() override { return brindlast::run_edit_hook(*this); }
  // Holds the frame nowhere.
  void places(const brindlast::brindlast&, std::vector<brindlast::support_place>&) override {}
  void read(const stdplus::ini_mem&, const std::string&) override {}
  int type_id() const override { return id; }
  void write(stdplus::ini_mem&, const std::string&) const override {}
  void check_length(const brindlast::brindlast&, std::string&) const override {}
};

class probe_load : public brindlast::load_spec {
 public:
  static constexpr int id = 41;
  double magnitude = 0;

  probe_load* clone() const override { return new probe_load(*this); }
  std::string location_text() const override { return "everywhere"; }
  std::string magnitude_text() const override { return std::to_string(magnitude); }
  bool edit(bool show_advanced, std::function<void()> rebuild) override {
    return brindlast::run_edit_hook(*this, show_advanced, std::move(rebuild));
  }
  void apply(structure::plane_frame&, brindlast::brindlast&, structure::pass_code_type,
             long double&) override {}
  void read(const stdplus::ini_mem&, const std::string&) override {}
  int type_id() const override { return id; }
  void write(stdplus::ini_mem&, const std::string&) const override {}
  void check_length(const brindlast::brindlast&, std::string&) const override {}
  bool temporary() const override { return false; }
};

// An advanced kind with a chosen order and insertion rule; tag tells
// instances apart.
class probe_advanced : public brindlast::advanced_spec {
 public:
  enum class insertion { accept, replace, reject };
  static constexpr int id = 42;

  probe_advanced(double order, std::string tag, insertion rule = insertion::accept)
      : m_order(order), m_tag(std::move(tag)), m_rule(rule) {}

  probe_advanced* clone() const override { return new probe_advanced(*this); }
  std::string name() const override { return "Test " + m_tag; }
  bool edit() override { return brindlast::run_edit_hook(*this); }
  double order() const override { return m_order; }
  void on_insert(brindlast::brindlast& joist, brindlast::advanced_list::iterator first,
                 brindlast::advanced_list::iterator last) override {
    if (m_rule == insertion::reject) throw std::runtime_error("refused " + m_tag);
    if (m_rule == insertion::replace)
      brindlast::erase_first_of_kind<probe_advanced>(joist, first, last);
  }
  void apply(structure::plane_frame&, brindlast::brindlast&, structure::pass_code_type,
             int) override {}
  void read(const stdplus::ini_mem&, const std::string&) override {}
  int type_id() const override { return id; }
  void write(stdplus::ini_mem&, const std::string&) const override {}
  void check_length(const brindlast::brindlast&, std::string&) const override {}

  const std::string& tag() const { return m_tag; }

 private:
  double m_order;
  std::string m_tag;
  insertion m_rule;
};

// --- settings -------------------------------------------------------------------

// Keeps the settings that the joist tests change and puts them back, so no
// test sees another's values. The settings file is never written.
class settings_guard {
 public:
  settings_guard()
      : m_template_files(settings().template_files()),
        m_snap_end_section(settings().snap_end_section()),
        m_snap_supports(settings().snap_supports()),
        m_snap_loads(settings().snap_loads()),
        m_snap_plate_supports(settings().snap_plate_supports()),
        m_snap_plate_loads(settings().snap_plate_loads()),
        m_snap_gussets(settings().snap_gussets()),
        m_snap_double_member(settings().snap_double_member()),
        m_snap_missing_member(settings().snap_missing_member()),
        m_snap_plate_gussets(settings().snap_plate_gussets()),
        m_snap_plate_double_member(settings().snap_plate_double_member()),
        m_snap_plate_missing_member(settings().snap_plate_missing_member()),
        m_snap_cll(settings().snap_concentrated_live_loads()),
        m_snap_plate_cll(settings().snap_plate_concentrated_live_loads()),
        m_full_output(settings().full_output()) {}
  ~settings_guard() {
    settings().set_template_files(m_template_files);
    settings().set_snap_end_section(m_snap_end_section);
    settings().set_snap_supports(m_snap_supports);
    settings().set_snap_loads(m_snap_loads);
    settings().set_snap_plate_supports(m_snap_plate_supports);
    settings().set_snap_plate_loads(m_snap_plate_loads);
    settings().set_snap_gussets(m_snap_gussets);
    settings().set_snap_double_member(m_snap_double_member);
    settings().set_snap_missing_member(m_snap_missing_member);
    settings().set_snap_plate_gussets(m_snap_plate_gussets);
    settings().set_snap_plate_double_member(m_snap_plate_double_member);
    settings().set_snap_plate_missing_member(m_snap_plate_missing_member);
    settings().set_snap_concentrated_live_loads(m_snap_cll);
    settings().set_snap_plate_concentrated_live_loads(m_snap_plate_cll);
    settings().set_full_output(m_full_output);
  }
  settings_guard(const settings_guard&) = delete;
  settings_guard& operator=(const settings_guard&) = delete;

  static brindlast::config& settings() { return brindlast::config::instance(); }

 private:
  std::string m_template_files;
  std::string m_snap_end_section;
  std::string m_snap_supports;
  std::string m_snap_loads;
  bool m_snap_plate_supports;
  bool m_snap_plate_loads;
  std::string m_snap_gussets;
  std::string m_snap_double_member;
  std::string m_snap_missing_member;
  bool m_snap_plate_gussets;
  bool m_snap_plate_double_member;
  bool m_snap_plate_missing_member;
  std::string m_snap_cll;
  bool m_snap_plate_cll;
  bool m_full_output;
};

// --- template folder --------------------------------------------------------------

// A copy of the generated template folder (every ".frame" and
// "general.ini") that a test may trim.
class template_folder_copy : public test_support::temp_folder {
 public:
  template_folder_copy() : test_support::temp_folder("joist_templates") {
    for (const auto& entry : std::filesystem::directory_iterator(BRINDLAST_TEMPLATE_DIR))
      std::filesystem::copy_file(entry.path(), dir() / entry.path().filename());
  }
  void remove(const std::string& name) const { std::filesystem::remove(dir() / name); }
};

// Gives the named frame's 2x4 the nominal width of a 2x9, a size the
// flat-use factor of the member check has no value for: the frame reads,
// and an internal check trips once a pass of it is checked. Returns the
// file's path.
inline std::string widen_nominal_width(const template_folder_copy& folder, const std::string& name) {
  std::string text = test_support::temp_folder::read_file(folder.path(name));
  const std::string nominal_width = "nominal_width=\"4\"";
  const std::size_t at = text.find(nominal_width);
  EXPECT_NE(at, std::string::npos) << name;
  if (at == std::string::npos) return folder.path(name);
  text.replace(at, nominal_width.size(), "nominal_width=\"9\"");
  return folder.write(name, text);
}

// Whether the error names the template file as broken by an internal
// check, with what to do.
inline ::testing::AssertionResult names_broken_template(const std::string& error, const std::string& file) {
  const std::string named = "The template file \"" + file + "\" is broken: Runtime failure: (";
  const std::string remedy = "\n" + std::string(brindlast::template_folder_remedy);
  if (error.size() > named.size() + remedy.size() && error.compare(0, named.size(), named) == 0 &&
      error.compare(error.size() - remedy.size(), remedy.size(), remedy) == 0)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the error does not name " << file << " as broken, with what to do: "
                                       << error;
}

// The names in the folder, sorted.
inline std::vector<std::string> entries_of(const test_support::temp_folder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.dir()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Installs the save's system calls for the scope (see
// stdplus::set_file_replace_calls); the system's own again at its end.
class scoped_file_calls {
 public:
  explicit scoped_file_calls(stdplus::file_replace_calls calls) {
    stdplus::set_file_replace_calls(std::move(calls));
  }
  ~scoped_file_calls() { stdplus::set_file_replace_calls({}); }
  scoped_file_calls(const scoped_file_calls&) = delete;
  scoped_file_calls& operator=(const scoped_file_calls&) = delete;
};

// --- data home ------------------------------------------------------------------

// A test that runs with the built-in templates, its settings kept, and the
// data home (XDG_DATA_HOME) in a fresh folder named after the prefix.
class data_home_test : public ::testing::Test {
 protected:
  explicit data_home_test(const std::string& prefix) : m_home(prefix) {}
  void SetUp() override { settings_guard::settings().set_template_files(""); }

  settings_guard m_settings;
  test_support::temp_folder m_home;
  test_support::scoped_env m_data_home{"XDG_DATA_HOME", m_home.path().c_str()};
};

}  // namespace joist_fixture

#endif
