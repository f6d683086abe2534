#ifndef ANALYSIS_STRUCTURE_IN_SPAN_H
#define ANALYSIS_STRUCTURE_IN_SPAN_H

// One result point along a member: its distance from the start node and
// the values the checks compute there. Members hold their points by value.
// The adjustment factors (Fb_..., Fv_..., Fbrg_..., E_...) and fb are only
// carried between documents: no check computes them, so a point keeps them
// in a block of their own that exists only once one of them is set. A
// point that the checks make is then a tenth of a kilobyte, and a pass
// makes thousands.

#include <array>
#include <cstddef>
#include <memory>

#include "analysis/structure_element.h"
#include "analysis/structure_property.h"

namespace structure {

class in_span : public element {
 public:
  // Every value 0. Written out, so that a point made by value-initialisation
  // (as a list makes new points) gets its values stored one by one rather
  // than its whole storage cleared first.
  in_span() noexcept {}
  in_span(const in_span& other)
      : element(other),
        m_local_x(other.m_local_x),
        m_csia(other.m_csia),
        m_csib(other.m_csib),
        m_csi(other.m_csi),
        m_dy(other.m_dy),
        m_moment(other.m_moment),
        m_axial_load(other.m_axial_load),
        m_shear(other.m_shear),
        m_fv(other.m_fv),
        m_column_stability_factor(other.m_column_stability_factor),
        m_carried(other.m_carried ? copy_of(*other.m_carried) : nullptr) {}
  in_span(in_span&&) noexcept = default;
  in_span& operator=(const in_span& other);
  in_span& operator=(in_span&&) noexcept = default;
  ~in_span() override = default;

// A carried value: 0 while the point has no block of them.
#define STRUCTURE_CARRIED(name, slot)                                        \
  double name() const noexcept { return m_carried ? (*m_carried)[slot] : 0.0; } \
  void set_##name(double value) { set_carried(slot, value); }

  STRUCTURE_PROPERTY_REF(double, local_x)
  STRUCTURE_PROPERTY_REF(double, csia)
  STRUCTURE_PROPERTY_REF(double, csib)
  STRUCTURE_PROPERTY_REF(double, csi)
  STRUCTURE_PROPERTY_REF(double, dy)
  STRUCTURE_PROPERTY_REF(double, moment)
  STRUCTURE_PROPERTY_REF(double, axial_load)
  STRUCTURE_PROPERTY_REF(double, shear)
  STRUCTURE_PROPERTY_REF(double, fv)
  STRUCTURE_CARRIED(fb, 0)
  STRUCTURE_PROPERTY(double, column_stability_factor)
  STRUCTURE_CARRIED(Fb_CD, 1)
  STRUCTURE_CARRIED(Fb_CM, 2)
  STRUCTURE_CARRIED(Fb_Ct, 3)
  STRUCTURE_CARRIED(Fb_CF, 4)
  STRUCTURE_CARRIED(Fb_Cfu, 5)
  STRUCTURE_CARRIED(Fb_Ci, 6)
  STRUCTURE_CARRIED(Fb_CL, 7)
  STRUCTURE_CARRIED(Fb_CLCL, 8)
  STRUCTURE_CARRIED(Fb_CLCR, 9)
  STRUCTURE_CARRIED(Fb_Cv, 10)
  STRUCTURE_CARRIED(Fb_Cr, 11)
  STRUCTURE_CARRIED(Fv_CD, 12)
  STRUCTURE_CARRIED(Fv_CM, 13)
  STRUCTURE_CARRIED(Fv_Ct, 14)
  STRUCTURE_CARRIED(Fv_Ci, 15)
  STRUCTURE_CARRIED(Fbrg_CM, 16)
  STRUCTURE_CARRIED(Fbrg_Ct, 17)
  STRUCTURE_CARRIED(Fbrg_Ci, 18)
  STRUCTURE_CARRIED(Fbrg_Cb, 19)
  STRUCTURE_CARRIED(E_CM, 20)
  STRUCTURE_CARRIED(E_Ct, 21)
  STRUCTURE_CARRIED(E_Ci, 22)

 protected:
  STDPLUS_VISITABLE()

 private:
  static constexpr std::size_t carried_count = 23;
  using carried_values = std::array<double, carried_count>;

  void set_carried(std::size_t slot, double value);
  static std::unique_ptr<carried_values> copy_of(const carried_values& values);

  double m_local_x = 0.0;
  double m_csia = 0.0;
  double m_csib = 0.0;
  double m_csi = 0.0;
  double m_dy = 0.0;
  double m_moment = 0.0;
  double m_axial_load = 0.0;
  double m_shear = 0.0;
  double m_fv = 0.0;
  double m_column_stability_factor = 0.0;
  std::unique_ptr<carried_values> m_carried;
};

#undef STRUCTURE_CARRIED

}  // namespace structure

#endif
