#ifndef TESTS_COMMON_VERSION_ELF_H
#define TESTS_COMMON_VERSION_ELF_H

// Hand-made executables for the version information: a version block and a
// minimal ELF file that carries it in a named section.

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "stdplus/windows/version_block.h"

namespace test_support {

inline constexpr std::uint32_t us_english = 0x040904E4;

// A version block: the given fixed information and string table (pairs
// "name\0value\0" ..., the table's ending NUL added here).
inline std::string make_version_block(std::uint32_t flags, std::uint32_t mask, const std::string& strings,
                                      bool with_fixed_info = true) {
  namespace vb = stdplus::windows::version_block;
  vb::header head = vb::make_header(0x00010002, 0x00030004, flags, us_english);
  head.fixed.file_flags_mask = mask;
  if (!with_fixed_info) head.fixed.signature = 0;
  std::string block(sizeof head, '\0');
  std::memcpy(block.data(), &head, sizeof head);
  return block + strings + std::string(1, '\0');
}

// A minimal 64-bit ELF file: header, one section with the content, the
// section names, and the section header table (null, names, section).
inline std::string make_elf(const std::string& section_name, const std::string& content) {
  const std::string names = std::string(1, '\0') + ".shstrtab" + '\0' + section_name + '\0';
  const std::uint64_t content_offset = sizeof(Elf64_Ehdr);
  const std::uint64_t names_offset = content_offset + content.size();
  std::uint64_t headers_offset = names_offset + names.size();
  headers_offset = (headers_offset + 7) / 8 * 8;

  Elf64_Ehdr eh{};
  std::memcpy(eh.e_ident, ELFMAG, SELFMAG);
  eh.e_ident[EI_CLASS] = ELFCLASS64;
  eh.e_ident[EI_DATA] = ELFDATA2LSB;
  eh.e_ident[EI_VERSION] = EV_CURRENT;
  eh.e_type = ET_EXEC;
  eh.e_machine = EM_X86_64;
  eh.e_version = EV_CURRENT;
  eh.e_ehsize = sizeof(Elf64_Ehdr);
  eh.e_shoff = headers_offset;
  eh.e_shentsize = sizeof(Elf64_Shdr);
  eh.e_shnum = 3;
  eh.e_shstrndx = 1;

  Elf64_Shdr sh[3]{};
  sh[1].sh_name = 1;
  sh[1].sh_type = SHT_STRTAB;
  sh[1].sh_offset = names_offset;
  sh[1].sh_size = names.size();
  sh[2].sh_name = 1 + 10;
  sh[2].sh_type = SHT_PROGBITS;
  sh[2].sh_flags = SHF_ALLOC;
  sh[2].sh_offset = content_offset;
  sh[2].sh_size = content.size();

  std::string file(sizeof eh, '\0');
  std::memcpy(file.data(), &eh, sizeof eh);
  file += content + names;
  file.resize(headers_offset, '\0');
  file.append(reinterpret_cast<const char*>(sh), sizeof sh);
  return file;
}

// An executable whose version section holds the string table given.
inline std::string make_versioned_elf(const std::string& strings) {
  return make_elf(stdplus::windows::version_block::section_name, make_version_block(0, 0x3f, strings));
}

}  // namespace test_support

#endif
