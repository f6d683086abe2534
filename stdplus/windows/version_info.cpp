#include "stdplus/windows/version_info.h"

#include <elf.h>

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <limits>
#include <optional>
#include <stdexcept>

#include "stdplus/stringfmt.h"
#include "stdplus/windows/check_win32_call.h"
#include "stdplus/windows/version_block.h"
#include "vcl/native_path.h"

namespace stdplus::windows {
namespace {

// Error texts of the two checked queries name these fixed locations.
constexpr const char* check_source = "stdplus/windows/version_info.cpp";
constexpr long has_value_check_line = 112;
constexpr long prerelease_check_line = 127;

// The system's code for a value that the block does not hold.
constexpr int value_not_found = ENODATA;

// ---- Reading the version section of an ELF file ----------------------------
// Every offset and size read from the file is checked against the file's size;
// a file that is not ELF, is truncated or malformed has no version section.

class file_reader {
 public:
  explicit file_reader(const std::string& path)
      : m_in(native_path(path), std::ios::binary) {
    if (m_in) {
      m_in.seekg(0, std::ios::end);
      const std::streamoff end = m_in.tellg();
      m_size = end > 0 ? static_cast<std::uint64_t>(end) : 0;
    }
  }
  bool is_open() const { return static_cast<bool>(m_in); }
  std::uint64_t size() const { return m_size; }
  bool holds(std::uint64_t offset, std::uint64_t length) const {
    return offset <= m_size && length <= m_size - offset;
  }
  bool read(std::uint64_t offset, void* into, std::uint64_t length) {
    if (!holds(offset, length)) return false;
    m_in.clear();
    m_in.seekg(static_cast<std::streamoff>(offset));
    m_in.read(static_cast<char*>(into), static_cast<std::streamsize>(length));
    return static_cast<bool>(m_in);
  }

 private:
  std::ifstream m_in;
  std::uint64_t m_size = 0;
};

template <typename Ehdr, typename Shdr>
std::optional<std::vector<char>> find_section(file_reader& file, const char* wanted) {
  Ehdr header{};
  if (!file.read(0, &header, sizeof header)) return std::nullopt;
  if (header.e_shoff == 0 || header.e_shentsize < sizeof(Shdr)) return std::nullopt;

  auto section_header = [&](std::uint64_t index, Shdr& into) {
    return file.read(header.e_shoff + index * header.e_shentsize, &into, sizeof into);
  };
  if (!file.holds(header.e_shoff, 0)) return std::nullopt;
  std::uint64_t count = header.e_shnum;
  std::uint64_t names_index = header.e_shstrndx;
  if (count == 0 || names_index == SHN_XINDEX) {
    // Many sections: the real numbers stand in the first section header.
    Shdr first{};
    if (!section_header(0, first)) return std::nullopt;
    if (count == 0) count = first.sh_size;
    if (names_index == SHN_XINDEX) names_index = first.sh_link;
  }
  if (count > (file.size() - header.e_shoff) / header.e_shentsize) return std::nullopt;
  if (names_index >= count) return std::nullopt;

  Shdr names_header{};
  if (!section_header(names_index, names_header) || names_header.sh_type == SHT_NOBITS ||
      !file.holds(names_header.sh_offset, names_header.sh_size))
    return std::nullopt;
  std::vector<char> names(static_cast<std::size_t>(names_header.sh_size));
  if (!file.read(names_header.sh_offset, names.data(), names.size())) return std::nullopt;

  const std::size_t wanted_size = std::strlen(wanted) + 1;
  for (std::uint64_t i = 0; i < count; ++i) {
    Shdr section{};
    if (!section_header(i, section)) return std::nullopt;
    const std::uint64_t name = section.sh_name;
    if (name >= names.size() || names.size() - name < wanted_size ||
        std::memcmp(names.data() + name, wanted, wanted_size) != 0)
      continue;
    if (section.sh_type == SHT_NOBITS || !file.holds(section.sh_offset, section.sh_size))
      return std::nullopt;
    std::vector<char> content(static_cast<std::size_t>(section.sh_size));
    if (!file.read(section.sh_offset, content.data(), content.size())) return std::nullopt;
    return content;
  }
  return std::nullopt;
}

// The file's version block: its version section when that starts with the
// block's magic and holds a whole header.
std::optional<std::vector<char>> read_version_block(const std::string& path) {
  file_reader file(path);
  if (!file.is_open()) return std::nullopt;
  unsigned char ident[EI_NIDENT] = {};
  if (!file.read(0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
    return std::nullopt;
  // Only files in this machine's byte order are read.
  const unsigned char own_order = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
  if (ident[EI_DATA] != own_order) return std::nullopt;
  std::optional<std::vector<char>> block;
  if (ident[EI_CLASS] == ELFCLASS64)
    block = find_section<Elf64_Ehdr, Elf64_Shdr>(file, version_block::section_name);
  else if (ident[EI_CLASS] == ELFCLASS32)
    block = find_section<Elf32_Ehdr, Elf32_Shdr>(file, version_block::section_name);
  if (!block || block->size() < sizeof(version_block::header) ||
      block->size() > std::numeric_limits<std::uint32_t>::max() ||
      std::memcmp(block->data(), version_block::magic, sizeof version_block::magic) != 0)
    return std::nullopt;
  return block;
}

// ---- The system's queries, over that block ---------------------------------

std::uint32_t get_file_version_info_size(const std::string& path) {
  const std::optional<std::vector<char>> block = read_version_block(path);
  if (!block) {
    errno = ENOENT;
    return 0;
  }
  return static_cast<std::uint32_t>(block->size());
}

bool get_file_version_info(const std::string& path, std::vector<char>& into) {
  std::optional<std::vector<char>> block = read_version_block(path);
  if (!block || block->size() > into.size()) {
    errno = EIO;
    return false;
  }
  std::memcpy(into.data(), block->data(), block->size());
  return true;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether text starts with prefix, without regard to case; on success the
// prefix is cut off.
bool take_prefix(std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (upper(text[i]) != upper(prefix[i])) return false;
  text.erase(0, prefix.size());
  return true;
}

bool same_text(const char* a, const std::string& b) {
  std::string rest = b;
  return std::strlen(a) == b.size() && take_prefix(rest, a);
}

// Looks the path up in the block: "\" gives the fixed file information,
// StringFileInfo\<translation>\<name> a text value with its length in
// characters including the terminating NUL. A failure sets errno:
// value_not_found for a value the block lacks, EBADMSG for a malformed
// string table, 0 for a block without fixed file information.
bool ver_query_value(const std::vector<char>& block, const std::string& query, const void** buffer,
                     std::uint32_t* length) {
  *buffer = nullptr;
  *length = 0;
  version_block::header head{};
  std::memcpy(&head, block.data(), sizeof head);
  if (query == "\\") {
    if (head.fixed.signature != version_block::fixed_info_signature) {
      errno = 0;
      return false;
    }
    *buffer = block.data() + offsetof(version_block::header, fixed);
    *length = sizeof(version_block::fixed_file_info);
    return true;
  }
  std::string path = query;
  take_prefix(path, "\\");
  const std::string translation = stringfmt() << std::hex << std::setw(8) << std::setfill('0')
                                              << head.translation;
  if (!take_prefix(path, "StringFileInfo\\") || !take_prefix(path, translation) ||
      !take_prefix(path, "\\")) {
    errno = value_not_found;
    return false;
  }
  const char* p = block.data() + sizeof head;
  const char* const end = block.data() + block.size();
  // Each entry: name NUL value NUL; an empty name ends the table.
  while (p < end && *p != '\0') {
    const char* name = p;
    const char* name_end = static_cast<const char*>(std::memchr(name, '\0', end - name));
    if (name_end == nullptr || name_end + 1 >= end) break;
    const char* value = name_end + 1;
    const char* value_end = static_cast<const char*>(std::memchr(value, '\0', end - value));
    if (value_end == nullptr) break;
    if (same_text(name, path)) {
      *buffer = value;
      *length = static_cast<std::uint32_t>(value_end - value + 1);
      return true;
    }
    p = value_end + 1;
  }
  errno = (p < end && *p == '\0') ? value_not_found : EBADMSG;
  return false;
}

std::string value_path(const std::string& name, std::uint32_t translation) {
  return stringfmt() << "StringFileInfo\\" << std::hex << std::setw(8) << std::setfill('0')
                     << translation << "\\" << name;
}

}  // namespace

version_info::version_info(const std::string& file_name) : m_file_name(file_name) {
  const std::uint32_t size = get_file_version_info_size(file_name);
  if (size == 0) throw std::runtime_error("GetFileVersionInfoSize failed");
  m_info.resize(size);
  if (!get_file_version_info(file_name, m_info)) throw std::runtime_error("GetFileVersionInfo failed");
}

std::string version_info::value(const std::string& name, const std::string& default_value,
                                std::uint32_t translation) const {
  const std::string path = value_path(name, translation);
  const void* buffer = nullptr;
  std::uint32_t length = 0;
  if (ver_query_value(m_info, path, &buffer, &length)) return static_cast<const char*>(buffer);
  const int error = last_system_error();
  if (error == 0 || error == value_not_found) return default_value;
  throw std::runtime_error("Could not get version value " + path);
}

bool version_info::has_value(const std::string& name, std::uint32_t translation) const {
  const std::string path = value_path(name, translation);
  const char* buffer = nullptr;
  std::uint32_t length = 0;
  const bool found =
      ver_query_value(m_info, path, reinterpret_cast<const void**>(&buffer), &length);
  // A value the block does not hold is simply absent; other failures are
  // errors.
  if (!found && last_system_error() == value_not_found) return false;
  check_win32_call(found,
                   "VerQueryValueA ( &*m_info.begin() , const_cast< char* >( "
                   "full_value_name.str().c_str() ) , reinterpret_cast< void** >( &buffer ) , &len )",
                   check_source, has_value_check_line);
  if (!found) return false;
  // A value that is there but empty counts as absent.
  return !(length != 0 && buffer[0] == '\0');
}

bool version_info::is_prerelease() const {
  const void* ffi = nullptr;
  std::uint32_t length = 0;
  const bool found = ver_query_value(m_info, "\\", &ffi, &length);
  check_win32_call(found,
                   "VerQueryValueA ( &*m_info.begin() , const_cast< char* >( \"\\\\\" ) , "
                   "reinterpret_cast< void** >( &ffi ) , &len )",
                   check_source, prerelease_check_line);
  if (!found || ffi == nullptr) throw std::runtime_error("Couldn't find Version value \"\\\"");
  version_block::fixed_file_info fixed{};
  std::memcpy(&fixed, ffi, sizeof fixed);
  // The flags mask is not consulted.
  return (fixed.file_flags & version_block::file_flag_prerelease) != 0;
}

}  // namespace stdplus::windows
