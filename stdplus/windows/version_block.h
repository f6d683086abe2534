#ifndef STDPLUS_WINDOWS_VERSION_BLOCK_H
#define STDPLUS_WINDOWS_VERSION_BLOCK_H

// Layout of the version information that every executable of the program
// carries in its ELF section "brindlast_version" (written by the resources
// library, read by version_info):
//
//   header: magic, fixed file information, translation (language << 16 |
//           code page), all 32-bit values in the file's byte order;
//   string table: name NUL value NUL ..., ended by an empty name.

#include <cstddef>
#include <cstdint>

namespace stdplus::windows::version_block {

inline constexpr char section_name[] = "brindlast_version";
inline constexpr char magic[8] = {'B', 'S', 'V', 'E', 'R', 'S', '0', '1'};

// The file flag of a pre-release build.
inline constexpr std::uint32_t file_flag_prerelease = 0x2;
// Every file flag that has a meaning.
inline constexpr std::uint32_t file_flags_mask = 0x3f;
inline constexpr std::uint32_t fixed_info_signature = 0xfeef04bd;
// US English, code page 1252.
inline constexpr std::uint32_t translation_us_english = 0x040904e4;

struct fixed_file_info {
  std::uint32_t signature;
  std::uint32_t struct_version;
  std::uint32_t file_version_ms;  // major << 16 | minor
  std::uint32_t file_version_ls;  // patch << 16 | tweak
  std::uint32_t product_version_ms;
  std::uint32_t product_version_ls;
  std::uint32_t file_flags_mask;
  std::uint32_t file_flags;
  std::uint32_t file_os;
  std::uint32_t file_type;
  std::uint32_t file_subtype;
  std::uint32_t file_date_ms;
  std::uint32_t file_date_ls;
};

struct header {
  char magic[8];
  fixed_file_info fixed;
  std::uint32_t translation;
};

// The header of a block.
constexpr header make_header(std::uint32_t file_version_ms, std::uint32_t file_version_ls,
                             std::uint32_t file_flags, std::uint32_t translation) {
  header head{};
  for (std::size_t i = 0; i < sizeof head.magic; ++i) head.magic[i] = magic[i];
  head.fixed.signature = fixed_info_signature;
  head.fixed.struct_version = 0x00010000;
  head.fixed.file_version_ms = file_version_ms;
  head.fixed.file_version_ls = file_version_ls;
  head.fixed.product_version_ms = file_version_ms;
  head.fixed.product_version_ls = file_version_ls;
  head.fixed.file_flags_mask = file_flags_mask;
  head.fixed.file_flags = file_flags;
  head.fixed.file_type = 1;  // an application
  head.translation = translation;
  return head;
}

// A whole block with a string table of N bytes (its final NUL ends the
// table).
template <std::size_t N>
struct block {
  header head;
  char strings[N];
};

}  // namespace stdplus::windows::version_block

#endif
