#ifndef STDPLUS_WINDOWS_VERSION_INFO_H
#define STDPLUS_WINDOWS_VERSION_INFO_H

// The version information of an executable file: named text values under a
// translation (language and code page) and the fixed file information with
// its pre-release flag. Values are addressed by the path
//   StringFileInfo\<translation as eight lower-case hex digits>\<name>
// e.g. StringFileInfo\040904e4\FileVersion.

#include <cstdint>
#include <string>
#include <vector>

namespace stdplus::windows {

class version_info {
 public:
  // Reads the file's version block. Raises std::runtime_error
  // "GetFileVersionInfoSize failed" when the file has none (or cannot be
  // read), "GetFileVersionInfo failed" when reading the block fails.
  explicit version_info(const std::string& file_name);

  // The named value, or default_value when the block does not hold it.
  std::string value(const std::string& name, const std::string& default_value,
                    std::uint32_t translation) const;
  // Whether the block holds the value with a non-empty text.
  bool has_value(const std::string& name, std::uint32_t translation) const;
  // Whether the fixed file information carries the pre-release flag.
  bool is_prerelease() const;
  // The same question under the name the user interface asks it by.
  bool fixed_file_info() const { return is_prerelease(); }

  const std::string& file_name() const { return m_file_name; }

 private:
  std::vector<char> m_info;
  std::string m_file_name;
};

}  // namespace stdplus::windows

#endif
