#include "stdplus/output_file.h"

#include <exception>
#include <utility>

#include "stdplus/file_replace.h"
#include "stdplus/output_failures.h"

namespace stdplus {

output_file::output_file(std::string path)
    : std::ostream(nullptr), m_path(std::move(path)), m_text(std::ios::out) {
  init(&m_text);
}

output_file::~output_file() {
  try {
    close();
  } catch (...) {
    // Nothing is left to name the failure with.
  }
}

bool output_file::close() {
  if (m_closed) return m_written;
  m_closed = true;
  try {
    replace_output_file(m_path, std::move(m_text).str());
    m_written = true;
    report_output_written(m_path);
  } catch (const std::exception& e) {
    report_output_failure(m_path, e.what());
  }
  return m_written;
}

void output_file::discard() {
  m_closed = true;
  m_text.str(std::string());
}

}  // namespace stdplus
