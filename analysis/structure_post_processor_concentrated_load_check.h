#ifndef ANALYSIS_STRUCTURE_POST_PROCESSOR_CONCENTRATED_LOAD_CHECK_H
#define ANALYSIS_STRUCTURE_POST_PROCESSOR_CONCENTRATED_LOAD_CHECK_H

// A note for the report: whether concentrated loads act on the frame (any
// joint load, whatever its values, or a concentrated in-span load). It
// judges nothing and adds exactly one message.

#include "analysis/structure_post_processor.h"

namespace structure {

class post_processor_concentrated_load_check : public post_processor {
 public:
  post_processor_concentrated_load_check() = default;
  post_processor_concentrated_load_check(const post_processor_concentrated_load_check&) = default;
  ~post_processor_concentrated_load_check() override = default;

  post_processor_concentrated_load_check* clone() const override {
    return new post_processor_concentrated_load_check();
  }

  void process(structure::system& the_system) override;

 protected:
  STDPLUS_VISITABLE()
};

}  // namespace structure

#endif
