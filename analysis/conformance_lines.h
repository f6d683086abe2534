#ifndef ANALYSIS_CONFORMANCE_LINES_H
#define ANALYSIS_CONFORMANCE_LINES_H

// The checks' statements that the product application conforms, or does
// not conform, to a rule (messages of the conformance kind), and the pairing
// of each statement with its denial: a report of a joist that fails
// anywhere states no conformance.

#include <string_view>

namespace structure::conformance_lines {

inline constexpr const char* tpi_2014_conforms =
    "- Product application conforms to ANSI/TPI 1-2014 (Truss Plate Institute)";
inline constexpr const char* tpi_2014_does_not_conform =
    "- Product application does not conform to ANSI/TPI 1-2014 (Truss Plate Institute)";
inline constexpr const char* tpi_2002_conforms =
    "- Product application conforms to ANSI/TPI 1-2002 (Truss Plate Institute)";
inline constexpr const char* tpi_2002_does_not_conform =
    "- Product application does not conform to ANSI/TPI 1-2002 (Truss Plate Institute)";

// The line that denies a check's statement that the product application
// conforms (the NDS, IBC and both truss-plate statements); null for any
// other text.
const char* denial_of(std::string_view text) noexcept;

}  // namespace structure::conformance_lines

#endif
