#ifndef ANALYSIS_STRUCTURE_IN_SPAN_H
#define ANALYSIS_STRUCTURE_IN_SPAN_H

// One result point along a member: its distance from the start node and
// the values the checks compute there. Members hold their points by value.
// The adjustment factors (Fb_..., Fv_..., Fbrg_..., E_...) and fb are only
// carried between documents.

#include "analysis/structure_element.h"
#include "analysis/structure_property.h"

namespace structure {

class in_span : public element {
 public:
  in_span() = default;
  in_span(const in_span&) = default;
  in_span& operator=(const in_span&) = default;

  STRUCTURE_PROPERTY_REF(double, local_x)
  STRUCTURE_PROPERTY_REF(double, csia)
  STRUCTURE_PROPERTY_REF(double, csib)
  STRUCTURE_PROPERTY_REF(double, csi)
  STRUCTURE_PROPERTY_REF(double, dy)
  STRUCTURE_PROPERTY_REF(double, moment)
  STRUCTURE_PROPERTY_REF(double, axial_load)
  STRUCTURE_PROPERTY_REF(double, shear)
  STRUCTURE_PROPERTY_REF(double, fv)
  STRUCTURE_PROPERTY(double, fb)
  STRUCTURE_PROPERTY(double, column_stability_factor)
  STRUCTURE_PROPERTY(double, Fb_CD)
  STRUCTURE_PROPERTY(double, Fb_CM)
  STRUCTURE_PROPERTY(double, Fb_Ct)
  STRUCTURE_PROPERTY(double, Fb_CF)
  STRUCTURE_PROPERTY(double, Fb_Cfu)
  STRUCTURE_PROPERTY(double, Fb_Ci)
  STRUCTURE_PROPERTY(double, Fb_CL)
  STRUCTURE_PROPERTY(double, Fb_CLCL)
  STRUCTURE_PROPERTY(double, Fb_CLCR)
  STRUCTURE_PROPERTY(double, Fb_Cv)
  STRUCTURE_PROPERTY(double, Fb_Cr)
  STRUCTURE_PROPERTY(double, Fv_CD)
  STRUCTURE_PROPERTY(double, Fv_CM)
  STRUCTURE_PROPERTY(double, Fv_Ct)
  STRUCTURE_PROPERTY(double, Fv_Ci)
  STRUCTURE_PROPERTY(double, Fbrg_CM)
  STRUCTURE_PROPERTY(double, Fbrg_Ct)
  STRUCTURE_PROPERTY(double, Fbrg_Ci)
  STRUCTURE_PROPERTY(double, Fbrg_Cb)
  STRUCTURE_PROPERTY(double, E_CM)
  STRUCTURE_PROPERTY(double, E_Ct)
  STRUCTURE_PROPERTY(double, E_Ci)

 protected:
  STDPLUS_VISITABLE()

 private:
  double m_local_x = 0.0;
  double m_csia = 0.0;
  double m_csib = 0.0;
  double m_csi = 0.0;
  double m_dy = 0.0;
  double m_moment = 0.0;
  double m_axial_load = 0.0;
  double m_shear = 0.0;
  double m_fv = 0.0;
  double m_fb = 0.0;
  double m_column_stability_factor = 0.0;
  double m_Fb_CD = 0.0;
  double m_Fb_CM = 0.0;
  double m_Fb_Ct = 0.0;
  double m_Fb_CF = 0.0;
  double m_Fb_Cfu = 0.0;
  double m_Fb_Ci = 0.0;
  double m_Fb_CL = 0.0;
  double m_Fb_CLCL = 0.0;
  double m_Fb_CLCR = 0.0;
  double m_Fb_Cv = 0.0;
  double m_Fb_Cr = 0.0;
  double m_Fv_CD = 0.0;
  double m_Fv_CM = 0.0;
  double m_Fv_Ct = 0.0;
  double m_Fv_Ci = 0.0;
  double m_Fbrg_CM = 0.0;
  double m_Fbrg_Ct = 0.0;
  double m_Fbrg_Ci = 0.0;
  double m_Fbrg_Cb = 0.0;
  double m_E_CM = 0.0;
  double m_E_Ct = 0.0;
  double m_E_Ci = 0.0;
};

}  // namespace structure

#endif
