/*
 * Gives the model tests a concrete system whose solving hooks do nothing, a post processor that
 * only counts its runs, and small factories that fill in nodes, members, member plates, a wood
 * material and a 2x4 rectangle section. build_two_bay_frame combines these into one frame with
 * every kind of part. It registers the material and section, then adds nodes, members, a plate at
 * the middle node and one load of each kind, then sets the pass data. The plate entries and the
 * loads refer to members by index, so they are added after members 0 and 1 exist.
 */
#ifndef TESTS_ANALYSIS_MODEL_FIXTURE_H
#define TESTS_ANALYSIS_MODEL_FIXTURE_H

// A small frame built in code for the model tests, and a concrete system
// kind whose solving operations do nothing (the model tests never solve).

#include "analysis/structure_system.h"
#include "stdplus/cloneable.h"

namespace model_fixture {

// Each solving override is empty or returns a constant, and dof_per_node reports 3. Nodes,
// members, plates and ids can therefore be built, copied and edited with no analysis behind them.
class frame : public structure::system, public stdplus::cloneable<frame> {
 public:
  frame() = default;
  frame(const frame&) = default;

  unsigned dof_per_node() const override { return 3; }
  void initialize_rotation_matrix(structure::member&) override {}
  void initialize_stiffness_matrix(structure::member&) override {}
  void superimpose_stiffness(structure::member&) override {}
  double total_joint_load(unsigned) const override { return 0.0; }
  void calculate_end_actions(structure::member&) override {}
  void add_node_restraints(const structure::node&) override {}
  void add_member_reactions(structure::member&) override {}
  void set_node_displacements(structure::node&) override {}

  // Copies through the defaulted copy constructor, so cloning through a structure::system pointer
  // still yields a frame, which SystemCopy checks with dynamic_cast.
  frame* clone() const override { return new frame(*this); }

 protected:
  STDPLUS_VISITABLE()
};

// A check that only counts its runs.
class counting_check : public structure::post_processor {
 public:
  int runs = 0;
  void process(structure::system&) override { ++runs; }
  counting_check* clone() const override { return new counting_check(*this); }

 protected:
  STDPLUS_VISITABLE()
};

inline structure::node make_node(double x, double y) {
  structure::node n;
  n.set_x(x);
  n.set_y(y);
  return n;
}

// The default ids "wood" and "2x4" are the ids that make_wood("wood", ...) and make_2x4 register,
// so a member built with the defaults finds its material and section once both are in the same
// system.
inline structure::member make_member(std::uint32_t from, std::uint32_t to,
                                     const std::string& material = "wood",
                                     const std::string& section = "2x4") {
  structure::member m;
  m.set_from(from);
  m.set_to(to);
  m.set_material_id(material);
  m.set_cross_section_id(section);
  return m;
}

inline structure::member_plate make_member_plate(std::uint32_t member_id, double area) {
  structure::member_plate mp;
  mp.set_member_id(member_id);
  mp.set_embedment_area(area);
  return mp;
}

inline structure::material_wood make_wood(const std::string& id, double e) {
  structure::material_wood wood;
  wood.set_id(id);
  wood.set_name("Wood " + id);
  wood.set_elastic_modulus(e);
  return wood;
}

// The derived values agree with a 1.5 by 3.5 rectangle: area 1.5 x 3.5 = 5.25, moment of inertia
// 3.5 x 1.5^3 / 12 = 0.984375, and sx 0.984375 / 0.75 = 1.3125.
inline structure::cross_section_rectangle make_2x4() {
  structure::cross_section_rectangle section;
  section.set_id("2x4");
  section.set_name("2x4");
  section.set_area_cross_section(5.25);
  section.set_moment_of_inertia_z(0.984375);
  section.set_sx(1.3125);
  section.set_height(1.5);
  section.set_nominal_height(2);
  section.set_width(3.5);
  section.set_nominal_width(4);
  return section;
}

// Three nodes on a line (x 0, 60, 120), two members, a wood material, a
// "2x4" section, a truss plate at the middle node gripping both members,
// and one load of every kind.
inline void build_two_bay_frame(frame& f) {
  f.add_material(make_wood("wood", 1.6e6));
  f.add_cross_section(make_2x4());
  // add_node returns the node stored in the frame, so the restraint lands on that node and not on
  // the temporary from make_node. Node 0 is held in x and y, and node 2 only in y.
  f.add_node(make_node(0, 0)).set_restrain_x(true);
  f.node_at(0).set_restrain_y(true);
  f.add_node(make_node(60, 0));
  f.add_node(make_node(120, 0)).set_restrain_y(true);
  f.add_member(make_member(0, 1));
  f.add_member(make_member(1, 2));

  // set_plate stores its own copy of this plate at node 1, and its two entries grip members 0 and
  // 1 by index.
  structure::plate_tpi95 plate;
  plate.set_width(3);
  plate.set_height(3);
  plate.set_left(-0.5);
  plate.set_top(-2.5);
  plate.add_member_plate(make_member_plate(0, 7.5));
  plate.add_member_plate(make_member_plate(1, 6.5));
  f.node_at(1).set_plate(plate);

  structure::load_joint joint;
  joint.set_force_y(-100);
  f.node_at(1).add_load(joint);
  structure::load_uniform uniform;
  uniform.set_force_y(-2);
  f.member_at(0).add_load(uniform);
  structure::load_concentrated concentrated;
  concentrated.set_local_x(30);
  concentrated.set_force_y(-50);
  f.member_at(1).add_load(concentrated);
  structure::load_linearly_variable variable;
  variable.set_force_y(-1);
  f.member_at(1).add_load(variable);

  // The copy test reads these values back. With x_offset -2.5, node 2 at x 120 reports absolute_x
  // 117.5.
  f.set_name("DL");
  f.set_pass_code(0x03);
  f.set_x_offset(-2.5L);
  f.set_count(3);
  f.set_spacing(16.0L);
}

}  // namespace model_fixture

#endif
