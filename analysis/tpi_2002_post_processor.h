#ifndef ANALYSIS_TPI_2002_POST_PROCESSOR_H
#define ANALYSIS_TPI_2002_POST_PROCESSOR_H

// The truss-plate and splice-plate checks after ANSI/TPI 1-2002: the same
// checks as the 2014 edition, without the plywood gusset bonus in the chord
// embedment check.

#include "analysis/structure_post_processor.h"
#include "analysis/tpi_plate_checks.h"

namespace structure {

class tpi_2002_post_processor : public post_processor, public tpi_plate_checks {
 public:
  // The flag asks for the line that the product application conforms when
  // nothing failed.
  explicit tpi_2002_post_processor(bool conformance_line) noexcept
      : tpi_plate_checks(conformance_line) {}
  tpi_2002_post_processor(const tpi_2002_post_processor&) = default;
  tpi_2002_post_processor& operator=(const tpi_2002_post_processor&) = default;
  ~tpi_2002_post_processor() override = default;

  // Judges the plates of the solved system; it must be a plane frame
  // (std::bad_cast otherwise).
  void process(structure::system& the_system) override;

  tpi_2002_post_processor* clone() const override { return new tpi_2002_post_processor(*this); }

 protected:
  STDPLUS_VISITABLE()
};

}  // namespace structure

#endif
