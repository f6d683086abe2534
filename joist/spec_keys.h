#ifndef JOIST_SPEC_KEYS_H
#define JOIST_SPEC_KEYS_H

// How the support, load and advanced-modification kinds read and write
// their keys in a section of a joist file. A missing key takes the default.
// A key that is present must hold what the program writes there, wholly:
// joist files are exchanged between users and written by hand, and a value
// read as something else would be analysed without a word. Anything else
// raises std::runtime_error naming the key and quoting its text
// (number_field.h):
//   LiveMagnitude "5,000" is not a number

#include <cstdint>
#include <string>

#include "joist/chord_type.h"
#include "joist/end_type.h"

namespace stdplus {
class ini_mem;
}

namespace brindlast {

// A finite decimal number, read as a double (number_field).
long double read_number_key(const stdplus::ini_mem& document, const std::string& section,
                            const std::string& key, long double default_value);
// A load magnitude: a number within the limits of input_limits.h.
long double read_magnitude_key(const stdplus::ini_mem& document, const std::string& section,
                               const std::string& key, long double default_value);
// A whole number from low to high (whole_number_field).
long long read_whole_key(const stdplus::ini_mem& document, const std::string& section,
                         const std::string& key, long long default_value, long long low,
                         long long high);
// A truth value: "1" is true, "0" false (blanks around them allowed); a
// missing key is false. Any other text raises
//   <key> "<text>" is not 0 or 1
bool read_flag_key(const stdplus::ini_mem& document, const std::string& section,
                   const std::string& key);
// The end and the chord under "End" and "Chord": 0 or 1, as a flag.
end_type read_end_key(const stdplus::ini_mem& document, const std::string& section,
                      end_type default_value);
chord_type read_chord_key(const stdplus::ini_mem& document, const std::string& section,
                          chord_type default_value);

// A load's duration factor text: "Cd_Text", or in files of older versions
// "Cd" (default "1.0"). Both keys are looked up whatever the file holds,
// as every kind looks up every key it reads: the keys a section is judged
// by are found by letting a new item read (joist_file_reads.h).
std::string read_cd_text_key(const stdplus::ini_mem& document, const std::string& section);

// The texts of a stretch under "From" and "To" (default empty).
void read_from_to_keys(const stdplus::ini_mem& document, const std::string& section,
                       std::string& from, std::string& to);

// The value as a double, as number_text writes it ("12.5", "1116.959").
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
