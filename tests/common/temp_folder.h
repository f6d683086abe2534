#ifndef TESTS_COMMON_TEMP_FOLDER_H
#define TESTS_COMMON_TEMP_FOLDER_H

// A fresh folder for one test, under the system's temporary folder or the
// given parent, removed with everything in it when the object goes (write
// permission is given back first, for tests that take it away).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test_support {

class temp_folder {
 public:
  explicit temp_folder(const std::string& prefix,
                       const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
    std::string pattern = (parent / (prefix + "_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
    m_dir = pattern;
  }
  ~temp_folder() {
    std::error_code ec;
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_dir, ec);
  }
  temp_folder(const temp_folder&) = delete;
  temp_folder& operator=(const temp_folder&) = delete;

  const std::filesystem::path& dir() const { return m_dir; }

  // The path of name inside the folder; the folder itself for an empty name.
  std::string path(const std::string& name = "") const {
    return name.empty() ? m_dir.string() : (m_dir / name).string();
  }

  // Writes the bytes to name inside the folder and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const {
    const std::string file = path(name);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  static std::string read_file(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path m_dir;
};

}  // namespace test_support

#endif
