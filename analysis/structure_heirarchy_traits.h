#ifndef ANALYSIS_STRUCTURE_HEIRARCHY_TRAITS_H
#define ANALYSIS_STRUCTURE_HEIRARCHY_TRAITS_H

// The XML binding of the structure model: the visitors that tell the generic
// reader and printer (stdplus/xml) the model's element names, attributes and
// children, and the read and print entry points for model documents.
//
// Reading: property_setting_visitor sets one attribute on the element being
// read; child_adding_visitor hands a finished child to its parent, which
// picks the parent-specific visitor (system, node, member, plate, results);
// the child's own class then selects the add operation.
//
// Printing: traits_extracting_visitor gives an element's tag,
// property_extracting_visitor its attributes in order, child_visiting_visitor
// walks its children in their fixed order.
//
// Every visitor dispatches on the element's exact class. A child whose pair
// with its parent is not listed here is refused (refuse_child):
//   <node> cannot hold <member>

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/structure_element.h"
#include "analysis/structure_element_factory.h"
#include "stdplus/visitor.h"
#include "stdplus/xml/heirarchy_traits.h"

namespace structure {

class plane_frame;
class beam;
class plane_truss;
class grid;
class space_frame;
class space_truss;
class results;
class post_processor_in_span;
class post_processor_cantilever_check;
class post_processor_concentrated_load_check;
class post_processor_deflection_check;
class post_processor_end_section;
class post_processor_glulam;
class post_processor_lvl;
class post_processor_steel_beam;

namespace heirarchy_traits {

// Sets one property, named by an attribute, from the attribute's text. A
// name that an element's class does not know passes to its base class; at
// the end of the chain (and for classes without a visit: systems, runs,
// checks) it raises
//   Error setting property "<name>" to value "<value>" - Class Name:<class>
// A value that cannot be read as the property's type raises
//   Error setting property "<name>" to value "<value>" - Invalid value - Class Name:<class>
// and leaves the property unchanged.
class property_setting_visitor : public stdplus::visitor<node>,
                                 public stdplus::visitor<basic_cross_section>,
                                 public stdplus::visitor<cross_section_rectangle>,
                                 public stdplus::visitor<cross_section_w>,
                                 public stdplus::visitor<basic_material>,
                                 public stdplus::visitor<basic_material_wood>,
                                 public stdplus::visitor<material_wood>,
                                 public stdplus::visitor<material_steel>,
                                 public stdplus::visitor<member>,
                                 public stdplus::visitor<in_span>,
                                 public stdplus::visitor<load_joint>,
                                 public stdplus::visitor<load_concentrated>,
                                 public stdplus::visitor<load_linearly_variable>,
                                 public stdplus::visitor<load_uniform>,
                                 public stdplus::visitor<member_plate>,
                                 public stdplus::visitor<plate>,
                                 public stdplus::visitor<plate_tpi95>,
                                 public stdplus::visitor<splice_plate>,
                                 public stdplus::visitor<splice_plate_tpi95> {
 public:
  property_setting_visitor(std::string name, std::string value);

  void visit(node& e) override;
  void visit(basic_cross_section& e) override;
  void visit(cross_section_rectangle& e) override;
  void visit(cross_section_w& e) override;
  void visit(basic_material& e) override;
  void visit(basic_material_wood& e) override;
  void visit(material_wood& e) override;
  void visit(material_steel& e) override;
  void visit(member& e) override;
  void visit(in_span& e) override;
  void visit(load_joint& e) override;
  void visit(load_concentrated& e) override;
  void visit(load_linearly_variable& e) override;
  void visit(load_uniform& e) override;
  void visit(member_plate& e) override;
  void visit(plate& e) override;
  void visit(plate_tpi95& e) override;
  void visit(splice_plate& e) override;
  void visit(splice_plate_tpi95& e) override;

  void do_visit_unrecognized(stdplus::has_rtti& host) override;
  void do_visit_unrecognized(const stdplus::has_rtti& host) override;

 private:
  // Sets the property when name is this attribute's name; false otherwise.
  template <class T, class E, class Setter>
  bool set_property(const char* name, E& e, Setter setter);

  [[noreturn]] void refuse(const stdplus::has_rtti& host, const char* reason) const;

  std::string m_name;
  std::string m_value;
};

// Raises std::runtime_error "<parent's tag> cannot hold <child's tag>".
[[noreturn]] void refuse_child(const stdplus::has_rtti& parent, const stdplus::has_rtti& child);

// Attaches a finished child to the parent that accepts this visitor. Owns
// the child and destroys it afterwards: every parent stores a copy or clone.
// Parents without a visit here take no children.
class child_adding_visitor : public stdplus::visitor<plane_frame>,
                             public stdplus::visitor<beam>,
                             public stdplus::visitor<node>,
                             public stdplus::visitor<member>,
                             public stdplus::visitor<results>,
                             public stdplus::visitor<plate>,
                             public stdplus::visitor<plate_tpi95> {
 public:
  explicit child_adding_visitor(std::unique_ptr<element> child);
  ~child_adding_visitor() override;

  void visit(plane_frame& parent) override;
  void visit(beam& parent) override;
  void visit(node& parent) override;
  void visit(member& parent) override;
  void visit(results& parent) override;
  void visit(plate& parent) override;
  void visit(plate_tpi95& parent) override;
  // A parent that takes no children.
  void do_visit_unrecognized(stdplus::has_rtti& host) override;
  void do_visit_unrecognized(const stdplus::has_rtti& host) override;

 private:
  void add_to_system(structure::system& parent);

  std::unique_ptr<element> m_child;
};

// Children of a plane frame or a beam: nodes, members, materials, cross
// sections and checks. Any class derived from post_processor is a check.
class system_child_adding_visitor : public stdplus::visitor<node>,
                                    public stdplus::visitor<material_wood>,
                                    public stdplus::visitor<material_steel>,
                                    public stdplus::visitor<member>,
                                    public stdplus::visitor<cross_section_rectangle>,
                                    public stdplus::visitor<cross_section_w>,
                                    public stdplus::visitor<post_processor> {
 public:
  explicit system_child_adding_visitor(structure::system* parent) : m_parent(parent) {}

  void visit(node& child) override;
  void visit(member& child) override;
  void visit(material_steel& child) override;
  void visit(material_wood& child) override;
  void visit(cross_section_rectangle& child) override;
  void visit(cross_section_w& child) override;
  void visit(post_processor& child) override;

  // Every check dispatches on its own class; the checks are recognised here
  // by their common base. Anything else is refused.
  void do_visit_unrecognized(stdplus::has_rtti& host) override;

 private:
  structure::system* m_parent;
};

// Children of a node: joint loads, its truss plate and its splice plate.
class node_child_adding_visitor : public stdplus::visitor<load_joint>,
                                  public stdplus::visitor<plate_tpi95>,
                                  public stdplus::visitor<splice_plate_tpi95> {
 public:
  explicit node_child_adding_visitor(node* parent) : m_parent(parent) {}

  void visit(load_joint& child) override;
  void visit(plate_tpi95& child) override;
  void visit(splice_plate_tpi95& child) override;
  // A child of another kind is refused.
  void do_visit_unrecognized(stdplus::has_rtti& host) override;

 private:
  node* m_parent;
};

// Children of a member: in-span loads and in-span result points.
class member_child_adding_visitor : public stdplus::visitor<load_concentrated>,
                                    public stdplus::visitor<load_uniform>,
                                    public stdplus::visitor<load_linearly_variable>,
                                    public stdplus::visitor<in_span> {
 public:
  explicit member_child_adding_visitor(member* parent) : m_parent(parent) {}

  void visit(load_concentrated& child) override;
  void visit(load_linearly_variable& child) override;
  void visit(load_uniform& child) override;
  void visit(in_span& child) override;
  // A child of another kind is refused.
  void do_visit_unrecognized(stdplus::has_rtti& host) override;

 private:
  member* m_parent;
};

// Children of a truss plate: its member plates.
class plate_child_adding_visitor : public stdplus::visitor<member_plate> {
 public:
  explicit plate_child_adding_visitor(plate* parent) : m_parent(parent) {}

  void visit(member_plate& child) override;
  // A child of another kind is refused.
  void do_visit_unrecognized(stdplus::has_rtti& host) override;

 private:
  plate* m_parent;
};

// The child of an analysis run: its system, of any of the six kinds.
class results_child_adding_visitor : public stdplus::visitor<beam>,
                                     public stdplus::visitor<plane_truss>,
                                     public stdplus::visitor<plane_frame>,
                                     public stdplus::visitor<grid>,
                                     public stdplus::visitor<space_truss>,
                                     public stdplus::visitor<space_frame> {
 public:
  explicit results_child_adding_visitor(results* parent) : m_parent(parent) {}

  void visit(beam& child) override;
  void visit(plane_truss& child) override;
  void visit(plane_frame& child) override;
  void visit(grid& child) override;
  void visit(space_truss& child) override;
  void visit(space_frame& child) override;
  // A child of another kind is refused.
  void do_visit_unrecognized(stdplus::has_rtti& host) override;

 private:
  results* m_parent;
};

// The XML tag of an element. Classes without a tag of their own (the NDS,
// end-section, truss-plate and steel checks) get their qualified class name
// with every ':' replaced by '-', which the reader cannot take back. The
// material and check kinds that the program never creates (lvl, glulam,
// steel beam) have their tags all the same; the reader knows none of them.
class traits_extracting_visitor : public stdplus::visitor<const element>,
                                  public stdplus::visitor<const material_steel>,
                                  public stdplus::visitor<const material_wood>,
                                  public stdplus::visitor<const material_lvl>,
                                  public stdplus::visitor<const material_glulam>,
                                  public stdplus::visitor<const cross_section_rectangle>,
                                  public stdplus::visitor<const cross_section_w>,
                                  public stdplus::visitor<const member>,
                                  public stdplus::visitor<const node>,
                                  public stdplus::visitor<const load_joint>,
                                  public stdplus::visitor<const load_uniform>,
                                  public stdplus::visitor<const load_concentrated>,
                                  public stdplus::visitor<const load_linearly_variable>,
                                  public stdplus::visitor<const in_span>,
                                  public stdplus::visitor<const beam>,
                                  public stdplus::visitor<const member_plate>,
                                  public stdplus::visitor<const plane_truss>,
                                  public stdplus::visitor<const plane_frame>,
                                  public stdplus::visitor<const plate_tpi95>,
                                  public stdplus::visitor<const splice_plate_tpi95>,
                                  public stdplus::visitor<const grid>,
                                  public stdplus::visitor<const space_truss>,
                                  public stdplus::visitor<const space_frame>,
                                  public stdplus::visitor<const results>,
                                  public stdplus::visitor<const post_processor_in_span>,
                                  public stdplus::visitor<const post_processor_cantilever_check>,
                                  public stdplus::visitor<const post_processor_concentrated_load_check>,
                                  public stdplus::visitor<const post_processor_deflection_check>,
                                  public stdplus::visitor<const post_processor_glulam>,
                                  public stdplus::visitor<const post_processor_lvl>,
                                  public stdplus::visitor<const post_processor_steel_beam> {
 public:
  void visit(const element&) override { m_name = "element"; }
  void visit(const material_steel&) override { m_name = "material_steel"; }
  void visit(const material_wood&) override { m_name = "material_wood"; }
  void visit(const material_lvl&) override { m_name = "material_lvl"; }
  void visit(const material_glulam&) override { m_name = "material_glulam"; }
  void visit(const cross_section_rectangle&) override { m_name = "cross_section"; }
  void visit(const cross_section_w&) override { m_name = "cross_section_w"; }
  void visit(const member&) override { m_name = "member"; }
  void visit(const node&) override { m_name = "node"; }
  void visit(const load_joint&) override { m_name = "load_joint"; }
  void visit(const load_uniform&) override { m_name = "load_uniform"; }
  void visit(const load_concentrated&) override { m_name = "load_concentrated"; }
  void visit(const load_linearly_variable&) override { m_name = "load_linearly_variable"; }
  void visit(const in_span&) override { m_name = "in_span"; }
  void visit(const beam&) override { m_name = "beam"; }
  void visit(const member_plate&) override { m_name = "member_plate"; }
  void visit(const plane_truss&) override { m_name = "plane_truss"; }
  void visit(const plane_frame&) override { m_name = "plane_frame"; }
  void visit(const plate_tpi95&) override { m_name = "plate_tpi95"; }
  void visit(const splice_plate_tpi95&) override { m_name = "splice_plate_tpi95"; }
  void visit(const grid&) override { m_name = "grid"; }
  void visit(const space_truss&) override { m_name = "space_truss"; }
  void visit(const space_frame&) override { m_name = "space_frame"; }
  void visit(const results&) override { m_name = "results"; }
  void visit(const post_processor_in_span&) override { m_name = "post_processor_in_span"; }
  void visit(const post_processor_cantilever_check&) override {
    m_name = "post_processor_cantilever_check";
  }
  void visit(const post_processor_concentrated_load_check&) override {
    m_name = "post_processor_concentrated_load_check";
  }
  void visit(const post_processor_deflection_check&) override {
    m_name = "post_processor_deflection_check";
  }
  void visit(const post_processor_glulam&) override { m_name = "post_processor_glulam"; }
  void visit(const post_processor_lvl&) override { m_name = "post_processor_lvl"; }
  void visit(const post_processor_steel_beam&) override { m_name = "post_processor_steel_beam"; }

  void do_visit_unrecognized(const stdplus::has_rtti& host) override;
  void do_visit_unrecognized(stdplus::has_rtti& host) override;

  // The tag; empty until an element has accepted the visitor.
  const std::string& name() const { return m_name; }

 private:
  std::string m_name;
};

// The attributes of one element as (name, value text) pairs, in the order in
// which they are written. Base-class attributes come first. Classes without
// a visit (systems, most checks, among them the glulam, lvl and steel-beam
// checks) give an empty list.
class property_extracting_visitor : public stdplus::visitor<const basic_cross_section>,
                                    public stdplus::visitor<const cross_section_rectangle>,
                                    public stdplus::visitor<const cross_section_w>,
                                    public stdplus::visitor<const in_span>,
                                    public stdplus::visitor<const load_concentrated>,
                                    public stdplus::visitor<const load_joint>,
                                    public stdplus::visitor<const load_uniform>,
                                    public stdplus::visitor<const load_linearly_variable>,
                                    public stdplus::visitor<const basic_material>,
                                    public stdplus::visitor<const basic_material_wood>,
                                    public stdplus::visitor<const material_wood>,
                                    public stdplus::visitor<const material_steel>,
                                    public stdplus::visitor<const material_lvl>,
                                    public stdplus::visitor<const material_glulam>,
                                    public stdplus::visitor<const member>,
                                    public stdplus::visitor<const member_plate>,
                                    public stdplus::visitor<const node>,
                                    public stdplus::visitor<const plate_tpi95>,
                                    public stdplus::visitor<const splice_plate>,
                                    public stdplus::visitor<const splice_plate_tpi95>,
                                    public stdplus::visitor<const results>,
                                    public stdplus::visitor<const post_processor_in_span>,
                                    public stdplus::visitor<const post_processor_end_section> {
 public:
  using property_list = std::vector<std::pair<std::string, std::string>>;

  void visit(const basic_cross_section& e) override;
  void visit(const results& e) override;
  // The plate's own attributes; reached from the truss-plate visit only.
  virtual void visit(const plate& e);
  void visit(const splice_plate& e) override;
  void visit(const splice_plate_tpi95& e) override;
  void visit(const plate_tpi95& e) override;
  void visit(const member_plate& e) override;
  void visit(const in_span& e) override;
  void visit(const node& e) override;
  void visit(const cross_section_rectangle& e) override;
  void visit(const cross_section_w& e) override;
  void visit(const basic_material& e) override;
  void visit(const basic_material_wood& e) override;
  void visit(const material_wood& e) override;
  void visit(const material_steel& e) override;
  // The common material list only.
  void visit(const material_lvl& e) override;
  void visit(const material_glulam& e) override;
  void visit(const member& e) override;
  void visit(const load_uniform& e) override;
  void visit(const load_linearly_variable& e) override;
  void visit(const load_concentrated& e) override;
  void visit(const load_joint& e) override;
  void visit(const post_processor_end_section& e) override;
  void visit(const post_processor_in_span&) override {}

  void do_visit_unrecognized(const stdplus::has_rtti&) override {}
  void do_visit_unrecognized(stdplus::has_rtti&) override {}

  const property_list& properties() const { return m_properties; }

 private:
  template <class T>
  void add(const char* name, const T& value);

  property_list m_properties;
};

// Hands the children of one element, in their written order, to a printer:
// a system's materials and cross sections (ascending id), checks, nodes and
// members; a node's joint loads, truss plate and splice plate; a member's
// in-span loads and in-span points; a plate's member plates; a run's system.
// Other elements have no children.
template <class Printer>
class child_visiting_visitor : public stdplus::visitor<beam>,
                               public stdplus::visitor<const beam>,
                               public stdplus::visitor<plane_frame>,
                               public stdplus::visitor<const plane_frame>,
                               public stdplus::visitor<const node>,
                               public stdplus::visitor<const member>,
                               public stdplus::visitor<const plate>,
                               public stdplus::visitor<const plate_tpi95>,
                               public stdplus::visitor<results>,
                               public stdplus::visitor<const results> {
 public:
  explicit child_visiting_visitor(Printer* printer) : m_printer(printer) {}

  void visit(beam& e) override;
  void visit(const beam& e) override;
  void visit(plane_frame& e) override;
  void visit(const plane_frame& e) override;
  void visit(const node& e) override;
  void visit(const member& e) override;
  void visit(const plate& e) override;
  void visit(const plate_tpi95& e) override;
  void visit(results& e) override;
  void visit(const results& e) override;

  void do_visit_unrecognized(stdplus::has_rtti&) override {}
  void do_visit_unrecognized(const stdplus::has_rtti&) override {}

 private:
  // A system without its checks: the walk of a system met through its
  // non-const accept.
  void visit_system(structure::system& e);
  // A system with its checks.
  void visit_system(const structure::system& e);

  Printer* m_printer;
};

}  // namespace heirarchy_traits
}  // namespace structure

// The binding of the generic reader and printer to the structure model.
template <>
struct stdplus::heirarchy_traits<structure::element> {
  using property_setting_visitor = structure::heirarchy_traits::property_setting_visitor;
  using child_adding_visitor = structure::heirarchy_traits::child_adding_visitor;
  using traits_extracting_visitor = structure::heirarchy_traits::traits_extracting_visitor;
  using property_extracting_visitor = structure::heirarchy_traits::property_extracting_visitor;
  template <class Printer>
  using child_visiting_visitor = structure::heirarchy_traits::child_visiting_visitor<Printer>;
};

namespace stdplus {
namespace xml {

// Reads a model document held whole in the text with the element factory;
// gives the root element, whatever its kind (callers that need a plane
// frame cast it), or raises.
std::unique_ptr<structure::element> read(std::string_view text, structure::element_factory_type& factory);

// Writes the element and everything under it; one_attribute_per_line picks
// the template layout, otherwise the compact layout of the dumps. Raises when
// the stream cannot be written.
void print(const structure::element& element, std::ostream& stream, bool one_attribute_per_line);

}  // namespace xml
}  // namespace stdplus

#endif
