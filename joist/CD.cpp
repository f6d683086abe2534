/*
 * Gives the recorded duration factor its name, description and file form, hands editing to the
 * kind's hook, and registers a creator under CD::id; read and write share the one key, Cd.
 */
#include "joist/CD.h"

#include <memory>

#include "joist/edit_hooks.h"
#include "joist/number_field.h"
#include "joist/single_instance.h"
#include "joist/spec_keys.h"
#include "stdplus/ini_mem.h"
#include "stdplus/to_string.h"

namespace brindlast {

std::string CD::name() const { return "Duration Factor (Cd)"; }

std::string CD::description() const {
  return "Apply Duration Factor " + stdplus::to_string(m_cd) + " per table 2.3.2 in NDS 2005.";
}

bool CD::edit() { return run_edit_hook(*this); }

void CD::on_insert(brindlast& joist, advanced_list::iterator first, advanced_list::iterator last) {
  erase_first_of_kind<CD>(joist, first, last);
}

void CD::read(const stdplus::ini_mem& document, const std::string& section) {
  // The number read is narrowed to double, the type m_cd holds and the description prints.
  m_cd = static_cast<double>(read_number_key(document, section, "Cd", 1.0));
}

void CD::write(stdplus::ini_mem& document, const std::string& section) const {
  document.set(section, "Cd", number_text(m_cd));
}

void register_CD() {
  // Each creation gives a fresh CD whose factor starts at 1.0 until read or set_cd changes it.
  AdvancedSpecFactory().add_creator(CD::id, [] { return std::make_unique<CD>(); });
}

}  // namespace brindlast
