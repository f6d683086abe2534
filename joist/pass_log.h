#ifndef JOIST_PASS_LOG_H
#define JOIST_PASS_LOG_H

// The file the solver writes its log to while one pass is solved. The
// solver flushes after nearly every line; here a flush does not reach the
// file, the text goes out when the buffer fills and when the stream is
// destroyed. An exception that ends the analysis destroys the stream on its
// way out, so every line written before it is in the file.

#include <fstream>
#include <string>

namespace brindlast {

class pass_log : public std::ostream {
 public:
  // Opens the file for writing, truncated. A file that cannot be opened
  // leaves the stream failed: whatever is written to it is dropped.
  explicit pass_log(const std::string& path);
  ~pass_log() override;
  pass_log(const pass_log&) = delete;
  pass_log& operator=(const pass_log&) = delete;

 private:
  class buffer : public std::filebuf {
   protected:
    int sync() override { return 0; }
  };

  buffer m_buffer;
};

}  // namespace brindlast

#endif
