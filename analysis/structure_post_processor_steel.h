#ifndef ANALYSIS_STRUCTURE_POST_PROCESSOR_STEEL_H
#define ANALYSIS_STRUCTURE_POST_PROCESSOR_STEEL_H

// The steel member check: for members that are rolled W shapes of steel
// material, the web shear stress and the bending stress at every in-span
// result point against the material's allowables. Each exceeded stress is
// recorded as an unreported member failure. It reads the shears and
// moments that the in-span values check wrote, so it runs after it.
// Pounds, pound-inches, inches, psi.

#include "analysis/structure_post_processor.h"

namespace structure {

class post_processor_steel : public post_processor {
 public:
  post_processor_steel() = default;
  post_processor_steel(const post_processor_steel&) = default;
  post_processor_steel& operator=(const post_processor_steel&) = default;
  ~post_processor_steel() override = default;

  post_processor_steel* clone() const override { return new post_processor_steel(*this); }

  // A member whose material or cross section is missing raises the
  // member's lookup error at its first in-span point.
  void process(structure::system& the_system) override;

 protected:
  STDPLUS_VISITABLE()

 private:
  structure::system* m_system = nullptr;  // not owned
};

}  // namespace structure

#endif
