#ifndef TESTS_PROGRAM_PROGRAM_COPY_H
#define TESTS_PROGRAM_PROGRAM_COPY_H

// The built program in a folder of one test's own, beside the build's test
// folder (a hard link where the file system allows it, else a copy), so
// that the settings file beside it is the test's own; the folder goes with
// the object. Its data folder is "data" inside it, as the tests point
// XDG_DATA_HOME there.

#include <filesystem>
#include <string>
#include <system_error>

#include "common/temp_folder.h"

namespace test_program {

class program_copy {
 public:
  explicit program_copy(const std::string& prefix) : m_folder(prefix, std::filesystem::current_path()) {
    std::error_code linked;
    std::filesystem::create_hard_link(BRINDLAST_PROGRAM, program(), linked);
    if (linked) std::filesystem::copy_file(BRINDLAST_PROGRAM, program());
  }

  const std::filesystem::path& folder() const { return m_folder.dir(); }
  std::filesystem::path program() const { return folder() / "BrindlastSelector"; }
  std::filesystem::path data() const { return folder() / "data"; }
  // A file the program writes into its output folder.
  std::filesystem::path output(const std::string& name) const { return data() / "BrindlastSelector" / name; }
  std::filesystem::path failure_log() const { return output("BrindlastSelector.failure.log"); }

 private:
  test_support::temp_folder m_folder;
};

}  // namespace test_program

#endif
