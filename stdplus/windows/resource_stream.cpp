#include "stdplus/windows/resource_stream.h"

#include "stdplus/windows/resource_table.h"

namespace stdplus::windows {
namespace {

bool same_name(const char* a, const std::string& b) {
  std::size_t i = 0;
  for (; a[i] != '\0' && i < b.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return a[i] == '\0' && i == b.size();
}

// The resource's entry in the program's table, or null. All resources are
// raw data and belong to the program.
const resource_entry* find_resource(module_handle, const std::string& name, resource_type type) {
  if (type != resource_type::raw_data) return nullptr;
  for (const resource_entry* entry = program_resources; entry->name != nullptr; ++entry)
    if (same_name(entry->name, name)) return entry;
  return nullptr;
}

// The bytes are part of the program's image: loading and locking give them
// as they are.
const void* load_resource(const resource_entry* entry) { return entry->begin; }
const char* lock_resource(const void* loaded) { return static_cast<const char*>(loaded); }

std::string failure_text(const char* step, const std::string& name) {
  return std::string("Could not ") + step + " resource \"" + name + "\"";
}

}  // namespace

auto_Resource::auto_Resource(module_handle module, const std::string& name, resource_type type) {
  const resource_entry* entry = find_resource(module, name, type);
  if (entry == nullptr) throw load_resource_error(failure_text("find", name));
  const auto size = static_cast<std::uint32_t>(entry->end - entry->begin);
  const void* loaded = load_resource(entry);
  if (loaded == nullptr) throw load_resource_error(failure_text("load", name));
  const char* data = lock_resource(loaded);
  if (data == nullptr) throw load_resource_error(failure_text("lock", name));
  m_resource = entry;
  m_loaded = loaded;
  m_data = data;
  m_size = size;
}

auto_Resource::~auto_Resource() {
  m_data = nullptr;
  m_loaded = nullptr;
  m_resource = nullptr;
  m_size = 0;
}

bool resource_exists(module_handle module, const std::string& name, resource_type type) {
  try {
    auto_Resource resource(module, name, type);
    return true;
  } catch (const load_resource_error&) {
    return false;
  }
}

resource_streambuf::resource_streambuf(module_handle module, const std::string& name)
    : m_resource(module, name, resource_type::raw_data) {
  // The get area is read-only in use; the stream buffer's interface only
  // takes mutable pointers.
  char* begin = const_cast<char*>(m_resource.data());
  setg(begin, begin, begin + m_resource.size());
}

resource_stream::resource_stream(const std::string& name) : resource_stream(own_module, name) {}

resource_stream::resource_stream(module_handle module, const std::string& name)
    : resource_streambuf(module, name), std::istream(static_cast<resource_streambuf*>(this)) {}

}  // namespace stdplus::windows
