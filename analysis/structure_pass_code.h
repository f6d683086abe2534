#ifndef ANALYSIS_STRUCTURE_PASS_CODE_H
#define ANALYSIS_STRUCTURE_PASS_CODE_H

// The pass code: a bit set naming the loads of a load pass (and, in further
// bits, the checks and notes it gets). The shared predicates below decide
// which checks and notes a pass gets.

#include <cstdint>

namespace structure {

using pass_code_type = std::int32_t;

inline constexpr pass_code_type pass_dead = 0x01;        // dead loads act
inline constexpr pass_code_type pass_live = 0x02;        // live loads act
inline constexpr pass_code_type pass_temporary = 0x08;   // loads with Cd other than 1 act
inline constexpr pass_code_type pass_cd_applied = 0x10;  // those loads are divided by Cd

constexpr bool pass_matches(pass_code_type code, pass_code_type mask, pass_code_type value) noexcept {
  return (code & mask) == value;
}
// Dead and live, no Cd.
constexpr bool is_dl_pass(pass_code_type code) noexcept { return pass_matches(code, 0x13, 0x03); }
// Dead, live and temporary, no Cd.
constexpr bool is_dlt_pass(pass_code_type code) noexcept { return pass_matches(code, 0x1B, 0x0B); }
constexpr bool is_dl_or_dlt_pass(pass_code_type code) noexcept {
  return is_dl_pass(code) || is_dlt_pass(code);
}
constexpr bool has_cd(pass_code_type code) noexcept { return (code & pass_cd_applied) != 0; }
constexpr bool has_t_without_cd(pass_code_type code) noexcept {
  return (code & pass_temporary) != 0 && (code & pass_cd_applied) == 0;
}
constexpr bool has_no_t(pass_code_type code) noexcept { return (code & pass_temporary) == 0; }
// Every pass except one with temporary loads and without Cd.
constexpr bool is_strength_pass(pass_code_type code) noexcept {
  return has_cd(code) || has_no_t(code);
}
// Every pass except one with temporary loads and Cd.
constexpr bool is_unfactored_pass(pass_code_type code) noexcept {
  return has_t_without_cd(code) || has_no_t(code);
}

}  // namespace structure

#endif
