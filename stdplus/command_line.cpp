#include "stdplus/command_line.h"

#include <cstring>

namespace stdplus {

command_line::argument_not_found::argument_not_found(const std::string& name)
    : std::runtime_error("command-line argument \"" + name + "\" not found"), m_name(name) {}

command_line::command_line(const char* text) {
  if (text == nullptr) return;
  const char* p = text;
  while (*p != '\0') {
    while (*p == ' ' || *p == '\t') ++p;
    const char* begin = p;
    char delimiter = ' ';
    if (*p == '"') {
      delimiter = '"';
      begin = ++p;
    }
    const char* end = std::strchr(begin, delimiter);
    if (end == nullptr) end = begin + std::strlen(begin);
    add_token(std::string(begin, end));
    // Step over the delimiter that ended the token; at the end of the text
    // there is none.
    p = (*end != '\0') ? end + 1 : end;
  }
}

void command_line::add_token(const std::string& token) {
  const std::size_t separator = token.find_first_of("=:");
  if (separator == std::string::npos) {
    m_arguments[token];
    return;
  }
  m_arguments[token.substr(0, separator)].insert(token.substr(separator + 1));
}

bool command_line::has(const std::string& name) const {
  return m_arguments.find(name) != m_arguments.end();
}

std::string command_line::value(const std::string& name) const {
  const auto found = m_arguments.find(name);
  // A name given without a value has nothing to answer with either.
  if (found == m_arguments.end() || found->second.empty()) throw argument_not_found(name);
  return *found->second.begin();
}

argument_not_representable::argument_not_representable(const std::string& argument)
    : std::runtime_error("The command-line argument " + argument +
                         " holds a double quote where the command line cannot keep one; it "
                         "would be read as other arguments."),
      m_argument(argument) {}

std::string command_line_text(int argc, const char* const argv[]) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i] != nullptr ? argv[i] : "";
    // Unquoted, a token ends at a blank, and blanks and tabs before it are
    // skipped; a double quote at its start would open a quoted one.
    const bool quoted = argument.empty() || argument.find(' ') != std::string::npos ||
                        argument.front() == '\t' || argument.front() == '"';
    if (quoted && argument.find('"') != std::string::npos)
      throw argument_not_representable(argument);
    if (i > 1) text += ' ';
    if (quoted)
      text += '"' + argument + '"';
    else
      text += argument;
  }
  return text;
}

}  // namespace stdplus
