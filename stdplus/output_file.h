#ifndef STDPLUS_OUTPUT_FILE_H
#define STDPLUS_OUTPUT_FILE_H

// Files the program writes and never reads back (logs, dumps). The text
// goes through a buffer into a new file beside the file as it is written,
// and that file takes the file's place whole when the stream is closed
// (file_replacement, file_replace.h): the file is the new text or, when
// that cannot be written, missing, never cut short nor an earlier run's.
// The file at the name is never opened, so nothing waits on a FIFO; a
// folder, a FIFO or a device at the name is left as it is. A failure is
// named and counted (report_output_failure, output_failures.h), never
// raised: the program goes on without the file.

#include <memory>
#include <ostream>
#include <string>

namespace stdplus {

class output_file : public std::ostream {
 public:
  // What an exception that destroys the stream before it is closed does
  // with the text: a document (a dump, the failure log) is left incomplete
  // and dropped, the file staying as it is; a log holds what happened up
  // to the error and is written as on a close.
  enum class on_error { drop, write };

  explicit output_file(std::string path, on_error unwound = on_error::drop);
  // Closes the stream, should that not have been done (see on_error).
  ~output_file() override;
  output_file(const output_file&) = delete;
  output_file& operator=(const output_file&) = delete;

  // Puts the text written in place as the file: true when it was written
  // whole. Otherwise (the text could not be written, or the stream failed,
  // its text then incomplete) the failure is reported ("Could not write
  // file "<path>": <cause>"), nothing is put in place, no earlier file is
  // left at the name, and the answer is false. A later call writes nothing
  // and answers as the first.
  bool close();

 private:
  class buffer;

  std::string m_path;
  std::unique_ptr<buffer> m_buffer;
  on_error m_unwound;
  int m_uncaught_at_start;
  bool m_closed = false;
  bool m_written = false;
};

}  // namespace stdplus

#endif
