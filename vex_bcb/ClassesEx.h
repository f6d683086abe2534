#ifndef VEX_BCB_CLASSESEX_H
#define VEX_BCB_CLASSESEX_H

// A string list that loads a file opened in a chosen file mode.

#include <cstdint>
#include <string>

#include "vcl/AnsiString.h"
#include "vcl/Classes.h"

class TStringListEx : public TStringList {
 public:
  // Replaces the entries by the lines of the file (split at CR, LF or CR LF).
  // The access part of mode must allow reading (fmOpenRead or
  // fmOpenReadWrite); the file is never created or truncated. Raises
  // EFOpenError when the file cannot be opened in that mode (the system's
  // reason after the name: Cannot open file "<name>": Permission denied) or
  // is not a regular file ("...: it is a folder", "...: it is not a regular
  // file"; a FIFO is not waited for), EStreamError when it cannot be read;
  // the entries are unchanged then. With max_size (bytes, 0 for no
  // limit) a longer file is refused unread with EFOpenError
  //   Cannot open file "<name>": it is <n> bytes long, larger than any
  //   <kind> can be
  void LoadFromFileEx(const AnsiString& file_name, unsigned short mode, std::uintmax_t max_size = 0,
                      const std::string& kind = "file");
  // The file's bytes as LoadFromFileEx reads them, before they are split
  // into lines; the same errors.
  static std::string ReadFileEx(const AnsiString& file_name, unsigned short mode, std::uintmax_t max_size = 0,
                                const std::string& kind = "file");
};

#endif
