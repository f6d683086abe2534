/*
 * Checks the web shear and bending stress of steel W-shape members at each in-span result point.
 * process skips members that have no in-span points, and members whose cross section is not a
 * cross_section_w or whose material is not a material_steel. At each point it divides the shear by
 * web_thickness() times T() and the moment by sx(). For each stress over its allowable, it adds an
 * unreported member_failure that carries the ratio and an exceeds_text message.
 */
#include "analysis/structure_post_processor_steel.h"

#include <locale>
#include <ostream>
#include <sstream>
#include <string>

#include "analysis/structure_system.h"

namespace structure {

namespace {

// "<name> (<stress>) exceeds <Name> (<allowable>)", e.g. "fv (16000) exceeds Fv (14400)".
std::string exceeds_text(const char* stress_name, long double stress, const char* allowable_name,
                         long double allowable) {
  std::ostringstream text;
  // The classic locale keeps the numbers free of grouping separators whatever the global locale
  // is.
  text.imbue(std::locale::classic());
  text << stress_name << " (" << stress << ") exceeds " << allowable_name << " (" << allowable
       << ")";
  return text.str();
}

}  // namespace

void post_processor_steel::process(structure::system& the_system) {
  m_system = &the_system;
  the_system.log() << "Performing Steel Post-Processing" << std::endl;

  for (auto m = the_system.members_begin(); m != the_system.members_end(); ++m) {
    if (m->in_spans_begin() == m->in_spans_end()) continue;
    const auto* section = dynamic_cast<const cross_section_w*>(&m->cross_section());
    const auto* steel = dynamic_cast<const material_steel*>(&m->material());
    if (section == nullptr || steel == nullptr) continue;

    const long double web_area = section->web_thickness() * section->T();
    const long double Fv = steel->Fv();
    const long double Fb = steel->allowable_bending_stress();
    const long double Sx = section->sx();

    for (auto p = m->in_spans_begin(); p != m->in_spans_end(); ++p) {
      // Signed stresses: only positive shear and moment can exceed a positive
      // allowable; a stress that is not a number counts as exceeding.
      const long double fv = p->shear() / web_area;
      // For example, with Fv 14400 and fv 16000, !(14400 >= 16000) is true and the ratio
      // 16000/14400, about 1.11, is recorded.
      if (!(Fv >= fv))
        the_system.add_failure(
            member_failure(*m, p->local_x(), fv / Fv, exceeds_text("fv", fv, "Fv", Fv), false));
      const long double fb = p->moment() / Sx;
      if (!(Fb >= fb))
        the_system.add_failure(
            member_failure(*m, p->local_x(), fb / Fb, exceeds_text("fb", fb, "Fb", Fb), false));
    }
  }
}

}  // namespace structure
