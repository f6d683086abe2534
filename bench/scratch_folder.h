#ifndef BENCH_SCRATCH_FOLDER_H
#define BENCH_SCRATCH_FOLDER_H

// A fresh temporary folder for a benchmark program's files, removed with the
// object (a function-local static goes when the program ends), so that runs
// leave nothing behind in the temporary directory.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

class scratch_folder {
 public:
  explicit scratch_folder(const std::string& prefix)
      : m_path((std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string()) {
    if (!::mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
  }
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  ~scratch_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }

  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

#endif
