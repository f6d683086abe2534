#ifndef JOIST_SPEC_KEYS_H
#define JOIST_SPEC_KEYS_H

// How the support, load and advanced-modification kinds read and write
// their keys in a section of a joist file. A missing key, or one whose
// text does not read, takes the default: joist files are exchanged between
// users and are never trusted.

#include <cstdint>
#include <string>

#include "joist/chord_type.h"
#include "joist/end_type.h"

namespace stdplus {
class ini_mem;
}

namespace brindlast {

// A number read by stream extraction of a double (leading blanks skipped,
// the rest of the text ignored).
long double read_number_key(const stdplus::ini_mem& document, const std::string& section,
                            const std::string& key, long double default_value);
// A truth value: "1" is true; "0", a missing key and any text that does
// not read as 0 or 1 give false.
bool read_flag_key(const stdplus::ini_mem& document, const std::string& section,
                   const std::string& key);
// An unsigned number held in one byte, as the end and chord are stored. A
// value beyond a byte is held as 255, so that it stays out of range rather
// than wrapping onto a valid value.
end_type read_end_key(const stdplus::ini_mem& document, const std::string& section,
                      end_type default_value);
chord_type read_chord_key(const stdplus::ini_mem& document, const std::string& section,
                          chord_type default_value);

// The texts of a stretch under "From" and "To" (default empty).
void read_from_to_keys(const stdplus::ini_mem& document, const std::string& section,
                       std::string& from, std::string& to);

// The value as a double in the default stream format ("12.3457").
void write_number_key(stdplus::ini_mem& document, const std::string& section,
                      const std::string& key, long double value);
// "1" or "0".
void write_flag_key(stdplus::ini_mem& document, const std::string& section, const std::string& key,
                    bool value);
void write_from_to_keys(stdplus::ini_mem& document, const std::string& section,
                        const std::string& from, const std::string& to);
// The decimal value ("0" or "1") under "End" and "Chord".
void write_end_key(stdplus::ini_mem& document, const std::string& section, end_type value);
void write_chord_key(stdplus::ini_mem& document, const std::string& section, chord_type value);

}  // namespace brindlast

#endif
