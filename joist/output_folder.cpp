#include "joist/output_folder.h"

#include <exception>

#include "stdplus/files.h"
#include "stdplus/windows/special_folder.h"

namespace brindlast {

std::string output_folder() {
  return stdplus::windows::special_folder_path(CSIDL_LOCAL_APPDATA) + "BrindlastSelector/";
}

std::string cll_snapshot_path() { return output_folder() + "cll.out.xml"; }

std::string failure_log_path() { return output_folder() + "BrindlastSelector.failure.log"; }

void make_output_folder() noexcept {
  try {
    stdplus::create_directory(output_folder(), false);
  } catch (const std::exception&) {
    // Without the folder the output files are not written; nothing else
    // depends on them.
  }
}

}  // namespace brindlast
