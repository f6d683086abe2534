#include "report_fixture.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace report_fixture {

std::string describe(const text_entry& line) {
  std::string style;
  if (line.style().Contains(fsBold)) style += 'B';
  if (line.style().Contains(fsItalic)) style += 'I';
  if (line.style().Contains(fsUnderline)) style += 'U';
  if (line.style().Contains(fsStrikeOut)) style += 'S';
  if (style.empty()) style.push_back('-');
  char head[64];
  std::snprintf(head, sizeof head, "%s %g %s %06X|", style.c_str(),
                static_cast<double>(line.size()), line.heading() ? "H" : "-",
                static_cast<unsigned>(line.color()));
  std::string text = head;
  for (char c : line.text()) {
    if (c == '\n') {
      text += '\\';
      text += 'n';
    } else {
      text += c;
    }
  }
  return text;
}

std::vector<std::string> describe(const std::vector<text_entry>& lines) {
  std::vector<std::string> out;
  for (const text_entry& line : lines) out.push_back(describe(line));
  return out;
}

std::vector<std::string> read_expected(const std::string& file_name) {
  const std::string path = std::string(BRINDLAST_TEST_DATA_DIR) + "/" + file_name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace report_fixture
