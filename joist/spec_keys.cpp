/*
 * Turns the text of one key in a joist file section into a checked value, or the caller's default
 * when the key is absent, and turns values back into key text. Each reader goes through key_text
 * first, so a missing key skips parsing, while a present key goes through the number_field parsers
 * and their errors pass on naming the key and its text. The 0-or-1 keys share read_zero_or_one,
 * which rewords any parse error.
 */
#include "joist/spec_keys.h"

#include <stdexcept>

#include "joist/input_limits.h"
#include "joist/number_field.h"
#include "stdplus/ini_mem.h"
#include "stdplus/to_string.h"

namespace brindlast {
namespace {

// The key's text, or nothing when the key is missing.
const std::string* key_text(const stdplus::ini_mem& document, const std::string& section,
                            const std::string& key) {
  // Tested first so that a missing key answers null instead of being looked up; the pointer refers
  // into the document's own storage.
  if (!document.has_key(section, key)) return nullptr;
  return &document.section(section).at(key);
}

// 0 or 1; a missing key gives the default.
bool read_zero_or_one(const stdplus::ini_mem& document, const std::string& section,
                      const std::string& key, bool default_value) {
  const std::string* text = key_text(document, section, key);
  if (!text) return default_value;
  try {
    // The bounds 0 and 1 reject every other whole number; whatever the error, it is replaced below
    // so the message reads "is not 0 or 1" instead of the range or number message.
    return whole_number_field(key, *text, 0, 1) == 1;
  } catch (const std::runtime_error&) {
    throw field_error(key, *text, "is not 0 or 1");
  }
}

}  // namespace

long double read_number_key(const stdplus::ini_mem& document, const std::string& section,
                            const std::string& key, long double default_value) {
  const std::string* text = key_text(document, section, key);
  return text ? number_field(key, *text) : default_value;
}

long double read_magnitude_key(const stdplus::ini_mem& document, const std::string& section,
                               const std::string& key, long double default_value) {
  const std::string* text = key_text(document, section, key);
  // The text is parsed first and the number then checked against the magnitude limits; the key and
  // text go along so that a limit error can quote them.
  return text ? checked_magnitude(key, *text, number_field(key, *text)) : default_value;
}

long long read_whole_key(const stdplus::ini_mem& document, const std::string& section,
                         const std::string& key, long long default_value, long long low,
                         long long high) {
  const std::string* text = key_text(document, section, key);
  return text ? whole_number_field(key, *text, low, high) : default_value;
}

bool read_flag_key(const stdplus::ini_mem& document, const std::string& section,
                   const std::string& key) {
  // Flags take no default from the caller: a missing key is false.
  return read_zero_or_one(document, section, key, false);
}

std::string read_cd_text_key(const stdplus::ini_mem& document, const std::string& section) {
  const bool newer = document.has_key(section, "Cd_Text");
  std::string older = stdplus::ini_read(document, section, "Cd", "1.0");
  // A present Cd_Text wins even when empty; Cd is used only without it, e.g. a section holding
  // only Cd=1.15 gives "1.15", one holding neither gives "1.0".
  return newer ? stdplus::ini_read(document, section, "Cd_Text", "") : older;
}

end_type read_end_key(const stdplus::ini_mem& document, const std::string& section,
                      end_type default_value) {
  // Passing whether the default is right as the flag's default makes a missing key give back
  // default_value unchanged; "1" reads as right and "0" as left.
  return read_zero_or_one(document, section, "End", default_value == end_type::right)
             ? end_type::right
             : end_type::left;
}

chord_type read_chord_key(const stdplus::ini_mem& document, const std::string& section,
                          chord_type default_value) {
  // Same scheme as End: "1" is top, "0" bottom, a missing key the default.
  return read_zero_or_one(document, section, "Chord", default_value == chord_type::top)
             ? chord_type::top
             : chord_type::bottom;
}

void read_from_to_keys(const stdplus::ini_mem& document, const std::string& section,
                       std::string& from, std::string& to) {
  // Missing keys give empty texts; nothing is parsed here, so a bad text surfaces only where the
  // stretch is parsed.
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
  document.set(section, key, number_text(value));
}

void write_flag_key(stdplus::ini_mem& document, const std::string& section, const std::string& key,
                    bool value) {
  stdplus::ini_write(document, section, key, value);
}

void write_end_key(stdplus::ini_mem& document, const std::string& section, end_type value) {
  // Round-trips with read_end_key only while end_type::right converts to 1 and left to 0.
  document.set(section, "End", stdplus::to_string(static_cast<unsigned>(value)));
}

void write_chord_key(stdplus::ini_mem& document, const std::string& section, chord_type value) {
  // Likewise read_chord_key takes 1 as top, so this holds only while chord_type::top converts to
  // 1.
  document.set(section, "Chord", stdplus::to_string(static_cast<unsigned>(value)));
}

}  // namespace brindlast
