#ifndef TESTS_COMMON_PRIVATE_HOME_H
#define TESTS_COMMON_PRIVATE_HOME_H

// Points HOME and the XDG data, configuration, cache, state and runtime
// folders at a fresh temporary folder for the whole test program, so that no
// test (nor the toolkit under it, nor a program a test starts) reads or
// writes the user's own settings, logs and dialog state, and the toolkit
// makes no runtime folder of its own in the temporary directory. The folder
// goes with the object; tests that need a home of their own still set it
// for their scope. The benchmark programs and the fuzz targets use it too.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/common/temp_folder.h"

namespace test_support {

class private_home {
 public:
  private_home() : m_folder("brindlast_home") {
    ::setenv("HOME", m_folder.path().c_str(), 1);
    point("XDG_DATA_HOME", ".local/share");
    point("XDG_CONFIG_HOME", ".config");
    point("XDG_CACHE_HOME", ".cache");
    point("XDG_STATE_HOME", ".local/state");
    // The toolkit accepts a runtime folder only when no one else may enter it.
    point("XDG_RUNTIME_DIR", "runtime");
    std::filesystem::permissions(m_folder.path("runtime"), std::filesystem::perms::owner_all);
  }

 private:
  // The variable names the folder at the place it has in a home, made.
  void point(const char* name, const char* folder) const {
    const std::string path = m_folder.path(folder);
    std::filesystem::create_directories(path);
    ::setenv(name, path.c_str(), 1);
  }

  temp_folder m_folder;
};

}  // namespace test_support

#endif
