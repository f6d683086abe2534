#ifndef STDPLUS_FILE_REPLACE_H
#define STDPLUS_FILE_REPLACE_H

// Replacing a file whole: the new bytes go to a new file in the same
// folder, which is renamed over the file only once it is written whole, so
// that the file is always the old one or the new one.

#include <cstddef>
#include <functional>
#include <string>

#include <sys/types.h>

namespace stdplus {

// A file replaced whole by bytes written piece by piece. The new file is
// made beside the file when the object is made and has no name while it is
// written where the file system allows it (an interrupted replacement
// leaves nothing behind), else a temporary name
// ".brindlast-save-<process>-<serial>.tmp", which a later run removes
// should this one be killed (the first replacement of a run in a folder
// looks for such files; it removes only those a minute old whose process
// has ended). The file takes the new bytes only in put_in_place; an object
// destroyed before that removes what it made and leaves the file as it was.
//
// A symbolic link stays and the file it leads to is replaced; the new file
// gets the replaced one's permissions. Only a regular file is replaced, and
// nothing is written into a read-only folder. The first failure is kept:
// later writes do nothing and put_in_place answers it. A cause is "it is a
// folder", "it is not a regular file", "it is read-only", "its folder is
// read-only" or the system's text ("No space left on device", "No such
// file or directory", ...).
class file_replacement {
 public:
  // What is replaced: a file the user saves (forced to the disk; a
  // read-only file is refused), or an output of the program (a log, a
  // dump: written often and never read back, so not forced to the disk,
  // and replaced whatever its own read-only mark).
  enum class kind { save, output };

  file_replacement(const std::string& file_name, kind what);
  ~file_replacement();
  file_replacement(const file_replacement&) = delete;
  file_replacement& operator=(const file_replacement&) = delete;

  // Appends the bytes to the new file; false once anything has failed.
  bool write(const char* data, std::size_t size);
  // Fails the replacement with the cause, unless it has failed already.
  void fail(const std::string& cause);
  // Puts the new file in the file's place, once: the cause of a failure,
  // empty when the file now holds the bytes written. On a failure the new
  // file goes, and so does an output's earlier file when it is a regular
  // file, so that no earlier or partial file stands for this one.
  std::string put_in_place();

 private:
  // Gives the unnamed file a name in the folder, or copies it into a named
  // one where the process's file links are missing; false with errno set.
  bool name_new_file();
  // Closes and removes the new file.
  void remove_new_file() noexcept;

  std::string m_target;     // the file replaced (a link followed), once known
  std::string m_folder;     // its folder, ending in a separator; empty for "."
  kind m_kind;
  int m_fd = -1;            // the new file while it is open
  bool m_unnamed = false;   // the new file has no name yet
  std::string m_temporary;  // the new file's temporary name, once it has one
  std::string m_cause;      // the first failure's
  bool m_done = false;      // put_in_place has run
};

// Writes the bytes as the file (given as the caller names it; the system
// gets its native form) through a file_replacement of the kind save. Any
// failure raises std::runtime_error "Could not write file "<file_name>":
// <cause>".
void replace_file(const std::string& file_name, const std::string& bytes);

// Test seam: the system calls of a replacement (both kinds), each in the form of the
// call it stands for; an empty function is the system's own call. Tests
// install calls that fail as a full disk, a file system without unnamed
// files or a folder that refuses a rename do.
struct file_replace_calls {
  // ::write of the bytes into the new file.
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write{};
  // ::open of an unnamed file in the folder (O_TMPFILE in flags).
  std::function<int(const char* folder, int flags, mode_t mode)> open_unnamed{};
  // ::linkat that gives the unnamed file its temporary name.
  std::function<int(int from_folder, const char* from, int to_folder, const char* to, int flags)> linkat{};
  // ::rename of the new file over the target.
  std::function<int(const char* from, const char* to)> rename{};
};
void set_file_replace_calls(file_replace_calls calls);

}  // namespace stdplus

#endif
