#ifndef STDPLUS_OUTPUT_FILE_H
#define STDPLUS_OUTPUT_FILE_H

// Files the program writes and never reads back (logs, dumps), opened the
// way the readers open files (regular_file_bytes, files.h): nothing waits on
// what is opened, should a FIFO stand at the file's name, and only a regular
// file is written. A FIFO, a device or a folder in the file's place is left
// as it is, untouched, as is a file that cannot be opened for writing.

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace stdplus {

enum class output_mode {
  truncate,   // the file holds only what is written
  append,     // what is written follows what the file holds
  // Written over from the start and cut after the text when the stream is
  // closed, rather than truncated when opened (some file systems write a
  // file truncated to nothing out to the disk as it is closed, which costs
  // milliseconds for every log); a flush is held until the buffer fills or
  // the stream closes, for a log written a line at a time.
  rewrite,
};

// Opens the file for writing, creating a missing one, as described above.
// Answers the descriptor (close-on-exec; writes may block as on any
// regular file), or -1 with errno set: the system's code, EISDIR for a
// folder, EINVAL for another kind of file.
int open_regular_output(const std::string& path, output_mode mode);

// A stream into such a file. A file that cannot be opened leaves the
// stream failed, and what is written to it is dropped; a write that the
// file does not take fails the stream.
class output_file : public std::ostream {
 public:
  output_file(const std::string& path, output_mode mode);
  // Writes what is buffered (rewrite: and cuts the file after the text) and
  // closes the file.
  ~output_file() override;
  output_file(const output_file&) = delete;
  output_file& operator=(const output_file&) = delete;

  bool is_open() const { return m_buffer.is_open(); }

 private:
  class buffer : public std::streambuf {
   public:
    buffer(const std::string& path, output_mode mode);
    ~buffer() override;
    bool is_open() const { return m_fd >= 0; }

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    // Hands the buffered text to the file; false once a write has failed.
    bool drain();

    int m_fd;
    output_mode m_mode;
    bool m_failed = false;
    long long m_written = 0;
    std::vector<char> m_text;
  };

  buffer m_buffer;
};

}  // namespace stdplus

#endif
