/*
 * Turns report lines into strings and compares them with expected files. describe prefixes each
 * line's text with its style letters, size, heading flag and colour. read_expected loads a file,
 * skipping blank and # lines. matches lets a {width.decimals} or {widthd} field stand for a
 * right-aligned number. expect_lines first requires equal line counts, then matches each line.
 */
#include "report_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace report_fixture {

// Example: a bold heading of size 10 in colour 0 gives "B 10 H 000000|" before its text. The size
// uses %g, so 8.5 prints as "8.5".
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
  // Newlines become the two characters \n, so each report line stays on one line of the expected
  // file.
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

namespace {

// Reads a number of the field's kind at line[at]: an optional minus,
// digits, and with decimals a point and exactly that many digits. Answers
// its length, 0 when there is none.
std::size_t number_at(const std::string& line, std::size_t at, int decimals) {
  // Examples with two decimals: "12.50" answers 5, "12.5" answers 0, and "-" alone answers 0. With
  // no decimals, "12.5" answers 2, stopping at the point.
  std::size_t i = at;
  if (i < line.size() && line[i] == '-') ++i;
  const std::size_t digits = i;
  while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
  if (i == digits) return 0;
  if (decimals > 0) {
    if (i >= line.size() || line[i] != '.') return 0;
    ++i;
    for (int d = 0; d < decimals; ++d, ++i)
      if (i >= line.size() || !std::isdigit(static_cast<unsigned char>(line[i]))) return 0;
  }
  return i - at;
}

}  // namespace

bool matches(const std::string& expected, const std::string& line) {
  std::size_t e = 0;
  std::size_t l = 0;
  while (e < expected.size()) {
    const std::size_t close = expected[e] == '{' ? expected.find('}', e) : std::string::npos;
    if (close == std::string::npos) {
      if (l >= line.size() || line[l] != expected[e]) return false;
      ++e;
      ++l;
      continue;
    }
    // A field: its width, and its decimals ("d" for an integer).
    const std::string field = expected.substr(e + 1, close - e - 1);
    const std::size_t point = field.find('.');
    // stoi reads the leading digits, so both "8.2" and "5d" give their width. A field that does
    // not start with a number throws.
    const int width = std::stoi(field);
    const int decimals = point == std::string::npos ? 0 : std::stoi(field.substr(point + 1));
    std::size_t blanks = 0;
    while (l + blanks < line.size() && line[l + blanks] == ' ') ++blanks;
    const std::size_t length = number_at(line, l + blanks, decimals);
    if (length == 0) return false;
    const std::size_t taken = blanks + length;
    // The blanks and the number must fill the width exactly, or a number with no blanks may
    // overflow it. With {8.2}, "   12.50" (3 + 5) and "123456.78" pass, but "  12.50" (7) fails.
    if (!(static_cast<int>(taken) == width || (blanks == 0 && static_cast<int>(length) >= width)))
      return false;
    l += taken;
    e = close + 1;
  }
  // Text left over after the expected line ends is a mismatch.
  return l == line.size();
}

std::vector<std::string> read_expected(const std::string& file_name) {
  const std::string path = std::string(BRINDLAST_TEST_DATA_DIR) + "/" + file_name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Dropping a trailing CR lets files with CRLF line endings compare equal.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    lines.push_back(line);
  }
  return lines;
}

void expect_lines(const std::vector<std::string>& got, const std::string& file_name) {
  const std::vector<std::string> want = read_expected(file_name);
  // ASSERT_EQ stops the test on a count mismatch, before any line is compared.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_TRUE(matches(want[i], got[i]))
        << "line " << i << "\n  want " << want[i] << "\n  got  " << got[i];
}

}  // namespace report_fixture
