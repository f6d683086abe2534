#ifndef JOIST_PASS_LOG_H
#define JOIST_PASS_LOG_H

// The file the solver writes its log to while one pass is solved; the file
// holds that pass's log alone once the stream is gone.
//
// The log goes into a new file as it is written (the solver's flushes
// write nothing) and is put in place whole when the stream is destroyed
// (stdplus/output_file.h). An exception that ends the analysis destroys
// the stream on its way out, and the log is put in place all the same:
// every line written before it is in the file. A log that cannot be written
// is named, and no earlier run's log is left in its place; the analysis
// goes on.

#include <string>

#include "stdplus/output_file.h"

namespace brindlast {

class pass_log : public stdplus::output_file {
 public:
  explicit pass_log(const std::string& path) : output_file(path, on_error::write) {}
};

}  // namespace brindlast

#endif
