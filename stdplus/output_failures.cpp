/*
 * Keeps one process-wide record, guarded by a mutex: a count of every failure report and the last
 * message named for each failing path. report_output_failure counts each call but names a message
 * only when it differs from the one last named for that path. report_output_written forgets the
 * path, so its next failure is named again. The scoped reporter swaps the reporter in and clears
 * the record, then puts the former reporter back.
 */
#include "stdplus/output_failures.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

namespace stdplus {
namespace {

struct failures {
  std::mutex guard;
  std::function<void(const std::string&)> reporter;
  // The message last named for each file that failed since it was written.
  std::map<std::string, std::string> named;
  unsigned long count = 0;
};

// A function-local static is built on first use, so a report made while other statics are starting
// up still finds it.
failures& state() {
  static failures instance;
  return instance;
}

void to_standard_error(const std::string& message) {
  std::fputs((message + "\n").c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace

void report_output_failure(const std::string& path, const std::string& message) {
  failures& s = state();
  std::function<void(const std::string&)> reporter;
  {
    const std::lock_guard<std::mutex> lock(s.guard);
    ++s.count;
    auto [named, added] = s.named.emplace(path, message);
    // A repeat of the same message is counted but not named; a different message replaces the
    // stored one and is named.
    if (!added && named->second == message) return;
    named->second = message;
    // The reporter is copied and called only after the lock is released, so a reporter that itself
    // reports a failure or installs a reporter does not block on the guard.
    reporter = s.reporter;
  }
  if (reporter)
    reporter(message);
  else
    to_standard_error(message);
}

void report_output_written(const std::string& path) {
  failures& s = state();
  const std::lock_guard<std::mutex> lock(s.guard);
  if (!s.named.empty()) s.named.erase(path);
}

unsigned long output_failure_count() {
  failures& s = state();
  const std::lock_guard<std::mutex> lock(s.guard);
  return s.count;
}

void set_output_failure_reporter(std::function<void(const std::string&)> reporter) {
  failures& s = state();
  const std::lock_guard<std::mutex> lock(s.guard);
  s.reporter = std::move(reporter);
}

scoped_output_failure_reporter::scoped_output_failure_reporter(
    std::function<void(const std::string&)> reporter) {
  failures& s = state();
  const std::lock_guard<std::mutex> lock(s.guard);
  m_former = std::exchange(s.reporter, std::move(reporter));
  // A failure named before is news to the new reporter.
  s.named.clear();
}

scoped_output_failure_reporter::~scoped_output_failure_reporter() {
  failures& s = state();
  const std::lock_guard<std::mutex> lock(s.guard);
  s.reporter = std::move(m_former);
}

}  // namespace stdplus
