#ifndef STDPLUS_OUTPUT_FAILURES_H
#define STDPLUS_OUTPUT_FAILURES_H

// Output files (logs, dumps) that could not be written. Each failure is
// named at once, on standard error unless the program chose another place,
// and counted, so that a batch run can end with a status that tells a
// script that an output is missing. A failure that repeats for one file
// with the same message (the pass log of every step of a scan on a full
// disk) is named once, until that file has been written again.

#include <functional>
#include <string>

namespace stdplus {

// Names the failure to write the file at path (message names the file and
// the reason) and counts it.
void report_output_failure(const std::string& path, const std::string& message);

// The file at path was written whole: a later failure of it is named again.
void report_output_written(const std::string& path);

// The failures reported since the program started, repeats included.
unsigned long output_failure_count();

// Where failures are named: the function gets each message, without a line
// end. An empty function names them on standard error, each on a line.
void set_output_failure_reporter(std::function<void(const std::string&)> reporter);

// Installs a reporter for its life and puts the former one back at its end:
// a command that names the failures of its own outputs in its own way (the
// window's Analyze, in one box after the run) takes them over meanwhile. A
// failure named before it is named again under it.
class scoped_output_failure_reporter {
 public:
  explicit scoped_output_failure_reporter(std::function<void(const std::string&)> reporter);
  ~scoped_output_failure_reporter();
  scoped_output_failure_reporter(const scoped_output_failure_reporter&) = delete;
  scoped_output_failure_reporter& operator=(const scoped_output_failure_reporter&) = delete;

 private:
  std::function<void(const std::string&)> m_former;
};

}  // namespace stdplus

#endif
