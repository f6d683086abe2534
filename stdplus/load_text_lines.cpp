#include "stdplus/load_text_lines.h"

#include <memory>
#include <sstream>
#include <stdexcept>

#include "stdplus/files.h"
#include "stdplus/runtime_check.h"
#include "stdplus/windows/resource_stream.h"
#include "vcl/Classes.h"

namespace {

// The text of a file; empty for one that cannot be read, and for anything
// but a regular file (a FIFO is not waited for).
std::string file_text(const std::string& name) {
  try {
    return stdplus::regular_file_bytes(name);
  } catch (const std::runtime_error&) {
    return std::string();
  }
}

}  // namespace

void load_text_lines(const std::string& name, int source, TStringList& list, bool skip_empty) {
  std::unique_ptr<std::istream> in;
  if (source == text_lines_from_resource)
    in = std::make_unique<stdplus::windows::resource_stream>(name);
  else
    in = std::make_unique<std::istringstream>(file_text(name));
  std::string line;
  while (std::getline(*in, line)) {
    while (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() && skip_empty) continue;
    list.Add(AnsiString(line));
  }
}

void load_text_lines(const std::string& name, int source, TStringList* list, bool skip_empty) {
  STDPLUS_RUNTIME_CHECK(list != nullptr);
  load_text_lines(name, source, *list, skip_empty);
}
