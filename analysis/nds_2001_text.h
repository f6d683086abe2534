#ifndef ANALYSIS_NDS_2001_TEXT_H
#define ANALYSIS_NDS_2001_TEXT_H

// Failure texts, messages and log lines of the NDS wood member check, and
// the whole-number field that its texts use.

#include <cstdint>
#include <string>
#include <string_view>

namespace structure::nds_text {

// Errors.
inline constexpr const char* rectangles_only =
    "NDS 2015 post-processor only supports rectangular cross-sections";
inline constexpr const char* wood_only = "NDS 2015 post-processor only supports wooden materials";

// Member factors and stability.
inline constexpr const char* beam_slenderness =
    "The beam slenderness ratio for bending members, Rb=%1.0d, exceeds 50, see NDS 2015 paragraph "
    "3.3.3.7";
inline constexpr const char* column_slenderness_75 =
    "The column slenderness ratio for bending members, Re=%1.0d, exceeds 75, see NDS 2015 "
    "paragraph "
    "3.7.1.4";
inline constexpr const char* column_slenderness_50 =
    "The column slenderness ratio for bending members, Re=%1.0d, exceeds 50, see NDS 2015 "
    "paragraph "
    "3.7.1.4. The ratio does not exceed the maximum of 75 for construction purposes.";

// Point checks.
inline constexpr const char* tension = "ft/Ft=%0.2f exceeds 1.0, see NDS 2015 paragraph 3.8.1";
inline constexpr const char* compression = "fc/Fc=%0.2f exceeds 1.0, see NDS 2015 paragraph 3.6.3";
inline constexpr const char* euler_buckling =
    "NDS 2015, 3.7.1: Axial load exceeds Euler's buckling threshold: %1.0d vs %1.0d";
inline constexpr const char* stiff_axis_buckling =
    "NDS 2015, 3.7.1: Axial load exceeds Euler's buckling threshold for stiff-axis buckling: %1.0d "
    "vs %1.0d";
inline constexpr const char* equation_3_9_1 =
    "( ( ft/Ft + fb/Fb )==%0.2f ) > 1.0, see NDS 2015 section 3.9.1, equation (3.9-1)";
inline constexpr const char* equation_3_9_2 =
    "( (|ft|-|fb|)/Fb** )==%0.2f ) > 1.0, see NDS 2015 section 3.9.1, equation (3.9-2)";
inline constexpr const char* fb1_exceeds_FbE =
    "(fb1=%1.0d) > (FbE=%1.0d), see NDS 2015 Section 3.9.2 - Bending and Axial Compression";
inline constexpr const char* fc_exceeds_FcE1 =
    "(fc=%1.0d) > (FcE1=%1.0d), see NDS 2015 Section 3.9.2 - Bending and Axial Compression";
inline constexpr const char* equation_3_9_3 =
    "(NDS 2015 Eq.(3.9-3)=%0.2f)>1.0, see Sec.3.9.2-Bending and Axial Compression";
inline constexpr const char* equation_3_9_3_note =
    "Note:(fc=%0.2f)(Fc_prime=%0.2f)(fb1=%0.2f)(Fb1_prime=%0.2f)(FcE1=%0.2f)";
inline constexpr const char* shear = "fv exceeds Fv : %0.2f > %0.2f";

// Supports.
inline constexpr const char* exterior_bearing =
    "NDS 2015, 3.10: Bearing Length at exterior node %d less than minimum required by NDS "
    "(%0.2f\")";
inline constexpr const char* interior_bearing =
    "NDS 2015, 3.10: Bearing Length at interior node %d less than minimum required by NDS "
    "(%0.2f\") %s";
inline constexpr const char* uplift = "NDS 2015, 3.10: - WARNING: Uplift At Node %d [%0.2f\"]";

// Notes and conformance lines.
inline constexpr const char* no_repetitive_factor =
    "- Repetitive member factor has not been considered.";
inline constexpr const char* repetitive_factor_Fb =
    "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fb): %0.2f";
inline constexpr const char* repetitive_factor_Ft =
    "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Ft): %0.2f";
inline constexpr const char* repetitive_factor_Fc =
    "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fc): %0.2f";
inline constexpr const char* conforms_nds = "- Product application conforms to NDS 2015";
inline constexpr const char* conforms_ibc =
    "- Product application conforms to IBC 2012 for residential construction";
inline constexpr const char* not_conforms_nds =
    "- Product application does not conform to NDS 2015";
inline constexpr const char* not_conforms_ibc =
    "- Product application does not conform to IBC 2012";

// Log lines.
inline constexpr const char* log_start = "Performing NDIS Post-Processing";
inline constexpr const char* log_end = "Finished Performing NDIS Post-Processing";

// Fills the directives of one of the texts above, in order, with the
// values given, as the Boost formatter does in the classic locale:
// "%0.2f" shows a value in fixed notation with the directive's precision
// (6 without one), "%d" an index, "%s" a text; a width pads on the left
// (with zeros after the sign for the flag "0", on the right for "-").
// A floating value in a "%d" field ("%1.0d") shows as the nearest whole
// number, where the Boost formatter would write it in exponent form with
// one digit ("5e+01" for 51.2). The texts are built without streams and
// without the C library's number formatting, so they are the same under
// every locale; a failing pass formats one text per failing point.
struct directive {
  char conversion = 0;  // 'f', 'd' or 's'; 0 at the end of the text
  int precision = -1;   // digits after the point; -1 when not given
  int width = 0;
  bool left = false;          // flag '-'
  bool zero_padded = false;   // flag '0'
};

void append_value(std::string& out, const directive& d, long double value);
void append_value(std::string& out, const directive& d, std::uint32_t value);
void append_value(std::string& out, const directive& d, const std::string& value);
inline void append_value(std::string& out, const directive& d, double value) {
  append_value(out, d, static_cast<long double>(value));
}

// Copies the text up to the next directive into out, takes the directive
// off the pattern and returns it (conversion 0 at the end of the text).
directive copy_to_next_directive(std::string_view& pattern, std::string& out);

template <class... Values>
std::string fill(std::string_view pattern, const Values&... values) {
  std::string out;
  out.reserve(pattern.size() + 16 * sizeof...(values));
  ((append_value(out, copy_to_next_directive(pattern, out), values)), ...);
  copy_to_next_directive(pattern, out);
  return out;
}

}  // namespace structure::nds_text

#endif
