#include "joist/output_folder.h"

#include <cerrno>
#include <exception>
#include <stdexcept>

#include <unistd.h>

#include "stdplus/files.h"
#include "stdplus/windows/special_folder.h"
#include "vcl/native_path.h"

namespace brindlast {

std::string output_folder() {
  return stdplus::windows::special_folder_path(CSIDL_LOCAL_APPDATA) + "BrindlastSelector/";
}

std::string cll_snapshot_path() { return output_folder() + "cll.out.xml"; }

std::string failure_log_path() { return output_folder() + "BrindlastSelector.failure.log"; }

void remove_failure_log() {
  const std::string path = failure_log_path();
  // The path is a name, never a pattern: it is removed as it stands.
  if (::unlink(native_path(path).c_str()) == 0 || errno == ENOENT) return;
  const int error = errno;
  const std::string why = error == EISDIR ? "it is a folder" : stdplus::system_error_text(error);
  throw std::runtime_error("Could not replace the failure log \"" + path + "\": " + why);
}

void make_output_folder() noexcept {
  try {
    stdplus::create_directory(output_folder(), false);
  } catch (const std::exception&) {
    // Without the folder the output files are not written; nothing else
    // depends on them.
  }
}

}  // namespace brindlast
