#ifndef STDPLUS_COMMAND_LINE_H
#define STDPLUS_COMMAND_LINE_H

// The program's command line as named arguments with values.
//
// Tokens are separated by blanks; a double quote opens a token that runs to
// the next double quote (blanks and tabs included). A token is a name alone,
// or a name and a value split at its first "=" or ":", whichever comes first.
// Names and values are case-sensitive; the values of one name form a sorted
// set without repeats.

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace stdplus {

class command_line {
 public:
  class argument_not_found : public std::runtime_error {
   public:
    explicit argument_not_found(const std::string& name);
    const std::string& name() const { return m_name; }

   private:
    std::string m_name;
  };

  // A null or empty text gives no arguments.
  explicit command_line(const char* text);
  explicit command_line(const std::string& text) : command_line(text.c_str()) {}

  // Whether the name was given, with or without a value.
  bool has(const std::string& name) const;
  // The first value of the name in byte order. Raises argument_not_found
  // when the name was not given, or was given without any value.
  std::string value(const std::string& name) const;

 private:
  void add_token(const std::string& token);

  std::map<std::string, std::set<std::string>> m_arguments;
};

// An argument that the command-line text cannot hold: it holds a double
// quote and would need to be enclosed in double quotes.
class argument_not_representable : public std::runtime_error {
 public:
  explicit argument_not_representable(const std::string& argument);
  const std::string& argument() const { return m_argument; }

 private:
  std::string m_argument;
};

// The arguments after the program's name joined into one command-line text,
// separated by single blanks. An argument that holds a blank, starts with a
// tab or is empty is enclosed in double quotes so that it reads back as one
// token. The text has no way to hold a double quote inside quotes, nor one
// that starts an unquoted token: an argument that would need that raises
// argument_not_representable, rather than reading back as other arguments.
std::string command_line_text(int argc, const char* const argv[]);

}  // namespace stdplus

#endif
