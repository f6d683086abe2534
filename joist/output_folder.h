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

// Removes the failure log of an earlier analysis, when there is one, so
// that the next analysis writes it anew. One that cannot be removed raises
// std::runtime_error naming the file and the reason:
//   Could not replace the failure log "<path>": it is a folder
//   Could not replace the failure log "<path>": <the system's text>
void remove_failure_log();

// Creates the folder when it is missing, before an analysis writes its
// outputs; a folder that cannot be made is left to the writers, which skip
// their files silently.
void make_output_folder() noexcept;

}  // namespace brindlast

#endif
