#ifndef STDPLUS_OUTPUT_FILE_H
#define STDPLUS_OUTPUT_FILE_H

// Files the program writes and never reads back (logs, dumps). The text is
// gathered in memory and put in place whole when the stream is closed
// (replace_output_file, file_replace.h): the file is the new text or, when
// that cannot be written, missing, never cut short nor an earlier run's.
// The file at the name is never opened, so nothing waits on a FIFO; a
// folder, a FIFO or a device at the name is left as it is. A failure is
// named and counted (report_output_failure, output_failures.h), never
// raised: the program goes on without the file.

#include <ostream>
#include <sstream>
#include <string>

namespace stdplus {

class output_file : public std::ostream {
 public:
  explicit output_file(std::string path);
  // Closes the stream, should that not have been done.
  ~output_file() override;
  output_file(const output_file&) = delete;
  output_file& operator=(const output_file&) = delete;

  // Writes the text gathered as the file: true when it was written whole;
  // on a failure it is reported ("Could not write file "<path>": <cause>")
  // and false. A later call writes nothing and answers as the first.
  bool close();
  // Closes the stream without writing the file, for a text that an error
  // left incomplete; the file stays as it is.
  void discard();

 private:
  std::string m_path;
  std::stringbuf m_text;
  bool m_closed = false;
  bool m_written = false;
};

}  // namespace stdplus

#endif
