#ifndef ANALYSIS_STRUCTURE_POST_PROCESSOR_DEFLECTION_CHECK_H
#define ANALYSIS_STRUCTURE_POST_PROCESSOR_DEFLECTION_CHECK_H

// The deflection check: the deflection at every in-span result point of
// every member against the limit L/n, n being the deflection criterion and
// L the span of the point (deflection_spans): the distance between the
// vertical supports on either side of it, the given length (the joist's
// span) where those are single supports at the frame's two ends and beyond
// the outermost support, at a support the longer span ending there;
// supports closer together than three depths of the frame count as one,
// whose span runs from the inner one. It adds one note
// naming the criterion and records a member failure at each point whose
// deflection exceeds the limit; of each member only the failure with the
// largest ratio is reported. It reads the deflections that the in-span
// values check wrote, so it runs after it. Inches.

#include <string>

#include "analysis/structure_post_processor.h"

namespace structure {

class member;
class member_failure;

class post_processor_deflection_check : public post_processor {
 public:
  // The name starts every failure text (the pass name); the length (L of a
  // span between the frame's two ends) is set separately and is 0 until
  // then.
  post_processor_deflection_check(std::string name, long double criterion);
  post_processor_deflection_check(const post_processor_deflection_check&) = default;
  post_processor_deflection_check& operator=(const post_processor_deflection_check&) = default;
  ~post_processor_deflection_check() override = default;

  post_processor_deflection_check* clone() const override {
    return new post_processor_deflection_check(*this);
  }

  void process(structure::system& the_system) override;

  long double length() const noexcept { return m_length; }
  void set_length(long double length) noexcept { m_length = length; }
  long double criterion() const noexcept { return m_criterion; }
  void set_criterion(long double criterion) noexcept { m_criterion = criterion; }
  const std::string& name() const noexcept { return m_name; }

 protected:
  STDPLUS_VISITABLE()

 private:
  long double m_length = 0.0L;
  long double m_criterion;
  std::string m_name;
  // Working pointers of process, not owned.
  structure::system* m_system = nullptr;
  structure::member* m_member = nullptr;
  structure::member_failure* m_governing = nullptr;
};

}  // namespace structure

#endif
