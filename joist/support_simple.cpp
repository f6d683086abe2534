#include "joist/support_simple.h"

#include <memory>

#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/length_field.h"
#include "joist/spec_keys.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "stdplus/ini_mem.h"

namespace brindlast {

std::string support_simple::name() const { return "Simple Supports"; }

std::string support_simple::description() const {
  return "Brg:" + m_bearing + ",Inset: " + m_inset;
}

std::string support_simple::restraint_text() const { return "Pin @ Left , Roller @ Right"; }

bool support_simple::edit() { return run_edit_hook(*this); }

std::array<std::unique_ptr<support_positioned>, 2> support_simple::pair() const {
  auto pin = std::make_unique<support_pin>();
  pin->set_position(m_inset);
  pin->set_bearing(m_bearing);
  pin->set_squash(m_squash_left);
  pin->set_end(end_type::left);
  auto roller = std::make_unique<support_roller>();
  roller->set_position(m_inset);
  roller->set_bearing(m_bearing);
  roller->set_squash(m_squash_right);
  roller->set_end(end_type::right);
  return {std::move(pin), std::move(roller)};
}

void support_simple::places(const brindlast& joist, std::vector<support_place>& out) {
  // The pair is placed as a pin and a roller, whose errors name their own
  // field: an inset that is no length is named as the inset here.
  length_field("Inset", m_inset);
  for (std::unique_ptr<support_positioned>& part : pair()) {
    part->places(joist, out);
    out.back().stand_in = std::move(part);
  }
}

void support_simple::read(const stdplus::ini_mem& document, const std::string& section) {
  m_inset = stdplus::ini_read(document, section, "Inset", "0\"");
  m_bearing = stdplus::ini_read(document, section, "Bearing", "1.75\"");
  check_bearing_read(m_bearing);
  m_squash_left = read_flag_key(document, section, "SquashLeft");
  m_squash_right = read_flag_key(document, section, "SquashRight");
}

void support_simple::write(stdplus::ini_mem& document, const std::string& section) const {
  document.set(section, "Inset", m_inset);
  document.set(section, "Bearing", m_bearing);
  write_flag_key(document, section, "SquashLeft", m_squash_left);
  write_flag_key(document, section, "SquashRight", m_squash_right);
}

void support_simple::check_length(const brindlast& joist, std::string& message) const {
  const long double inset = length_field("Inset", m_inset);
  // Below 0 the pair stands off the joist's ends; from half its length on
  // the pin and the roller meet or cross over.
  if (!(inset >= 0))
    message += "\n  One or more simple supports has an inset below 0.";
  else if (!(inset < joist.span() / 2))
    message += "\n  One or more simple supports has an inset at or past half the length of the joist.";
}

void register_support_simple() {
  SupportSpecFactory().add_creator(support_simple::id,
                                   [] { return std::make_unique<support_simple>(); });
}

}  // namespace brindlast
