#ifndef STDPLUS_WINDOWS_RESOURCE_STREAM_H
#define STDPLUS_WINDOWS_RESOURCE_STREAM_H

// Raw-data resources of the program: the files compiled into the executable
// from resources/ (see resource_table.h), found by name. Names are compared
// without regard to case.

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>

namespace stdplus::windows {

// A module that carries resources. There is one: the program itself, named
// by own_module (or a null handle).
struct module_tag;
using module_handle = const module_tag*;
inline constexpr module_handle own_module = nullptr;

enum class resource_type { raw_data };

// A resource that cannot be found, loaded or locked:
//   Could not find resource "<name>"  (or load, or lock)
class load_resource_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Finds, loads and locks a resource; releases it on destruction.
class auto_Resource {
 public:
  auto_Resource(module_handle module, const std::string& name, resource_type type);
  ~auto_Resource();
  auto_Resource(const auto_Resource&) = delete;
  auto_Resource& operator=(const auto_Resource&) = delete;

  const char* data() const { return m_data; }
  std::uint32_t size() const { return m_size; }

 private:
  const void* m_resource = nullptr;  // the resource found
  const void* m_loaded = nullptr;    // the loaded data
  const char* m_data = nullptr;      // the locked bytes
  std::uint32_t m_size = 0;
};

// Whether the resource can be found, loaded and locked.
bool resource_exists(module_handle module, const std::string& name, resource_type type);

// A read-only stream buffer over a whole resource. Reading past the last
// byte is the end of the stream; there is no writing and no positioning.
class resource_streambuf : public std::streambuf {
 public:
  resource_streambuf(module_handle module, const std::string& name);

 private:
  auto_Resource m_resource;
};

// An input stream over a raw-data resource of the program.
class resource_stream : private resource_streambuf, public std::istream {
 public:
  explicit resource_stream(const std::string& name);
  resource_stream(module_handle module, const std::string& name);

  // The stream's own members, not the buffer's of the same names.
  using std::istream::getloc;
  using std::istream::imbue;
  using std::istream::sync;
};

}  // namespace stdplus::windows

#endif
