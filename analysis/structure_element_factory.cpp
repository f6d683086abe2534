/*
 * Fills the process-wide element factory, which maps XML tags to creators of default-constructed
 * model objects; the reader asks it for one object per tag. Each class is registered in build,
 * some under a second alias. The table is made on the first call of element_factory and shared
 * afterwards.
 */
#include "analysis/structure_element_factory.h"

#include <memory>

#include "analysis/structure_beam.h"
#include "analysis/structure_cross_sections.h"
#include "analysis/structure_grid.h"
#include "analysis/structure_in_span.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plane_truss.h"
#include "analysis/structure_plates.h"
#include "analysis/structure_post_processor.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/structure_post_processor_steel.h"
#include "analysis/structure_results.h"
#include "analysis/structure_space_frame.h"
#include "analysis/structure_space_truss.h"
#include "analysis/structure_system.h"

namespace {

// One creator per registered class; each call returns a fresh object that the caller owns through
// the unique pointer.
template <class T>
std::unique_ptr<structure::element> make() {
  return std::make_unique<T>();
}

// A check read from a document has no pass: pass code 0, duration factor 1.
std::unique_ptr<structure::element> make_nds_2001() {
  return std::make_unique<structure::post_processor_nds_2001>(0, 1.0L);
}

structure::element_factory_type build() {
  using namespace structure;
  element_factory_type f;
  f.add_creator("in_span", &make<in_span>);
  // "cross_section" and "material" are the short names the model files use.
  f.add_creator("cross_section", &make<cross_section_rectangle>);
  // The printer tags a rectangle "cross_section", which is how printed documents read back; this
  // long name maps to the same class.
  f.add_creator("cross_section_rectangle", &make<cross_section_rectangle>);
  f.add_creator("cross_section_w", &make<cross_section_w>);
  f.add_creator("material", &make<material_wood>);
  f.add_creator("material_wood", &make<material_wood>);
  f.add_creator("material_steel", &make<material_steel>);
  f.add_creator("member", &make<member>);
  f.add_creator("node", &make<node>);
  f.add_creator("load_uniform", &make<load_uniform>);
  f.add_creator("load_concentrated", &make<load_concentrated>);
  f.add_creator("load_joint", &make<load_joint>);
  f.add_creator("load_linearly_variable", &make<load_linearly_variable>);
  f.add_creator("beam", &make<beam>);
  f.add_creator("plane_truss", &make<plane_truss>);
  f.add_creator("plane_frame", &make<plane_frame>);
  f.add_creator("plate_tpi95", &make<plate_tpi95>);
  f.add_creator("splice_plate_tpi95", &make<splice_plate_tpi95>);
  f.add_creator("grid", &make<grid>);
  f.add_creator("space_truss", &make<space_truss>);
  f.add_creator("space_frame", &make<space_frame>);
  f.add_creator("results", &make<results>);
  f.add_creator("member_plate", &make<member_plate>);
  f.add_creator("post_processor_in_span", &make<post_processor_in_span>);
  // The NDS check needs constructor arguments, so it has its own creator instead of make.
  f.add_creator("post_processor_nds_2001", &make_nds_2001);
  f.add_creator("post_processor_steel", &make<post_processor_steel>);
  return f;
}

}  // namespace

structure::element_factory_type& element_factory() {
  // A function-local static is built once, on the first call, and C++11 makes that initialization
  // safe across threads; every caller gets the same table.
  static structure::element_factory_type factory = build();
  return factory;
}
