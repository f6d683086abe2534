#ifndef ANALYSIS_STRUCTURE_CROSS_SECTIONS_H
#define ANALYSIS_STRUCTURE_CROSS_SECTIONS_H

// Cross sections, kept by the system under their id and named by the
// members' cross_section_id. Inches throughout.

#include <string>

#include "analysis/structure_component.h"
#include "analysis/structure_property.h"
#include "stdplus/cloneable.h"

namespace structure {

class basic_cross_section : public component, public stdplus::cloneable<basic_cross_section> {
 public:
  ~basic_cross_section() override = default;

  STRUCTURE_TEXT_PROPERTY_REF(id)
  STRUCTURE_TEXT_PROPERTY_REF(name)
  STRUCTURE_PROPERTY_REF(double, area_cross_section)
  STRUCTURE_PROPERTY(double, moment_of_inertia_x)
  STRUCTURE_PROPERTY(double, moment_of_inertia_y)
  STRUCTURE_PROPERTY_REF(double, moment_of_inertia_z)
  STRUCTURE_PROPERTY_REF(double, sx)
  STRUCTURE_PROPERTY_REF(double, height)
  STRUCTURE_PROPERTY(double, nominal_height)
  STRUCTURE_PROPERTY_REF(double, width)

  // Cross sections cannot be edited interactively: always throws.
  virtual void edit();

  // Exchanges the stored id with the caller's text (used when the system
  // renames a cross section).
  void swap_id(std::string& id) noexcept { m_id.swap(id); }

  basic_cross_section* clone() const override = 0;

 protected:
  basic_cross_section() = default;
  basic_cross_section(const basic_cross_section&) = default;
  basic_cross_section& operator=(const basic_cross_section&) = default;

  STDPLUS_VISITABLE()

 private:
  std::string m_id;
  std::string m_name;
  double m_area_cross_section = 0.0;
  double m_moment_of_inertia_x = 0.0;
  double m_moment_of_inertia_y = 0.0;
  double m_moment_of_inertia_z = 0.0;
  double m_sx = 0.0;
  double m_height = 0.0;
  double m_nominal_height = 0.0;
  double m_width = 0.0;
};

class cross_section_rectangle : public basic_cross_section {
 public:
  cross_section_rectangle() = default;
  cross_section_rectangle(const cross_section_rectangle&) = default;
  cross_section_rectangle& operator=(const cross_section_rectangle&) = default;

  // Nominal width in whole inches (the size name's second number).
  STRUCTURE_PROPERTY(unsigned, nominal_width)

  cross_section_rectangle* clone() const override { return new cross_section_rectangle(*this); }

 protected:
  STDPLUS_VISITABLE()

 private:
  unsigned m_nominal_width = 0;
};

// A rolled steel W shape, with the values of the shape tables.
class cross_section_w : public basic_cross_section {
 public:
  cross_section_w() = default;
  cross_section_w(const cross_section_w&) = default;
  cross_section_w& operator=(const cross_section_w&) = default;

  STRUCTURE_PROPERTY(long double, web_thickness)
  STRUCTURE_PROPERTY(long double, flange_thickness)
  STRUCTURE_PROPERTY(long double, flange_width)
  STRUCTURE_PROPERTY(long double, weight_per_foot)
  STRUCTURE_PROPERTY(long double, T)
  STRUCTURE_PROPERTY(long double, k)
  STRUCTURE_PROPERTY(long double, k1)
  STRUCTURE_PROPERTY(long double, r_T)
  STRUCTURE_PROPERTY(long double, flange_area)
  STRUCTURE_PROPERTY(long double, Lc)
  STRUCTURE_PROPERTY(long double, Lu)
  STRUCTURE_PROPERTY(long double, d_over_Af)

  cross_section_w* clone() const override { return new cross_section_w(*this); }

 protected:
  STDPLUS_VISITABLE()

 private:
  long double m_web_thickness = 0.0L;
  long double m_flange_thickness = 0.0L;
  long double m_flange_width = 0.0L;
  long double m_weight_per_foot = 0.0L;
  long double m_T = 0.0L;
  long double m_k = 0.0L;
  long double m_k1 = 0.0L;
  long double m_r_T = 0.0L;
  long double m_flange_area = 0.0L;
  long double m_Lc = 0.0L;
  long double m_Lu = 0.0L;
  long double m_d_over_Af = 0.0L;
};

}  // namespace structure

#endif
