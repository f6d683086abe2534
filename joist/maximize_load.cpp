#include "joist/maximize_load.h"

#include <algorithm>

#include "analysis/structure_failures.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/input_limits.h"

namespace brindlast {
namespace {

std::string failure_text(const std::string& pass, const structure::failure& failure) {
  std::string text = pass + " pass: ";
  if (const auto* member = dynamic_cast<const structure::member_failure*>(&failure))
    text += "Member " + std::to_string(member->member_index()) + ": ";
  return text + failure.message();
}

}  // namespace

long double load_search_high(long double start) {
  const long double high = std::clamp(30 * start, -largest_load_magnitude, largest_load_magnitude);
  return high == 0 ? 5000 : high;
}

std::optional<std::string> maximize_load(long double start, int steps, const load_search_calls& calls) {
  long double low = 0;
  long double high = load_search_high(start);
  bool passed = false;
  for (int step = 1; step <= steps; ++step) {
    const long double mid = (low + high) * 0.5L;
    calls.set_load(mid);
    calls.step(step);
    calls.rebuild();
    if (calls.analyze()) {
      low = mid;
      passed = true;
    } else {
      high = mid;
    }
  }
  if (steps <= 0) return std::nullopt;
  if (!passed) {
    // Every step failed. Unless the joist passes with the load at 0, no
    // value passes: the load gets back its value from before the search.
    calls.set_load(0);
    calls.rebuild();
    if (!calls.analyze()) {
      std::string failure = calls.first_failure();
      calls.set_load(start);
      calls.rebuild();
      return failure;
    }
  }
  // The last step may have failed: the joist is left with the largest
  // value that passed.
  calls.set_load(low);
  calls.rebuild();
  return std::nullopt;
}

std::string first_failure_text(const brindlast& joist) {
  const structure::failure* first = nullptr;
  std::string first_pass;
  for (const auto& pass : joist.passes())
    for (auto it = pass->failures_begin(); it != pass->failures_end(); ++it) {
      if ((*it)->reported()) return failure_text(pass->name(), **it);
      if (first == nullptr) {
        first = *it;
        first_pass = pass->name();
      }
    }
  return first != nullptr ? failure_text(first_pass, *first) : std::string();
}

}  // namespace brindlast
