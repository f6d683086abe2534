#ifndef TESTS_COMMON_SCOPED_ENV_H
#define TESTS_COMMON_SCOPED_ENV_H

// Sets an environment variable for the scope (a null value removes it) and
// restores it afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace test_support {

class scoped_env {
 public:
  scoped_env(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~scoped_env() {
    if (m_old)
      ::setenv(m_name, m_old->c_str(), 1);
    else
      ::unsetenv(m_name);
  }
  scoped_env(const scoped_env&) = delete;
  scoped_env& operator=(const scoped_env&) = delete;

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

}  // namespace test_support

#endif
