#ifndef JOIST_PASS_LOG_H
#define JOIST_PASS_LOG_H

// The file the solver writes its log to while one pass is solved; the file
// holds that pass's log alone once the stream is gone.
//
// The solver flushes after nearly every line. Here a flush does not reach
// the file: the text goes out when the buffer fills and when the stream is
// destroyed. An exception that ends the analysis destroys the stream on its
// way out, so every line written before it is in the file.
//
// The file is written over from its start and then cut to the text's
// length, rather than truncated when opened: some file systems write a
// file truncated to nothing out to the disk as it is closed, which costs
// milliseconds for every pass.

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace brindlast {

class pass_log : public std::ostream {
 public:
  // Opens (or creates) the file for writing, never waiting on it and only
  // when it is a regular file (stdplus/output_file.h). A file that cannot
  // be opened leaves the stream failed: whatever is written to it is
  // dropped.
  explicit pass_log(const std::string& path);
  // Writes what the buffer holds and cuts the file after it.
  ~pass_log() override;
  pass_log(const pass_log&) = delete;
  pass_log& operator=(const pass_log&) = delete;

 private:
  class buffer : public std::streambuf {
   public:
    explicit buffer(const std::string& path);
    ~buffer() override;
    bool is_open() const { return m_fd >= 0; }

   protected:
    int_type overflow(int_type c) override;
    int sync() override { return 0; }

   private:
    // Hands the buffered text to the file; false once a write has failed.
    bool drain();

    int m_fd;
    bool m_failed = false;
    long long m_written = 0;
    std::vector<char> m_text;
  };

  buffer m_buffer;
};

}  // namespace brindlast

#endif
