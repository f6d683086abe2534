#ifndef ANALYSIS_STRUCTURE_POST_PROCESSOR_H
#define ANALYSIS_STRUCTURE_POST_PROCESSOR_H

// A check that a system runs over itself after each solve. It reads the
// solved model, records failures and design-consideration messages, may
// write computed outputs into the model and keeps results of its own.

#include "analysis/structure_element.h"
#include "stdplus/cloneable.h"

namespace structure {

class post_processor : public element, public stdplus::cloneable<post_processor> {
 public:
  ~post_processor() override = default;

  // Judges the solved system.
  virtual void process(structure::system& the_system) = 0;

  // A new check of the same kind with every setting and result copied.
  post_processor* clone() const override = 0;

 protected:
  post_processor() = default;
  post_processor(const post_processor&) = default;
  post_processor& operator=(const post_processor&) = default;
};

}  // namespace structure

#endif
