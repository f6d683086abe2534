#ifndef TESTS_COMMON_EVENT_PASSES_H
#define TESTS_COMMON_EVENT_PASSES_H

// Lets the event loop make a number of passes, counted, not timed: what one
// pass posts (a layout, a repaint, a zero timer's work) is handled in the
// next, so that a test that looks at the widgets after a change (or takes
// their picture) sees them laid out however busy the machine is. A wait of
// some milliseconds instead makes fewer passes the busier the machine.

#include <QCoreApplication>

namespace test_support {

inline void run_event_passes(int passes = 10) {
  for (int pass = 0; pass < passes; ++pass) QCoreApplication::processEvents();
}

}  // namespace test_support

#endif
