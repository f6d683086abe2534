#ifndef JOIST_MAXIMIZE_LOAD_H
#define JOIST_MAXIMIZE_LOAD_H

// Maximize Loads: the search for the largest value of one load at which a
// joist passes. It knows neither the load nor the joist: its caller stores
// each value, rebuilds and analyses through the calls below, and shows the
// progress (the standard loads dialog keeps its progress bar and lets its
// window repaint at every step).

#include <functional>
#include <optional>
#include <string>

namespace brindlast {

class brindlast;

// What the search asks of its caller.
struct load_search_calls {
  // Stores a value of the searched load.
  std::function<void(long double value)> set_load;
  // Each step of the bisection (from 1), after its value is stored and
  // before the joist is rebuilt with it.
  std::function<void(int step)> step;
  // Rebuilds the joist, so that its passes carry the load's value.
  std::function<void()> rebuild;
  // Analyses the joist; whether it passed (see brindlast::no_failures).
  std::function<bool()> analyze;
  // The first failure of the last analysis (see first_failure_text).
  std::function<std::string()> first_failure;
};

// The upper end of the search from a load's value: 30 times it, held to
// the loads a joist takes (input_limits.h); 5000 when that is 0. The lower
// end is 0, so a negative value searches between 0 and a negative bound.
long double load_search_high(long double start);

// Bisects between 0 and load_search_high(start) in steps steps: each
// stores the middle, rebuilds and analyses; a pass moves the lower end up
// to it, a failure the upper end down. Then the load is stored and the
// joist rebuilt once more:
// - with the largest value that passed, answering nothing;
// - when every step failed, with 0 if the joist passes at 0 (that is
//   analysed first);
// - when it fails at 0 too, with start again, answering the first failure
//   at 0 (an empty text for a joist without passes).
// Without steps nothing is called. An exception from a call ends the search
// at once and passes on.
std::optional<std::string> maximize_load(long double start, int steps, const load_search_calls& calls);

// The first failure of an analysed joist as "<pass> pass: <message>", a
// member's with "Member <index>: " before the message: the first reported
// one in pass order, else the first of all; empty without failures.
std::string first_failure_text(const brindlast& joist);

}  // namespace brindlast

#endif
