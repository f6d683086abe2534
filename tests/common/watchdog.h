#ifndef TESTS_COMMON_WATCHDOG_H
#define TESTS_COMMON_WATCHDOG_H

// Ends the test process (SIGALRM) should the test still run after the given
// seconds, so that a call that waits for ever (on a FIFO, say) fails the
// suite instead of hanging it.

#include <unistd.h>

namespace test_support {

class watchdog {
 public:
  explicit watchdog(unsigned seconds = 60) { ::alarm(seconds); }
  ~watchdog() { ::alarm(0); }
  watchdog(const watchdog&) = delete;
  watchdog& operator=(const watchdog&) = delete;
};

}  // namespace test_support

#endif
