#ifndef STDPLUS_FILES_H
#define STDPLUS_FILES_H

// File, folder and time helpers. Paths are composed with "/" between
// folders; every helper hands the operating system the native form
// (native_path), so a "\" separates folders too. A failed system call
// raises std::runtime_error with a fixed text (see check_win32_call.h);
// system error codes are errno values.

#include <cstdint>
#include <ctime>
#include <stdexcept>
#include <string>
#include <string_view>

namespace stdplus {

// Copies the file; an existing destination is overwritten unless
// fail_if_exists is set. Copying a file onto itself fails.
void file_copy(const std::string& source, const std::string& dest, bool fail_if_exists);

// Deletes the file; the error text ends with ->Delete file "<path>".
void file_delete(const std::string& path);

// Whether a search for the path finds a file or a folder. "*" and "?" are
// wildcards; every other character stands for itself.
bool file_exists(const std::string& path);

// Whether the path names an existing file or folder. Every character stands
// for itself: the path is a name, never a pattern.
bool path_exists(const std::string& path);

// Whether a search for the name in the folder finds a file or a folder, as
// file_exists does ("*" and "?" in the name are wildcards); the folder is
// taken as it is named, its "*" and "?" standing for themselves.
bool file_exists_in(const std::string& folder, const std::string& name);

// Whether the path names a folder. A path that ends with "\" or "/" is looked
// into, so it names a folder exactly when the folder exists. A path with
// wildcards answers for the first entry it finds.
bool directory_exists(const std::string& path);

// Creates the folder (its parent must exist). An existing folder is accepted
// unless fail_if_exists is set; any other failure raises
//   Error (0x<code in hex>) creating directory "<path>"
void create_directory(const std::string& path, bool fail_if_exists);

// The operating system's text for the error code (an errno value), in
// English whatever the user's locale: "No space left on device".
std::string system_error_text(int error);

// Whether the existing file or folder is read-only: none of its write
// permission bits is set, or the system would refuse this process write
// access (so also for a user whom the bits leave out). The bits count for
// every user, root included, as a read-only mark does. A path that does not
// exist is not read-only.
bool is_read_only(const std::string& path);

// The whole content of a regular file, for a reader that must never wait
// on what it opens: the file is opened without waiting for a writer (a
// FIFO) and refused unless it is a regular file. With max_size (bytes, 0
// for no limit) a longer file is refused before it is read; kind names
// what the file should be in that refusal. Raises std::runtime_error:
//   Could not open file "<path>": <the system's text>
//   Could not open file "<path>": it is not a regular file
//     (as not_a_regular_file)
//   Could not open file "<path>": it is <n> bytes long, larger than any
//     <kind> can be (as file_too_large)
//   Could not read file "<path>": <the system's text> (a folder: "Is a
//     directory")
class not_a_regular_file : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class file_too_large : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
std::string regular_file_bytes(const std::string& path, std::uintmax_t max_size = 0,
                               std::string_view kind = "file");

// The current local time.
std::tm local_time();

// The path up to and including its last "/", "\" or ":"; the whole text when
// it has none of them.
std::string directory_of(const std::string& path);

}  // namespace stdplus

#endif
