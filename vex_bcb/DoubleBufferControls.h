#ifndef VEX_BCB_DOUBLEBUFFERCONTROLS_H
#define VEX_BCB_DOUBLEBUFFERCONTROLS_H

// Forms that must not flicker call this on themselves when created. Qt
// already paints every widget double-buffered, so there is nothing to do.

class QObject;

namespace vex_bcb {

inline void DoubleBufferControls(QObject* /*owner*/) {}

}  // namespace vex_bcb

#endif
