#ifndef ANALYSIS_STRUCTURE_POST_PROCESSOR_CANTILEVER_CHECK_H
#define ANALYSIS_STRUCTURE_POST_PROCESSOR_CANTILEVER_CHECK_H

// A note for the report: whether the frame has cantilevers, that is nodes
// left of the leftmost or right of the rightmost vertically supported node.
// It judges nothing and adds exactly one message.

#include "analysis/structure_post_processor.h"

namespace structure {

class post_processor_cantilever_check : public post_processor {
 public:
  post_processor_cantilever_check() = default;
  post_processor_cantilever_check(const post_processor_cantilever_check&) = default;
  ~post_processor_cantilever_check() override = default;

  post_processor_cantilever_check* clone() const override {
    return new post_processor_cantilever_check();
  }

  void process(structure::system& the_system) override;

 protected:
  STDPLUS_VISITABLE()
};

}  // namespace structure

#endif
