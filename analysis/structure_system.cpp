/*
 * Implements the model side of system: copying, adding, inserting and removing nodes and members.
 * Nodes and members are stored by value in vectors, so inserts and removals shift positions. Each
 * such operation adjusts the positions that others hold (member ends, squash links, plate member
 * ids) and then renumbers, so each index again equals its position. The file also implements the
 * id-keyed material and cross-section maps, the checks, messages, failures and the log stream.
 */
#include "analysis/structure_system.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "stdplus/place_rule.h"
#include "stdplus/runtime_check.h"

namespace structure {

namespace {

// Moves a map entry from one key to another without copying its object.
// The old key must be present and the new one absent.
template <class Map>
typename Map::mapped_type& change_key(Map& map, const std::string& old_key,
                                      const std::string& new_key) {
  STDPLUS_RUNTIME_CHECK(map.count(old_key) == 1);
  STDPLUS_RUNTIME_CHECK(map.count(new_key) == 0);
  // extract takes the map node out with its object in place. The key can then be rewritten and the
  // same node reinserted, so no clone_ptr copy is made.
  auto entry = map.extract(old_key);
  entry.key() = new_key;
  const auto inserted = map.insert(std::move(entry));
  STDPLUS_RUNTIME_CHECK(inserted.inserted);
  return inserted.position->second;
}

}  // namespace

system::system(const system& other, std::size_t spare_nodes, std::size_t spare_members)
    : element(other),
      stdplus::cloneable<system>(other),
      m_x_offset(other.m_x_offset),
      m_cross_sections(other.m_cross_sections),
      m_materials(other.m_materials),
      m_post_processors(other.m_post_processors),
      m_messages(other.m_messages),
      m_failures(other.m_failures),
      m_bearing_note_added(other.m_bearing_note_added),
      m_analysed(other.m_analysed),
      m_name(other.m_name),
      m_pass_code(other.m_pass_code),
      m_count(other.m_count),
      m_spacing(other.m_spacing) {
  // Reserving before assign leaves room for the spare counts, so later add_node and add_member
  // calls up to that many do not reallocate and invalidate held references.
  m_nodes.reserve(other.m_nodes.size() + spare_nodes);
  m_nodes.assign(other.m_nodes.begin(), other.m_nodes.end());
  m_members.reserve(other.m_members.size() + spare_members);
  m_members.assign(other.m_members.begin(), other.m_members.end());
  // The copies still point at the source: attach them to this system.
  for (std::uint32_t i = 0; i < m_members.size(); ++i) {
    m_members[i].set_system(this);
    m_members[i].set_index(i);
  }
  for (std::uint32_t i = 0; i < m_nodes.size(); ++i) {
    m_nodes[i].set_system(this);
    m_nodes[i].set_index(i);
  }
}

unsigned system::nodes_count() const { return static_cast<unsigned>(m_nodes.size()); }

unsigned system::members_count() const { return static_cast<unsigned>(m_members.size()); }

void system::renumber_nodes() noexcept {
  for (std::uint32_t i = 0; i < m_nodes.size(); ++i) m_nodes[i].set_index(i);
}

void system::renumber_members() noexcept {
  for (std::uint32_t i = 0; i < m_members.size(); ++i) m_members[i].set_index(i);
}

namespace {

// Keeps the node's squash link on the same bearing node when a node is
// inserted at the position. A link that names no node is left as it is.
void shift_squash_link(node& the_node, std::uint32_t inserted) noexcept {
  const std::optional<std::uint32_t> position = the_node.squash_link();
  // For example, when a node is inserted at 3, a link to 3 becomes 4 and a link to 2 stays.
  if (position && *position >= inserted) the_node.set_squash_idx(the_node.squash_idx() + 1.0);
}

// The same when the node at the position is removed; a link to it goes.
void drop_squash_link(node& the_node, std::uint32_t removed) noexcept {
  const std::optional<std::uint32_t> position = the_node.squash_link();
  if (!position || *position < removed) return;
  // For example, when node 3 is removed, a link to 5 becomes 4, a link to 3 is set to -1 and a
  // link to 2 stays.
  the_node.set_squash_idx(*position == removed ? -1.0 : the_node.squash_idx() - 1.0);
}

}  // namespace

node& system::add_node(const node& the_node) {
  // emplace_back may reallocate and invalidate references to earlier nodes. The returned reference
  // is to the stored copy.
  node& stored = m_nodes.emplace_back(the_node);
  stored.set_system(this);
  stored.set_index(static_cast<std::uint32_t>(m_nodes.size() - 1));
  return stored;
}

member& system::add_member(const member& the_member) {
  // Copies into a temporary and reuses the move overload, so both overloads share one path.
  return add_member(member(the_member));
}

member& system::add_member(member&& the_member) {
  member& stored = m_members.emplace_back(std::move(the_member));
  stored.set_system(this);
  stored.set_index(static_cast<std::uint32_t>(m_members.size() - 1));
  return stored;
}

node& system::insert_node_sorted(const node& the_node) {
  const double x = the_node.x();
  const double y = the_node.y();
  // One x by the place rule, as a template lists its nodes: the lower of
  // two nodes a rounding's width apart in x comes first.
  const auto found = std::find_if(m_nodes.begin(), m_nodes.end(), [x, y](const node& n) {
    // Finds the first node that belongs after the new one. At the same place in x, that is a node
    // with a greater y; otherwise it is a node with a greater x. For example, with nodes (0,0),
    // (10,0), (10,5) and a new node (10,2), node 1 is passed because 0 > 2 is false, and node 2
    // matches, so the position is 2.
    return stdplus::same_place(n.x(), x) ? n.y() > y : n.x() > x;
  });
  const auto position = static_cast<std::uint32_t>(found - m_nodes.begin());
  for (member& m : m_members) {
    // Member ends at or beyond the position go up by one, because the node they name moves one
    // place back.
    if (m.from() >= position) ++m.from();
    if (m.to() >= position) ++m.to();
  }
  // A squash link names its bearing node by position, so every link to a
  // node behind the new one moves with that node; the new node's own link,
  // given in the numbering before the insert, too.
  for (node& n : m_nodes) shift_squash_link(n, position);
  node& stored = *m_nodes.insert(found, the_node);
  shift_squash_link(stored, position);
  stored.set_system(this);
  // Every node behind the insert moved one place, so all indexes are reset from their positions.
  renumber_nodes();
  return stored;
}

node& system::node_at(std::uint32_t index) {
  STDPLUS_RUNTIME_CHECK_AT(index < m_nodes.size(), "analysis/structure_system", __LINE__);
  return m_nodes[index];
}

const node& system::node_at(std::uint32_t index) const {
  STDPLUS_RUNTIME_CHECK_AT(index < m_nodes.size(), "analysis/structure_system", __LINE__);
  return m_nodes[index];
}

member& system::member_at(std::uint32_t index) {
  STDPLUS_RUNTIME_CHECK_AT(index < m_members.size(), "analysis/structure_system", __LINE__);
  return m_members[index];
}

const member& system::member_at(std::uint32_t index) const {
  STDPLUS_RUNTIME_CHECK_AT(index < m_members.size(), "analysis/structure_system", __LINE__);
  return m_members[index];
}

void system::remove_node(std::uint32_t index) {
  STDPLUS_RUNTIME_CHECK_AT(index < m_nodes.size(), "analysis/structure_system", __LINE__);
  // Indexes are refreshed first because attached stores m.index() and remove_member takes
  // positions.
  renumber_members();
  std::vector<std::uint32_t> attached;
  for (member& m : m_members) {
    // Attached members keep their ends because they are about to go. The other members' ends above
    // the index drop by one.
    if (m.from() == index || m.to() == index) {
      attached.push_back(m.index());
    } else {
      if (m.from() > index) --m.from();
      if (m.to() > index) --m.to();
    }
  }
  // Highest first, so the indexes not yet removed stay valid.
  for (auto it = attached.rbegin(); it != attached.rend(); ++it) remove_member(*it);
  // The node is erased only after its members are removed, because remove_member reads its end
  // nodes' plates by the old indexes.
  m_nodes.erase(m_nodes.begin() + index);
  // Squash links follow their bearing node; a link to the removed node goes.
  for (node& n : m_nodes) drop_squash_link(n, index);
  renumber_nodes();
}

void system::remove_member(std::uint32_t index) {
  STDPLUS_RUNTIME_CHECK_AT(index < m_members.size(), "analysis/structure_system", __LINE__);
  const member& removed = m_members[index];
  // Removes the member's plate from the plates at both ends. An end index outside the node list is
  // skipped.
  for (const std::uint32_t end : {removed.to(), removed.from()}) {
    if (end >= m_nodes.size()) continue;
    if (structure::plate* p = m_nodes[end].plate()) {
      if (p->find_member_plate(index) != p->member_plates_end()) p->remove_member_plate(index);
    }
  }
  // Then, at every node's plate, member ids above the removed index drop by one to follow the
  // erase.
  for (node& n : m_nodes) {
    if (structure::plate* p = n.plate()) {
      for (auto it = p->member_plates_begin(); it != p->member_plates_end(); ++it) {
        if ((*it)->member_id() > index) --(*it)->member_id();
      }
    }
  }
  m_members.erase(m_members.begin() + index);
  renumber_members();
}

void system::calculate_member_lengths() {
  for (member& m : m_members) m.calculate_length();
}

void system::reset_effective_lengths() {
  for (member& m : m_members) m.reset_effective_length();
}

void system::add_material(const basic_material& the_material) {
  // A duplicate id is ignored and the stored object is kept. Otherwise a clone is stored, so the
  // map owns its copy.
  if (m_materials.count(the_material.id()) != 0) return;
  m_materials.emplace(the_material.id(), stdplus::clone_ptr<basic_material>(the_material.clone()));
}

void system::add_cross_section(const basic_cross_section& the_cross_section) {
  if (m_cross_sections.count(the_cross_section.id()) != 0) return;
  m_cross_sections.emplace(the_cross_section.id(),
                           stdplus::clone_ptr<basic_cross_section>(the_cross_section.clone()));
}

basic_material* system::find_material(const std::string& id) {
  const auto found = m_materials.find(id);
  return found == m_materials.end() ? nullptr : found->second.get();
}

const basic_material* system::find_material(const std::string& id) const {
  const auto found = m_materials.find(id);
  return found == m_materials.end() ? nullptr : found->second.get();
}

basic_cross_section* system::find_cross_section(const std::string& id) {
  const auto found = m_cross_sections.find(id);
  return found == m_cross_sections.end() ? nullptr : found->second.get();
}

const basic_cross_section* system::find_cross_section(const std::string& id) const {
  const auto found = m_cross_sections.find(id);
  return found == m_cross_sections.end() ? nullptr : found->second.get();
}

// The ids are copied first: the caller's text may be one of the ids that
// change here (a member's material_id, say).
void system::remove_material_id(const std::string& the_id) {
  const std::string id = the_id;
  for (member& m : m_members)
    if (m.material_id() == id) m.set_material_id(std::string());
  // erase does nothing for an absent id. Members holding that id are still cleared by the loop
  // above.
  m_materials.erase(id);
}

void system::remove_cross_section_id(const std::string& the_id) {
  const std::string id = the_id;
  for (member& m : m_members)
    if (m.cross_section_id() == id) m.set_cross_section_id(std::string());
  m_cross_sections.erase(id);
}

basic_material& system::rename_material_id(const std::string& the_old_id,
                                           const std::string& the_new_id) {
  const std::string old_id = the_old_id;
  const std::string new_id = the_new_id;
  // The new-id test runs before any member changes, so a refusal leaves the model as it was.
  if (m_materials.count(new_id) != 0) throw std::runtime_error("New material id already exists");
  // The old id must be present before any member changes.
  STDPLUS_RUNTIME_CHECK(m_materials.count(old_id) == 1);
  for (member& m : m_members)
    if (m.material_id() == old_id) m.set_material_id(new_id);
  basic_material& renamed = *change_key(m_materials, old_id, new_id);
  std::string id = new_id;
  renamed.swap_id(id);
  return renamed;
}

basic_cross_section& system::rename_cross_section_id(const std::string& the_old_id,
                                                     const std::string& the_new_id) {
  const std::string old_id = the_old_id;
  const std::string new_id = the_new_id;
  if (m_cross_sections.count(new_id) != 0)
    throw std::runtime_error("New cross section id already exists");
  STDPLUS_RUNTIME_CHECK(m_cross_sections.count(old_id) == 1);
  for (member& m : m_members)
    if (m.cross_section_id() == old_id) m.set_cross_section_id(new_id);
  basic_cross_section& renamed = *change_key(m_cross_sections, old_id, new_id);
  std::string id = new_id;
  renamed.swap_id(id);
  return renamed;
}

void system::add_post_processor(const post_processor& the_post_processor) {
  // The list owns a clone, so later changes to the argument do not reach the stored check.
  m_post_processors.push_back(std::unique_ptr<post_processor>(the_post_processor.clone()));
}

void system::add_message(std::string text, design_consideration_priority priority) {
  m_messages.emplace_back(priority, std::move(text));
}

void system::add_bearing_length_message() {
  // The flag is copied along with the system, so a copy that already has the advice does not add
  // it again.
  if (m_bearing_note_added) return;
  add_message(
      "- Bearing length less than minimum required by NDS.  Try  increasing the bearing length "
      "and/or transmitting up to 10,000 pounds of surcharge load (when the surcharge is located "
      "directly above the support at end of Brindlast) by using SPGr2 or better squash blocks.",
      priority_notes);
  m_bearing_note_added = true;
}

failure* system::add_failure(const failure& the_failure) {
  // The returned pointer is the clone's address, taken before ownership passes to the failure
  // list.
  std::unique_ptr<failure> copy(the_failure.clone());
  failure* stored = copy.get();
  m_failures.push_back(std::move(copy));
  return stored;
}

std::ostream& system::log() const {
  // Flushing first sends any earlier pending output before the caller writes more.
  std::ostream& stream = m_log ? *m_log : std::clog;
  stream.flush();
  return stream;
}

}  // namespace structure
