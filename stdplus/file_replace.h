#ifndef STDPLUS_FILE_REPLACE_H
#define STDPLUS_FILE_REPLACE_H

// Replacing a file whole: the new bytes go to a new file in the same
// folder, which is renamed over the file only once it is written whole and
// durable, so that the file is always the old one or the new one.

#include <cstddef>
#include <functional>
#include <string>

#include <sys/types.h>

namespace stdplus {

// Writes the bytes as the file (given as the caller names it; the system
// gets its native form). A symbolic link stays and the file it leads to is
// replaced; the new file gets the replaced one's permissions. The new file
// has no name while it is written where the file system allows it (an
// interrupted replacement leaves nothing behind), else a temporary name
// ".brindlast-save-<process>-<serial>.tmp" beside the file, which the next
// replacement in that folder removes should this one be killed. A
// read-only file (no write permission bit, or none for this user) is not
// replaced, nothing is written into a read-only folder, and only a regular
// file is replaced. Any failure removes what this replacement made and
// raises std::runtime_error "Could not write file "<file_name>": <cause>",
// the cause being "it is read-only", "its folder is read-only", "it is not
// a regular file" or the system's text ("No space left on device", "No
// such file or directory", ...).
void replace_file(const std::string& file_name, const std::string& bytes);

// Writes the bytes as an output file of the program (a log, a dump), whole
// or not at all, as replace_file does, but the new file is not forced to the
// disk (outputs are written often and never read back: the earlier file is
// removed just before the new one is renamed into its place, which file
// systems such as ext4 would otherwise flush), a read-only file is replaced
// (only its folder's mark counts), and a folder at the name is refused as
// "it is a folder". The name holds the earlier file, none or the new one,
// never a partial one. A failure also removes the file of an earlier
// run at the name when it is a regular file, so that no earlier or partial
// file stands for this one. Raises as replace_file.
void replace_output_file(const std::string& file_name, const std::string& bytes);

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
