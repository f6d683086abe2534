/*
 * Pairs each statement that a product application conforms (the NDS, IBC and both truss-plate
 * statements) with the line that denies it.
 */
#include "analysis/conformance_lines.h"

#include "analysis/nds_2001_text.h"

namespace structure::conformance_lines {

const char* denial_of(std::string_view text) noexcept {
  static constexpr const char* pairs[][2] = {
      {nds_text::conforms_nds, nds_text::not_conforms_nds},
      {nds_text::conforms_ibc, nds_text::not_conforms_ibc},
      {tpi_2014_conforms, tpi_2014_does_not_conform},
      {tpi_2002_conforms, tpi_2002_does_not_conform},
  };
  // The texts are compared by content, not by pointer address; text that matches no statement
  // gives null.
  for (const auto& pair : pairs)
    if (text == pair[0]) return pair[1];
  return nullptr;
}

}  // namespace structure::conformance_lines
