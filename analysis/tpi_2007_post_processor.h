#ifndef ANALYSIS_TPI_2007_POST_PROCESSOR_H
#define ANALYSIS_TPI_2007_POST_PROCESSOR_H

// The truss-plate and splice-plate checks after ANSI/TPI 1-2014, the check
// that every load pass runs. The plywood gusset bonus of a plate adds to its
// chord embedment area.

#include "analysis/structure_post_processor.h"
#include "analysis/tpi_plate_checks.h"

namespace structure {

class tpi_2007_post_processor : public post_processor, public tpi_plate_checks {
 public:
  // The flag asks for the line that the product application conforms when
  // nothing failed (the joist model passes bit 0x80 of the pass code).
  explicit tpi_2007_post_processor(bool conformance_line) noexcept
      : tpi_plate_checks(conformance_line) {}
  tpi_2007_post_processor(const tpi_2007_post_processor&) = default;
  tpi_2007_post_processor& operator=(const tpi_2007_post_processor&) = default;
  ~tpi_2007_post_processor() override = default;

  // Judges the plates of the solved system; it must be a plane frame
  // (std::bad_cast otherwise).
  void process(structure::system& the_system) override;

  tpi_2007_post_processor* clone() const override { return new tpi_2007_post_processor(*this); }

 protected:
  STDPLUS_VISITABLE()
};

}  // namespace structure

#endif
