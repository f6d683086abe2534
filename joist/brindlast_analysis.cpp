// The analysis run: validation, the solving of every pass with its log, and
// the outputs of a run (the XML dumps of the passes and the failure log).

#include <algorithm>
#include <locale>
#include <stdexcept>
#include <string>
#include <utility>

#include "analysis/structure_failures.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/copy_plane_frame.h"
#include "joist/item_length_fault.h"
#include "joist/output_folder.h"
#include "joist/pass_document.h"
#include "joist/pass_log.h"
#include "joist/stability.h"
#include "joist/template_fault.h"
#include "joist/template_fit.h"
#include "stdplus/length.h"
#include "stdplus/output_file.h"
#include "stdplus/scope_exit.h"
#include "stdplus/windows/special_folder.h"

namespace brindlast {

namespace {

// What the pass's supports fail to stop (support_set_faults), each fault
// after lead; empty for supports that hold the joist.
std::string support_faults_text(const structure::plane_frame& pass, const std::string& lead) {
  std::string text;
  for (const std::string& fault : support_set_faults(pass)) text += lead + fault;
  return text;
}

}  // namespace

void brindlast::check_template_fits(std::string& message) const {
  if (!m_embedded_template || !m_base_frame) return;
  // The joist's depth is its text's (depth() reads a 12" joist's from its
  // passes).
  const template_need need{m_span + m_left_trim + m_right_trim, "its span and trims",
                           stdplus::parse_length_specification(m_depth_text)};
  for (const std::string& fault : template_fit_faults(*m_base_frame, "The joist file's template", need))
    message += "\n  " + fault;
}

void brindlast::check_lengths(std::string& message) const {
  for (const support_spec* spec : m_supports)
    naming_item(*this, "Supports", m_supports, *spec, [&] { spec->check_length(*this, message); });
  for (const load_spec* spec : m_loads)
    naming_item(*this, "Loads", m_loads, *spec, [&] { spec->check_length(*this, message); });
  for (const advanced_spec* spec : m_advanced)
    naming_item(*this, "Advanced", m_advanced, *spec, [&] { spec->check_length(*this, message); });
}

void brindlast::validate(std::string& message) const {
  check_lengths(message);
  check_template_fits(message);
  // Every pass has the same supports: the first one speaks for all.
  if (!m_passes.empty()) message += support_faults_text(*m_passes.front(), "\n  ");
}

void brindlast::analyze() {
  make_output_folder();
  // A hook may add passes of its own and remove them again, so the list is
  // walked by index and its size read again each time. A hook that builds
  // passes of its own (the concentrated-live-load scan) builds them from
  // the joist's template and names a folder's file of it itself.
  try {
    for (std::size_t i = 0; i < m_advanced.size(); ++i) {
      advanced_spec& spec = *m_advanced[i];
      naming_item(*this, "Advanced", m_advanced, spec, [&] { spec.before_analysis(*this); });
    }
  } catch (...) {
    rethrow_template_fault(m_embedded_template, std::string());
  }
  try {
    for (std::size_t i = 0; i < m_passes.size(); ++i) analyze_pass(m_passes[i]);
  } catch (...) {
    rethrow_template_fault(m_embedded_template, m_template_file);
  }
}

void brindlast::analyze_pass(std::shared_ptr<structure::plane_frame>& pass) {
  // The solved copy is the one kept: a solved frame holds every in-span
  // point of its checks and costs far more to copy than an unsolved one.
  std::unique_ptr<structure::plane_frame> solved = copy_plane_frame(*pass);
  solve_pass(*solved);
  pass = std::move(solved);
}

// A support set that cannot hold the joist is refused before anything is
// solved; a frame that the solver finds unstable all the same is reported
// by the place on the joist where it gives way.
void brindlast::solve_pass(structure::plane_frame& pass) {
  // One fault a line.
  const std::string faults = support_faults_text(pass, "\n");
  if (!faults.empty()) throw std::runtime_error(faults.substr(1));
  pass_log log(stdplus::windows::special_folder_path(CSIDL_LOCAL_APPDATA) +
               "BrindlastSelector.pass.log");
  pass.set_log(&log);
  // The frame keeps no log: the stream ends with this call.
  const stdplus::scope_exit no_log([&pass] { pass.set_log(nullptr); });
  try {
    pass.analyze();
  } catch (const structure::unstable_freedom& e) {
    throw std::runtime_error(unstable_joist_message(*this, pass, e));
  }
}

bool brindlast::no_failures() const {
  if (m_passes.empty()) return false;
  return std::all_of(m_passes.begin(), m_passes.end(), [](const auto& pass) {
    return pass->failures_begin() == pass->failures_end();
  });
}

void brindlast::write_passes_xml(const std::string& folder) const {
  // A dump is for inspection only: one that cannot be written is named, and
  // the others are still written.
  for (const auto& pass : m_passes)
    write_pass_document(folder + "/" + pass->name() + (pass->analysed() ? ".out" : ".in") + ".xml",
                        *pass);
}

bool brindlast::write_failures(const std::string& path) const {
  stdplus::output_file out(path);
  for (const auto& pass : m_passes)
    write_failure_list(out, pass->name() + " failures", pass->failures_begin(),
                       pass->failures_end());
  return out.close();
}

void brindlast::write_failure_list(std::ostream& out, const std::string& heading,
                                   failure_iterator first, failure_iterator last) {
  const std::locale before = out.imbue(std::locale::classic());
  out << heading << '\n';
  for (; first != last; ++first) {
    const structure::failure& failure = **first;
    if (!failure.reported()) continue;
    if (const auto* member = dynamic_cast<const structure::member_failure*>(&failure))
      out << "Member failure:" << member->member_index() << " local x:" << member->local_x() << ' '
          << failure.message() << '\n';
    else if (dynamic_cast<const structure::plate_failure*>(&failure))
      out << "Plate failure:" << failure.message() << '\n';
    else
      out << "Failure:" << failure.message() << '\n';
  }
  out.imbue(before);
}

}  // namespace brindlast
