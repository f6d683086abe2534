#include "joist/output_folder.h"

#include <cerrno>
#include <exception>

#include <sys/stat.h>
#include <unistd.h>

#include "stdplus/files.h"
#include "stdplus/output_failures.h"
#include "stdplus/windows/special_folder.h"
#include "vcl/native_path.h"

namespace brindlast {

std::string output_folder() {
  return stdplus::windows::special_folder_path(CSIDL_LOCAL_APPDATA) + "BrindlastSelector/";
}

std::string cll_snapshot_path() { return output_folder() + "cll.out.xml"; }

std::string failure_log_path() { return output_folder() + "BrindlastSelector.failure.log"; }

void remove_failure_log() noexcept {
  try {
    // The path is a name, never a pattern: it is removed as it stands. A
    // folder, a FIFO or a device there is left for the next write to name.
    const std::string path = failure_log_path();
    const std::string native = native_path(path);
    struct stat info {};
    if (::stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    if (::unlink(native.c_str()) == 0 || errno == ENOENT) return;
    // The log stays, and would be read as this run's.
    stdplus::report_output_failure(path,
                                   "Could not remove file \"" + path + "\": " + stdplus::system_error_text(errno));
  } catch (const std::exception&) {
    // No data folder: no log of an earlier run either.
  }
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
