#include "joist/spec_keys.h"

#include <algorithm>

#include "stdplus/ini_mem.h"
#include "stdplus/to_string.h"

namespace brindlast {
namespace {

std::uint8_t read_byte(const stdplus::ini_mem& document, const std::string& section,
                       const std::string& key, std::uint8_t default_value) {
  const unsigned long value =
      stdplus::ini_read<unsigned long>(document, section, key, default_value);
  return static_cast<std::uint8_t>(std::min<unsigned long>(value, 255));
}

}  // namespace

long double read_number_key(const stdplus::ini_mem& document, const std::string& section,
                            const std::string& key, long double default_value) {
  return stdplus::ini_read<double>(document, section, key, static_cast<double>(default_value));
}

bool read_flag_key(const stdplus::ini_mem& document, const std::string& section,
                   const std::string& key) {
  return stdplus::ini_read<bool>(document, section, key, false);
}

end_type read_end_key(const stdplus::ini_mem& document, const std::string& section,
                      end_type default_value) {
  return static_cast<end_type>(
      read_byte(document, section, "End", static_cast<std::uint8_t>(default_value)));
}

chord_type read_chord_key(const stdplus::ini_mem& document, const std::string& section,
                          chord_type default_value) {
  return static_cast<chord_type>(
      read_byte(document, section, "Chord", static_cast<std::uint8_t>(default_value)));
}

void read_from_to_keys(const stdplus::ini_mem& document, const std::string& section,
                       std::string& from, std::string& to) {
  from = stdplus::ini_read(document, section, "From", "");
  to = stdplus::ini_read(document, section, "To", "");
}

void write_from_to_keys(stdplus::ini_mem& document, const std::string& section,
                        const std::string& from, const std::string& to) {
  document.set(section, "From", from);
  document.set(section, "To", to);
}

void write_number_key(stdplus::ini_mem& document, const std::string& section,
                      const std::string& key, long double value) {
  stdplus::ini_write(document, section, key, static_cast<double>(value));
}

void write_flag_key(stdplus::ini_mem& document, const std::string& section, const std::string& key,
                    bool value) {
  stdplus::ini_write(document, section, key, value);
}

void write_end_key(stdplus::ini_mem& document, const std::string& section, end_type value) {
  document.set(section, "End", stdplus::to_string(static_cast<unsigned>(value)));
}

void write_chord_key(stdplus::ini_mem& document, const std::string& section, chord_type value) {
  document.set(section, "Chord", stdplus::to_string(static_cast<unsigned>(value)));
}

}  // namespace brindlast
