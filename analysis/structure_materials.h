#ifndef ANALYSIS_STRUCTURE_MATERIALS_H
#define ANALYSIS_STRUCTURE_MATERIALS_H

// Materials, kept by the system under their id and named by the members'
// material_id. Plain property holders; stresses and moduli in psi.

#include <string>

#include "analysis/structure_component.h"
#include "analysis/structure_property.h"
#include "stdplus/cloneable.h"

namespace structure {

class basic_material : public component, public stdplus::cloneable<basic_material> {
 public:
  ~basic_material() override = default;

  STRUCTURE_TEXT_PROPERTY(name)
  STRUCTURE_TEXT_PROPERTY(id)
  STRUCTURE_PROPERTY_REF(double, elastic_modulus)
  STRUCTURE_PROPERTY(double, shear_modulus)
  STRUCTURE_PROPERTY_REF(double, allowable_bending_stress)
  STRUCTURE_PROPERTY_REF(double, allowable_tensile_stress)

  // Materials cannot be edited interactively: always throws.
  virtual void edit();

  // Exchanges the stored id with the caller's text (used when the system
  // renames a material).
  void swap_id(std::string& id) noexcept { m_id.swap(id); }

  basic_material* clone() const override = 0;

 protected:
  basic_material() = default;
  basic_material(const basic_material&) = default;
  basic_material& operator=(const basic_material&) = default;

  STDPLUS_VISITABLE()

 private:
  std::string m_name;
  std::string m_id;
  double m_elastic_modulus = 1.0;
  double m_shear_modulus = 1.0;
  double m_allowable_bending_stress = 1.0;
  double m_allowable_tensile_stress = 1.0;
};

class basic_material_wood : public basic_material {
 public:
  STRUCTURE_PROPERTY_REF(double, allowable_compression_parallel_to_grain)
  STRUCTURE_PROPERTY_REF(double, allowable_compression_perpendicular_to_grain)
  STRUCTURE_PROPERTY(double, allowable_shear_parallel_to_grain)
  STRUCTURE_PROPERTY_REF(double, Kbe)
  STRUCTURE_PROPERTY_REF(double, Emin)

 protected:
  basic_material_wood() = default;
  basic_material_wood(const basic_material_wood&) = default;
  basic_material_wood& operator=(const basic_material_wood&) = default;

  STDPLUS_VISITABLE()

 private:
  double m_allowable_compression_parallel_to_grain = 1.0;
  double m_allowable_compression_perpendicular_to_grain = 1.0;
  double m_allowable_shear_parallel_to_grain = 1.0;
  double m_Kbe = 0.439;
  double m_Emin = 0.0;
};

// The wood material of the model files.
class material_wood : public basic_material_wood {
 public:
  material_wood() = default;
  material_wood(const material_wood&) = default;
  material_wood& operator=(const material_wood&) = default;

  material_wood* clone() const override { return new material_wood(*this); }

 protected:
  STDPLUS_VISITABLE()
};

class material_steel : public basic_material {
 public:
  material_steel() = default;
  material_steel(const material_steel&) = default;
  material_steel& operator=(const material_steel&) = default;

  STRUCTURE_PROPERTY(double, Fy)
  STRUCTURE_PROPERTY(double, Fv)

  material_steel* clone() const override { return new material_steel(*this); }

 protected:
  STDPLUS_VISITABLE()

 private:
  double m_Fy = 0.0;
  double m_Fv = 0.0;
};

// Laminated veneer lumber and glued laminated timber: kinds that the XML
// binding names but that this program never creates (no template holds them
// and the element factory has no tag for them). They carry the common
// material properties only.
class material_lvl : public basic_material {
 public:
  material_lvl() = default;
  material_lvl(const material_lvl&) = default;
  material_lvl& operator=(const material_lvl&) = default;

  material_lvl* clone() const override { return new material_lvl(*this); }

 protected:
  STDPLUS_VISITABLE()
};

class material_glulam : public basic_material {
 public:
  material_glulam() = default;
  material_glulam(const material_glulam&) = default;
  material_glulam& operator=(const material_glulam&) = default;

  material_glulam* clone() const override { return new material_glulam(*this); }

 protected:
  STDPLUS_VISITABLE()
};

}  // namespace structure

#endif
