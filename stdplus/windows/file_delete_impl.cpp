#include <string>

#include <unistd.h>

#include "stdplus/files.h"
#include "stdplus/windows/check_win32_call.h"
#include "vcl/native_path.h"

namespace stdplus {

void file_delete(const std::string& path) {
  // Error texts name this fixed location of the delete check.
  windows::check_win32_call(::unlink(native_path(path).c_str()) == 0, "DeleteFileA( path.c_str() )",
                            "stdplus/windows/file_delete_impl.cpp", 16,
                            "Delete file \"" + path + "\"");
}

}  // namespace stdplus
