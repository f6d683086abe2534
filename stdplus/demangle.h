#ifndef STDPLUS_DEMANGLE_H
#define STDPLUS_DEMANGLE_H

// Readable C++ names of run-time types ("structure::member" rather than the
// mangled "N9structure6memberE"), for error texts and tags.

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

namespace stdplus {

// The fully qualified name of a type; the mangled name when it cannot be
// demangled.
inline std::string demangle(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return (status == 0 && name) ? std::string(name.get()) : std::string(mangled);
}

inline std::string type_name(const std::type_info& type) { return demangle(type.name()); }

}  // namespace stdplus

#endif
