#include "stdplus/load_text_lines.h"

#include <fstream>
#include <memory>

#include "stdplus/runtime_check.h"
#include "stdplus/windows/resource_stream.h"
#include "vcl/Classes.h"
#include "vcl/native_path.h"

void load_text_lines(const std::string& name, int source, TStringList& list, bool skip_empty) {
  std::unique_ptr<std::istream> in;
  if (source == text_lines_from_resource)
    in = std::make_unique<stdplus::windows::resource_stream>(name);
  else
    in = std::make_unique<std::ifstream>(native_path(name));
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
