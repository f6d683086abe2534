/*
 * Keeps one free text typed by the user, read from and written to the section's message key, and
 * turns it into a design consideration in the report.
 */
#include "joist/custom_design_consideration.h"

#include <memory>

#include "analysis/structure_plane_frame.h"
#include "joist/edit_hooks.h"
#include "stdplus/ini_mem.h"

namespace brindlast {

std::string custom_design_consideration::name() const { return "Custom Design Consideration"; }

std::string custom_design_consideration::description() const { return m_message; }

bool custom_design_consideration::edit() { return run_edit_hook(*this); }

void custom_design_consideration::apply(structure::plane_frame& frame, brindlast&,
                                        structure::pass_code_type pass_code, int stage) {
  // Only stage 6 of a dl pass adds the text, so the other passes never carry it.
  if (stage != 6 || !structure::is_dl_pass(pass_code)) return;
  frame.add_message("U:" + m_message, structure::system::priority_custom);
}

void custom_design_consideration::read(const stdplus::ini_mem& document,
                                       const std::string& section) {
  // A section without the key gives an empty text, which still adds a bare "U:" line.
  m_message = stdplus::ini_read(document, section, "message", "");
}

void custom_design_consideration::write(stdplus::ini_mem& document,
                                        const std::string& section) const {
  document.set(section, "message", m_message);
}

void register_custom_design_consideration() {
  // Each spec the factory creates starts with an empty text until read or edit fills it.
  AdvancedSpecFactory().add_creator(custom_design_consideration::id, [] {
    return std::make_unique<custom_design_consideration>();
  });
}

}  // namespace brindlast
