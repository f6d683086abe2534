#ifndef STDPLUS_WINDOWS_RESOURCE_TABLE_H
#define STDPLUS_WINDOWS_RESOURCE_TABLE_H

// The table of the program's raw-data resources. The resources library
// (resources/CMakeLists.txt) compiles every file resources/NAME.<ext> into
// the program and defines the table; an executable that reads resources
// links that library.

namespace stdplus::windows {

struct resource_entry {
  const char* name;            // NAME: the file name up to its first dot
  const unsigned char* begin;  // the file's bytes
  const unsigned char* end;
};

// Every resource, in name order, ended by an entry whose name is null.
extern const resource_entry program_resources[];

}  // namespace stdplus::windows

#endif
