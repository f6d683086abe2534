/*
 * Implements the custom support, whose three restraint flags come from setters or from the
 * FixHorizontal, FixVertical and FixRotation keys read after the base's keys and written back in
 * that order. apply refuses a support that sets no flag and otherwise hands placement to the
 * positioned base; register_support_custom adds a maker to the shared support factory under the
 * kind's id.
 */
#include "joist/support_custom.h"

#include <memory>
#include <stdexcept>

#include "joist/spec_keys.h"

namespace brindlast {

std::string support_custom::name() const { return "Custom"; }

std::string support_custom::restraint_text() const {
  std::string text;
  // Skips an unset flag and puts ", " only between words: nothing set gives an empty string, and
  // horizontal with vertical gives "horizontal, vertical".
  const auto append = [&text](bool set, const char* word) {
    if (!set) return;
    if (!text.empty()) text += ", ";
    text += word;
  };
  append(m_fix_horizontal, "horizontal");
  append(m_fix_rotation, "rotation");
  append(m_fix_vertical, "vertical");
  return text;
}

void support_custom::apply(structure::plane_frame& frame, brindlast& joist) {
  // Checked before the base places anything, so a refused support leaves the frame untouched.
  if (!m_fix_horizontal && !m_fix_vertical && !m_fix_rotation)
    throw std::runtime_error("The custom support \"" + description() +
                             "\" fixes nothing: a support must fix horizontal movement, "
                             "vertical movement or rotation.");
  support_positioned::apply(frame, joist);
}

void support_custom::read(const stdplus::ini_mem& document, const std::string& section) {
  support_positioned::read(document, section);
  m_fix_horizontal = read_flag_key(document, section, "FixHorizontal");
  m_fix_vertical = read_flag_key(document, section, "FixVertical");
  m_fix_rotation = read_flag_key(document, section, "FixRotation");
}

void support_custom::write(stdplus::ini_mem& document, const std::string& section) const {
  support_positioned::write(document, section);
  write_flag_key(document, section, "FixHorizontal", m_fix_horizontal);
  write_flag_key(document, section, "FixVertical", m_fix_vertical);
  write_flag_key(document, section, "FixRotation", m_fix_rotation);
}

void register_support_custom() {
  SupportSpecFactory().add_creator(support_custom::id,
                                   [] { return std::make_unique<support_custom>(); });
}

}  // namespace brindlast
