#include "analysis/structure_in_span.h"

#include <cmath>

namespace structure {

std::unique_ptr<in_span::carried_values> in_span::copy_of(const carried_values& values) {
  return std::make_unique<carried_values>(values);
}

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
