#ifndef VCL_NATIVE_PATH_H
#define VCL_NATIVE_PATH_H

// Paths are composed in the platform's form, with "\" between folders. Every
// call into the operating system passes the path through native_path, which
// turns each "\" into "/", so that such paths name the same files here.

#include <string>

std::string native_path(const std::string& path);

#endif
