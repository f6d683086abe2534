#ifndef ANALYSIS_STRUCTURE_RESULTS_H
#define ANALYSIS_STRUCTURE_RESULTS_H

// One analysis run: owns its own copy of a system, solves that copy and
// records when the solution started and ended and how long it took (in
// whole seconds of the calendar clock). The caller's system is never
// changed.

#include <ctime>
#include <memory>

#include "analysis/structure_element.h"
#include "stdplus/visitor.h"

namespace structure {

class results : public element {
 public:
  // No system; one is attached later with set_system.
  results() = default;
  // Runs on a clone of the system, of the same kind.
  explicit results(const structure::system& the_system);
  // Copies hold their own clone of the system.
  results(const results& other);
  results& operator=(const results& other);
  ~results() override;

  // Replaces the held system by a clone of the argument.
  void set_system(const structure::system& the_system);
  // The held system, null when there is none.
  structure::system* system() noexcept { return m_system.get(); }
  const structure::system* system() const noexcept { return m_system.get(); }

  // Stamps the start, analyses the held system, stamps the end. An
  // exception from the analysis leaves the end time and the duration as
  // they were. A run without a system fails the consistency check.
  void run();

  std::tm start_time() const noexcept { return m_start_time; }
  std::tm end_time() const noexcept { return m_end_time; }
  double analysis_time() const noexcept { return m_analysis_time; }

 protected:
  STDPLUS_VISITABLE()

 private:
  std::unique_ptr<structure::system> m_system;
  std::tm m_start_time{};
  std::tm m_end_time{};
  double m_analysis_time = 0.0;
};

}  // namespace structure

#endif
