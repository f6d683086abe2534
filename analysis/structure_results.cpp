/*
 * Each constructor, copy assignment and set_system stores a fresh clone of the system, so a
 * results object owns its own copy. run stamps local time around analyze and stores the difference
 * in seconds.
 */
#include "analysis/structure_results.h"

#include "analysis/structure_system.h"
#include "stdplus/runtime_check.h"

namespace structure {

namespace {

std::tm local_now() {
  const std::time_t now = std::time(nullptr);
  std::tm fields{};
  // localtime_r fills the caller's tm rather than a shared static buffer. fields starts zeroed.
  localtime_r(&now, &fields);
  return fields;
}

}  // namespace

results::results(const structure::system& the_system) : m_system(the_system.clone()) {}

results::results(const results& other)
    : element(other),
      m_system(other.m_system ? other.m_system->clone() : nullptr),
      m_start_time(other.m_start_time),
      m_end_time(other.m_end_time),
      m_analysis_time(other.m_analysis_time) {}

results& results::operator=(const results& other) {
  if (this != &other) {
    // Cloning into a local before the assignment means that a throwing clone leaves this object
    // unchanged.
    std::unique_ptr<structure::system> copy(other.m_system ? other.m_system->clone() : nullptr);
    m_system = std::move(copy);
    m_start_time = other.m_start_time;
    m_end_time = other.m_end_time;
    m_analysis_time = other.m_analysis_time;
  }
  return *this;
}

results::~results() = default;

void results::set_system(const structure::system& the_system) {
  m_system.reset(the_system.clone());
}

void results::run() {
  STDPLUS_RUNTIME_CHECK(m_system);
  m_start_time = local_now();
  m_system->analyze();
  m_end_time = local_now();
  // mktime normalises its argument, so it works on copies.
  std::tm end = m_end_time;
  std::tm start = m_start_time;
  m_analysis_time = std::difftime(std::mktime(&end), std::mktime(&start));
}

}  // namespace structure
