/*
 * Gives the scan patch its short list texts and its snap settings, which come from the
 * configuration each time a patch is made.
 */
#include "joist/load_cll.h"

#include "config/config.h"
#include "stdplus/format.h"
#include "stdplus/length.h"

namespace brindlast {

// These replace the snap settings held by the uniform-load part with the patch settings.
load_cll::load_cll() {
  m_snap = config::instance().snap_concentrated_live_loads();
  m_snap_plate = config::instance().snap_plate_concentrated_live_loads();
}

std::string load_cll::name() const { return "CLL"; }

std::string load_cll::location_text() const {
  // A From or To that is no length raises the parser's own error here, not not_a_length.
  return (stdplus::format("%.0f\"-%.0f\"") % stdplus::parse_length_specification(from()) %
          stdplus::parse_length_specification(to()))
      .str();
}

std::string load_cll::magnitude_text() const {
  return (stdplus::format("%.0f psf") % dead_magnitude()).str();
}

}  // namespace brindlast
