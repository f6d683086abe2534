#ifndef JOIST_OUTPUT_FOLDER_H
#define JOIST_OUTPUT_FOLDER_H

// The folder of the analysis outputs: the local application-data folder
// (read from the environment at every call) followed by
// "BrindlastSelector/". Every output file but the pass log goes there.

#include <string>

namespace brindlast {

// The folder's path, ending in a separator. Raises what
// stdplus::windows::special_folder_path raises when no data folder is known.
std::string output_folder();

// The snapshot of the concentrated-live-load scan: output_folder()
// followed by "cll.out.xml".
std::string cll_snapshot_path();

// The failure log of the last analysis: output_folder() followed by
// "BrindlastSelector.failure.log".
std::string failure_log_path();

// Removes the failure log of an earlier run when it is a regular file, so
// that a run that ends before its analysis leaves none to be read as its
// own. Anything else at its name (a folder, a FIFO) is left for the write
// of the log to name. A log that cannot be removed (a folder the user
// cannot write) stays, and is reported as an output failure, so that a
// batch run says that what its name holds is no verdict:
//   Could not remove file "<log>": Permission denied
void remove_failure_log() noexcept;

// Creates the folder when it is missing, before an analysis writes its
// outputs; a folder that cannot be made is left to the writers, which name
// the files they cannot write.
void make_output_folder() noexcept;

}  // namespace brindlast

#endif
