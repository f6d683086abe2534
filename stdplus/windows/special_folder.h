#ifndef STDPLUS_WINDOWS_SPECIAL_FOLDER_H
#define STDPLUS_WINDOWS_SPECIAL_FOLDER_H

// Paths of the user's special folders.

#include <string>

// The platform's identifier of the user's local application-data folder.
inline constexpr int CSIDL_LOCAL_APPDATA = 28;

namespace stdplus::windows {

// The path of the folder with a trailing "/", this system's separator, so
// that the paths built on it read as the system shows them. The local
// application-data folder (CSIDL_LOCAL_APPDATA) is $XDG_DATA_HOME, else
// ~/.local/share; it is created when it does not exist yet. Raises
// std::runtime_error "SHGetSpecialFolderLocation failed" for any other
// identifier or when no home folder is known.
std::string special_folder_path(int folder);

}  // namespace stdplus::windows

#endif
