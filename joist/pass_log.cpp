#include "joist/pass_log.h"

#include "vcl/native_path.h"

namespace brindlast {

pass_log::pass_log(const std::string& path) : std::ostream(nullptr) {
  init(&m_buffer);
  if (!m_buffer.open(native_path(path), std::ios::out | std::ios::trunc | std::ios::binary))
    setstate(std::ios::badbit);
}

// The buffer closes the file as it is destroyed, writing what it holds.
pass_log::~pass_log() = default;

}  // namespace brindlast
