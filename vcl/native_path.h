#ifndef VCL_NATIVE_PATH_H
#define VCL_NATIVE_PATH_H

// Paths are composed with "/" between folders, but a "\" may still come in:
// the folder browser gives its folder with a "\" at the end (kept so in the
// settings as the template folder), and a path typed by the user or read
// from a settings file may be in the Windows form. Every call into the
// operating system passes the path through native_path, which turns each
// "\" into "/", so that such paths name the same files here (a file name
// that holds a "\" of its own cannot be named).

#include <string>

std::string native_path(const std::string& path);

#endif
