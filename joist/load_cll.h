#ifndef JOIST_LOAD_CLL_H
#define JOIST_LOAD_CLL_H

// The patch of the concentrated-live-load scan: a uniform load on the top
// chord that exists only while a scan runs, one for each position. It
// differs from a uniform load only in the texts that the joist's load list
// shows for it and in its snap settings, which are those of the scan's
// patches. Its clone is a plain uniform load (the kind's clone and type id
// are kept), so a copy never outlives the scan as a patch.

#include <string>

#include "joist/load_uniform.h"

namespace brindlast {

class load_cll : public load_uniform {
 public:
  // A uniform load with its defaults, snapping its ends with the settings
  // of the concentrated-live-load patches.
  load_cll();

  // "CLL".
  std::string name() const override;
  // From and To in whole inches: "57\"-87\"".
  std::string location_text() const override;
  // The dead magnitude in whole psf: "320 psf".
  std::string magnitude_text() const override;
  // The patch's pressure in psf, its dead magnitude: the scan's load over
  // the patch's area, which may lie beyond the limits of a load typed in.
  void set_pressure(long double psf) { store_dead_magnitude(psf); }
};

}  // namespace brindlast

#endif
