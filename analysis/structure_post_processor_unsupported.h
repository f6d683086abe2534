#ifndef ANALYSIS_STRUCTURE_POST_PROCESSOR_UNSUPPORTED_H
#define ANALYSIS_STRUCTURE_POST_PROCESSOR_UNSUPPORTED_H

// Checks of glued laminated timber, laminated veneer lumber and steel beams:
// kinds that the XML binding names but that this program does not define.
// Nothing creates them (the element factory has no tag for them and no
// registry lists them); they exist so that the binding's visitors know the
// names. Running one raises std::runtime_error with
//   "<tag>: this check is not defined in this program"
// rather than passing a member it never judged.

#include "analysis/structure_post_processor.h"

namespace structure {

class post_processor_glulam : public post_processor {
 public:
  post_processor_glulam* clone() const override { return new post_processor_glulam(*this); }
  void process(structure::system& the_system) override;

 protected:
  STDPLUS_VISITABLE()
};

class post_processor_lvl : public post_processor {
 public:
  post_processor_lvl* clone() const override { return new post_processor_lvl(*this); }
  void process(structure::system& the_system) override;

 protected:
  STDPLUS_VISITABLE()
};

class post_processor_steel_beam : public post_processor {
 public:
  post_processor_steel_beam* clone() const override { return new post_processor_steel_beam(*this); }
  void process(structure::system& the_system) override;

 protected:
  STDPLUS_VISITABLE()
};

}  // namespace structure

#endif
