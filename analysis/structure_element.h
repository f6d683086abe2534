#ifndef ANALYSIS_STRUCTURE_ELEMENT_H
#define ANALYSIS_STRUCTURE_ELEMENT_H

// Root of the structure model: every model object (system, node, member,
// load, material, cross section, plate, in-span point, check, analysis run)
// is an element that a visitor walks by its exact class.

#include "stdplus/visitor.h"

namespace structure {

class system;
class node;
class member;
class in_span;
class load;
class load_joint;
class load_in_span;
class load_uniform;
class load_concentrated;
class load_linearly_variable;
class basic_material;
class basic_material_wood;
class material_wood;
class material_steel;
class material_lvl;
class material_glulam;
class basic_cross_section;
class cross_section_rectangle;
class cross_section_w;
class plate;
class plate_tpi95;
class splice_plate;
class splice_plate_tpi95;
class member_plate;
class post_processor;
class failure;

// Visitable with run-time type identity; holds no data. accept forwards to
// do_accept, which every concrete class overrides with STDPLUS_VISITABLE().
class element : public stdplus::base_visitable<void> {
 public:
  ~element() override = default;

 protected:
  element() = default;
  element(const element&) = default;
  element& operator=(const element&) = default;
};

}  // namespace structure

#endif
