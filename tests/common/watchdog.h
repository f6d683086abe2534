#ifndef TESTS_COMMON_WATCHDOG_H
#define TESTS_COMMON_WATCHDOG_H

// Nets against a test that never ends. A watchdog ends the test process
// (SIGALRM) should the test still run after the given seconds of the clock,
// so that a call that waits for ever (on a FIFO, say) fails the suite
// instead of hanging it. Its default is far beyond what any test here
// needs on the busiest machine: it catches a hang, never a slow run.
//
// A cpu_watchdog counts only the processor time the test process itself
// spends (SIGPROF), which other work on the machine hardly changes: a test
// that holds a running time (a read linear in its input) bounds that time
// with it, far above what the test needs and far below what the fault
// would take.

#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

namespace test_support {

// The clock's seconds after which a test, or a run of the program that a
// test makes, is taken for hung.
inline constexpr unsigned far_net_seconds = 600;

// How long a test waits, at the most, for an event of its own process that
// comes within an event loop's pass or a few (a window shown or moved, a
// folder listed by a model's thread): the wait ends as soon as the event
// comes; the bound only ends a wait for one that never does.
inline constexpr int far_wait_ms = 60000;

namespace watchdog_detail {

// Says which net ended the test, then dies of the signal as without it.
template <int Signal>
void say_and_die(int) {
  static constexpr char alarm_text[] = "\nwatchdog: the test still ran after its time on the clock, taken for hung\n";
  static constexpr char cpu_text[] = "\nwatchdog: the test spent more processor time than its bound\n";
  if (Signal == SIGALRM)
    static_cast<void>(::write(STDERR_FILENO, alarm_text, sizeof alarm_text - 1));
  else
    static_cast<void>(::write(STDERR_FILENO, cpu_text, sizeof cpu_text - 1));
  ::signal(Signal, SIG_DFL);
  ::raise(Signal);
}

inline void arm(int timer, int signal_number, void (*handler)(int), unsigned seconds) {
  ::signal(signal_number, handler);
  itimerval value{};
  value.it_value.tv_sec = seconds;
  ::setitimer(timer, &value, nullptr);
}

inline void disarm(int timer) {
  const itimerval zero{};
  ::setitimer(timer, &zero, nullptr);
}

}  // namespace watchdog_detail

class watchdog {
 public:
  explicit watchdog(unsigned seconds = far_net_seconds) {
    watchdog_detail::arm(ITIMER_REAL, SIGALRM, watchdog_detail::say_and_die<SIGALRM>, seconds);
  }
  ~watchdog() { watchdog_detail::disarm(ITIMER_REAL); }
  watchdog(const watchdog&) = delete;
  watchdog& operator=(const watchdog&) = delete;
};

class cpu_watchdog {
 public:
  explicit cpu_watchdog(unsigned seconds) {
    watchdog_detail::arm(ITIMER_PROF, SIGPROF, watchdog_detail::say_and_die<SIGPROF>, seconds);
  }
  ~cpu_watchdog() { watchdog_detail::disarm(ITIMER_PROF); }
  cpu_watchdog(const cpu_watchdog&) = delete;
  cpu_watchdog& operator=(const cpu_watchdog&) = delete;
};

}  // namespace test_support

#endif
