#ifndef JOIST_PASS_LOG_H
#define JOIST_PASS_LOG_H

// The file the solver writes its log to while one pass is solved; the file
// holds that pass's log alone once the stream is gone.
//
// The solver flushes after nearly every line. Here a flush does not reach
// the file: the text goes out when the buffer fills and when the stream is
// destroyed. An exception that ends the analysis destroys the stream on its
// way out, so every line written before it is in the file. The file is
// written over from its start and cut to the text's length when the stream
// goes (stdplus::output_mode::rewrite), never waited on and only written
// when it is a regular file; one that cannot be opened leaves the stream
// failed, and whatever is written to it is dropped.

#include <string>

#include "stdplus/output_file.h"

namespace brindlast {

class pass_log : public stdplus::output_file {
 public:
  explicit pass_log(const std::string& path) : output_file(path, stdplus::output_mode::rewrite) {}
};

}  // namespace brindlast

#endif
