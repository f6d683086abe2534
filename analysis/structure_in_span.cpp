#include "analysis/structure_in_span.h"

#include <cmath>

namespace structure {

in_span::in_span(const in_span& other)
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
      m_carried(other.m_carried ? std::make_unique<carried_values>(*other.m_carried) : nullptr) {}

in_span& in_span::operator=(const in_span& other) {
  if (this != &other) {
    in_span copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void in_span::set_carried(std::size_t slot, double value) {
  if (!m_carried) {
    // A positive zero is what a point without the block reads; anything
    // else, a negative zero included, needs the block.
    if (value == 0.0 && !std::signbit(value)) return;
    m_carried = std::make_unique<carried_values>();
    m_carried->fill(0.0);
  }
  (*m_carried)[slot] = value;
}

}  // namespace structure
