/*
 * Tracks every live member plate in a set, through the constructors and the destructor, so
 * is_instance can tell whether a pointer still designates one. A truss plate owns clones of its
 * member plates, finds and removes them by member index, and clears its results per plate kind
 * before a solve.
 */
#include "analysis/structure_plates.h"

#include <algorithm>
#include <memory>
#include <set>

namespace structure {

namespace {

// The member plates that exist now (one thread; created on first use).
// Never destroyed: member plates held by other static objects may outlive
// any static set, and their destructors still unregister themselves.
std::set<const member_plate*>& live_member_plates() {
  static auto* registry = new std::set<const member_plate*>;
  return *registry;
}

}  // namespace

member_plate::member_plate() { live_member_plates().insert(this); }

// Copies every field, member_id_given included, then registers the copy under its own address. The
// defaulted assignment keeps both addresses, so it needs no registry change.
member_plate::member_plate(const member_plate& other)
    : component(other),
      stdplus::cloneable<member_plate>(other),
      m_member_id(other.m_member_id),
      m_member_id_given(other.m_member_id_given),
      m_embedment_area(other.m_embedment_area),
      m_shear_length(other.m_shear_length),
      m_output_force_ratio(other.m_output_force_ratio),
      m_nails(other.m_nails),
      m_debug_vlra_theta(other.m_debug_vlra_theta),
      m_debug_vlre_theta(other.m_debug_vlre_theta),
      m_debug_vlr_theta(other.m_debug_vlr_theta),
      m_debug_f_allowable(other.m_debug_f_allowable) {
  live_member_plates().insert(this);
}

// Once erased, a pointer left to this object makes is_instance false.
member_plate::~member_plate() { live_member_plates().erase(this); }

bool member_plate::is_instance(const member_plate* the_member_plate) {
  // The set holds each address once, so count is 0 or 1. Null is never inserted and gives false.
  return live_member_plates().count(the_member_plate) != 0;
}

void plate::add_member_plate(const member_plate& the_member_plate) {
  m_member_plates.push_back(std::unique_ptr<member_plate>(the_member_plate.clone()));
}

plate::iterator plate::find_member_plate(std::uint32_t member_index) {
  // Linear scan for the first match: a later entry with the same member_id is never found here or
  // removed.
  return std::find_if(m_member_plates.begin(), m_member_plates.end(),
                      [member_index](const member_plate* p) { return p->member_id() == member_index; });
}

plate::const_iterator plate::find_member_plate(std::uint32_t member_index) const {
  return std::find_if(m_member_plates.begin(), m_member_plates.end(),
                      [member_index](const member_plate* p) { return p->member_id() == member_index; });
}

void plate::remove_member_plate(std::uint32_t member_index) {
  const auto found = find_member_plate(member_index);
  if (found != m_member_plates.end()) m_member_plates.erase(found);
}

void plate::reset_outputs() {
  for (member_plate* p : m_member_plates) p->clear_output_force_ratio();
}

void plate_tpi95::reset_outputs() {
  m_output_shear_ratio = 0.0;
  m_output_tension_ratio = 0.0;
  m_output_chord_embedment_ratio = 0.0;
}

void splice_plate_tpi95::reset_outputs() {
  m_output_gripping_ratio_left = 0.0;
  m_output_tension_ratio_left = 0.0;
  m_output_gripping_ratio_right = 0.0;
  m_output_tension_ratio_right = 0.0;
  m_output_plate_ratio_left = 0.0;
  m_output_plate_ratio_right = 0.0;
}

}  // namespace structure
