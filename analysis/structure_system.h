#ifndef ANALYSIS_STRUCTURE_SYSTEM_H
#define ANALYSIS_STRUCTURE_SYSTEM_H

// The analysis model of one load pass: nodes and members (by value, index =
// position), materials and cross sections by id, the checks run after the
// solution, design-consideration messages, failures and the pass data. It
// also holds the working data of the stiffness-method solution; analyze
// runs the fixed sequence of steps, and the steps that depend on the kind
// of structure are the pure virtual operations that each kind supplies.
// Inches, pounds, pound-inches, radians.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_element.h"
#include "analysis/structure_failures.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_pass_code.h"
#include "analysis/structure_post_processor.h"
#include "analysis/structure_property.h"
#include "stdplus/array2d.h"
#include "stdplus/clone_ptr.h"
#include "stdplus/cloneable.h"
#include "stdplus/ptr_vector.h"

namespace structure {

// A degree of freedom that the structure does not hold, found while it is
// solved: the decomposition met no positive pivot there (the text is the
// decomposition's own message), a load acts on a rotation that no member
// resists (unresisted_load), or a load acts on a node that no member meets
// (unconnected_load). node_index and freedom (the degree of freedom within
// the node: 0 x, 1 y, 2 rotation in a plane frame) say where.
class unstable_freedom : public std::runtime_error {
 public:
  enum class cause { no_stiffness, unresisted_load, unconnected_load };
  unstable_freedom(const std::string& text, std::uint32_t node_index, unsigned freedom, cause why)
      : std::runtime_error(text), m_node_index(node_index), m_freedom(freedom), m_cause(why) {}
  std::uint32_t node_index() const noexcept { return m_node_index; }
  unsigned freedom() const noexcept { return m_freedom; }
  cause why() const noexcept { return m_cause; }

 private:
  std::uint32_t m_node_index;
  unsigned m_freedom;
  cause m_cause;
};

class system : public element, public stdplus::cloneable<system> {
 public:
  // Kind of a design-consideration message; the report prints a pass's
  // messages by kind, then in insertion order.
  enum design_consideration_priority : std::int8_t {
    priority_project_name = 1,
    priority_project_description = 2,
    priority_file_name = 3,
    priority_custom = 4,
    priority_conformance = 5,
    priority_supports = 6,
    priority_modifications = 7,
    priority_loads_considered = 8,
    priority_notes = 9,
  };
  using message = std::pair<design_consideration_priority, std::string>;

  using node_list = std::vector<node>;
  using member_list = std::vector<member>;
  using material_map = std::map<std::string, stdplus::clone_ptr<basic_material>>;
  using cross_section_map = std::map<std::string, stdplus::clone_ptr<basic_cross_section>>;
  using post_processor_list = stdplus::ptr_vector<post_processor>;
  using message_list = std::vector<message>;
  using failure_list = stdplus::ptr_vector<failure>;

  system() = default;
  // Copies the model and the pass data, not the log nor the working data;
  // every node and member of the copy belongs to the copy.
  system(const system& other) : system(other, 0, 0) {}
  // The same, with room made for the given numbers of nodes and members
  // beyond the source's, for a copy that grows (a pass whose chord members
  // the joist splits for its loads and supports): its first insertions
  // then move no node or member.
  system(const system& other, std::size_t spare_nodes, std::size_t spare_members);
  system& operator=(const system&) = delete;
  ~system() override = default;

  // --- operations of the kinds -------------------------------------------
  virtual unsigned dof_per_node() const = 0;
  virtual unsigned nodes_count() const;
  virtual unsigned members_count() const;
  // Members with this material id get an empty id; the material goes.
  virtual void remove_material_id(const std::string& id);
  // Moves the material to the new id (members follow); refuses a new id
  // already present with "New material id already exists".
  virtual basic_material& rename_material_id(const std::string& old_id, const std::string& new_id);
  virtual void remove_cross_section_id(const std::string& id);
  virtual basic_cross_section& rename_cross_section_id(const std::string& old_id,
                                                       const std::string& new_id);
  // Solution steps that depend on the kind of structure.
  virtual void initialize_rotation_matrix(member& the_member) = 0;
  virtual void initialize_stiffness_matrix(member& the_member) = 0;
  virtual void superimpose_stiffness(member& the_member) = 0;
  virtual double total_joint_load(unsigned dof) const = 0;
  virtual void calculate_end_actions(member& the_member) = 0;
  virtual void add_node_restraints(const node& the_node) = 0;
  virtual void add_member_reactions(member& the_member) = 0;
  virtual void set_node_displacements(node& the_node) = 0;

  system* clone() const override = 0;

  // --- nodes and members -------------------------------------------------
  // Appends a copy, gives it this system and its position as index.
  node& add_node(const node& the_node);
  member& add_member(const member& the_member);
  member& add_member(member&& the_member);
  // Inserts a copy in x order (then y where two share an x by the place
  // rule, stdplus/place_rule.h; after equal ones), shifting the
  // member ends and the squash links behind it and renumbering the nodes.
  node& insert_node_sorted(const node& the_node);

  // The node or member at a position; a position not below the count fails
  // the consistency check.
  node& node_at(std::uint32_t index);
  const node& node_at(std::uint32_t index) const;
  member& member_at(std::uint32_t index);
  const member& member_at(std::uint32_t index) const;

  node_list::iterator nodes_begin() noexcept { return m_nodes.begin(); }
  node_list::iterator nodes_end() noexcept { return m_nodes.end(); }
  node_list::const_iterator nodes_begin() const noexcept { return m_nodes.begin(); }
  node_list::const_iterator nodes_end() const noexcept { return m_nodes.end(); }
  member_list::iterator members_begin() noexcept { return m_members.begin(); }
  member_list::iterator members_end() noexcept { return m_members.end(); }
  member_list::const_iterator members_begin() const noexcept { return m_members.begin(); }
  member_list::const_iterator members_end() const noexcept { return m_members.end(); }

  // Removes the node and every member that starts or ends at it; squash
  // links follow their nodes, and a link to the removed node is cleared.
  void remove_node(std::uint32_t index);
  // Removes the member and its member plates, renumbering the member plates
  // of later members.
  void remove_member(std::uint32_t index);

  void calculate_member_lengths();
  void reset_effective_lengths();

  // --- materials and cross sections ---------------------------------------
  // Stores a clone under its id; an id already present keeps its entry.
  void add_material(const basic_material& the_material);
  void add_cross_section(const basic_cross_section& the_cross_section);
  // Null when the id is absent.
  basic_material* find_material(const std::string& id);
  const basic_material* find_material(const std::string& id) const;
  basic_cross_section* find_cross_section(const std::string& id);
  const basic_cross_section* find_cross_section(const std::string& id) const;

  material_map::iterator materials_begin() noexcept { return m_materials.begin(); }
  material_map::iterator materials_end() noexcept { return m_materials.end(); }
  material_map::const_iterator materials_begin() const noexcept { return m_materials.begin(); }
  material_map::const_iterator materials_end() const noexcept { return m_materials.end(); }
  cross_section_map::iterator cross_sections_begin() noexcept { return m_cross_sections.begin(); }
  cross_section_map::iterator cross_sections_end() noexcept { return m_cross_sections.end(); }
  cross_section_map::const_iterator cross_sections_begin() const noexcept {
    return m_cross_sections.begin();
  }
  cross_section_map::const_iterator cross_sections_end() const noexcept {
    return m_cross_sections.end();
  }

  // --- checks, messages, failures -----------------------------------------
  // Appends a clone; the checks run in this order after every solution.
  void add_post_processor(const post_processor& the_post_processor);
  post_processor_list::iterator post_processors_begin() noexcept { return m_post_processors.begin(); }
  post_processor_list::iterator post_processors_end() noexcept { return m_post_processors.end(); }
  post_processor_list::const_iterator post_processors_begin() const noexcept {
    return m_post_processors.begin();
  }
  post_processor_list::const_iterator post_processors_end() const noexcept {
    return m_post_processors.end();
  }

  void add_message(std::string text, design_consideration_priority priority);
  message_list::iterator messages_begin() noexcept { return m_messages.begin(); }
  message_list::iterator messages_end() noexcept { return m_messages.end(); }
  message_list::const_iterator messages_begin() const noexcept { return m_messages.begin(); }
  message_list::const_iterator messages_end() const noexcept { return m_messages.end(); }
  // Adds the bearing-length advice once.
  void add_bearing_length_message();

  // Appends a clone and returns it: a check that flags a failure later does
  // so through this stored object.
  failure* add_failure(const failure& the_failure);
  failure_list::iterator failures_begin() noexcept { return m_failures.begin(); }
  failure_list::iterator failures_end() noexcept { return m_failures.end(); }
  failure_list::const_iterator failures_begin() const noexcept { return m_failures.begin(); }
  failure_list::const_iterator failures_end() const noexcept { return m_failures.end(); }

  // --- log -----------------------------------------------------------------
  // The stream is not owned; a copy of the system has none.
  void set_log(std::ostream* the_log) noexcept { m_log = the_log; }
  // The stream set, else std::clog; flushed before it is returned.
  std::ostream& log() const;

  // --- pass data -----------------------------------------------------------
  STRUCTURE_TEXT_PROPERTY_REF(name)
  STRUCTURE_PROPERTY_REF(pass_code_type, pass_code)
  STRUCTURE_PROPERTY_REF(long double, x_offset)
  STRUCTURE_PROPERTY_REF(int, count)
  STRUCTURE_PROPERTY_REF(long double, spacing)
  STRUCTURE_PROPERTY(bool, analysed)
  bool bearing_note_added() const noexcept { return m_bearing_note_added; }

  // --- analysis ------------------------------------------------------------
  // Runs the solution steps, then every check in insertion order, then
  // marks the system analysed. An exception leaves it partly solved; a
  // degree of freedom that the structure does not hold raises
  // unstable_freedom.
  void analyze();

  // Working data of the last solution (empty in a copy). The restraint
  // list holds the nodes' restraints and, besides, the degrees of freedom
  // that the solver holds itself (held_freedoms): a rotation that no member
  // resists, at a node that only pin-ended members meet, and every
  // direction that a node no member meets does not hold itself (such a
  // node is no part of the structure). A held freedom carries no load, so
  // holding it changes no other result; the node's own restraint flags stay
  // as they are.
  const std::vector<bool>& restraint_list() const noexcept { return m_restraint_list; }
  const std::vector<std::uint32_t>& held_freedoms() const noexcept { return m_held_freedoms; }
  const std::vector<std::uint32_t>& cumulative_restraint_list() const noexcept {
    return m_cumulative_restraint_list;
  }
  std::uint32_t unknowns() const noexcept { return m_unknowns; }
  const stdplus::array2d& stiffness() const noexcept { return m_stiffness; }
  const std::vector<double>& combined_loads() const noexcept { return m_combined_loads; }
  const std::vector<double>& displacements() const noexcept { return m_displacements; }

 protected:
  STDPLUS_VISITABLE()

  // Appends one restraint flag to the restraint lists (the kinds'
  // add_node_restraints call it once per degree of freedom).
  void add_restraint(bool flag);
  // For add_node_restraints: whether any member meets the node, whether a
  // member with bending stiffness (a beta other than 0) does, and the
  // restraint of a degree of freedom that the solver holds although the
  // node does not.
  bool has_member(const node& the_node) const;
  bool has_bending_member(const node& the_node) const;
  void add_held_restraint(std::uint32_t dof);

  // The solution steps that analyze runs, in order.
  void reset_outputs();                      // 1
  void initialize_restraint_lists();         // 2
  void initialize_unknowns();                // 3
  void calculate_direction_cosines();        // 5 (4 is calculate_member_lengths)
  void initialize_rotation_matrices();       // 6
  void calculate_stiffness_constants();      // 7
  void initialize_stiffness_matrices();      // 8
  void calculate_restrained_end_actions();   // 9
  void assemble_stiffness();                 // 10
  void decompose_stiffness();                // 11
  void add_equivalent_joint_loads();         // 12
  void calculate_total_loads();              // 13
  void transfer_squash_block_loads();        // 14
  void build_combined_loads();               // 15
  void solve_displacements();                // 16
  void adjust_displacements();               // 17
  void distribute_displacements();           // 18
  void calculate_member_end_actions();       // 19
  void calculate_support_reactions();        // 20
  void run_post_processors();

  long double m_x_offset = 0.0L;
  std::ostream* m_log = nullptr;
  std::vector<bool> m_restraint_list;
  std::vector<std::uint32_t> m_cumulative_restraint_list;
  std::vector<std::uint32_t> m_held_freedoms;
  // Per node: 0 no member meets it, 1 only pin-ended members, 2 a member
  // with bending stiffness.
  std::vector<unsigned char> m_members_at_node;
  node_list m_nodes;
  member_list m_members;
  std::uint32_t m_unknowns = 0;
  stdplus::array2d m_stiffness;
  std::vector<double> m_combined_loads;
  std::vector<double> m_displacements;
  cross_section_map m_cross_sections;
  material_map m_materials;
  post_processor_list m_post_processors;
  message_list m_messages;
  failure_list m_failures;
  bool m_bearing_note_added = false;
  bool m_analysed = false;
  std::string m_name;
  pass_code_type m_pass_code = 0;
  int m_count = 1;
  long double m_spacing = 0.0L;

 private:
  void renumber_nodes() noexcept;
  void renumber_members() noexcept;
};

}  // namespace structure

#endif
