/*
 * Checks that resources built into the test's own module are found by name, read back byte for
 * byte through resource_stream, and split into lines by load_text_lines, and that load_text_lines
 * reads files from a temporary folder the same way. Resource bytes are compared with the matching
 * file in the source tree's resources folder, so the tests follow that file's content instead of
 * fixing it in the test. A missing resource raises load_resource_error naming it, while a missing
 * file adds nothing. read_file and entries turn a file and a TStringList into a string and a
 * vector that gtest can compare and print.
 */
#include "stdplus/windows/resource_stream.h"

#include <gtest/gtest.h>

#include "common/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <string>
#include <vector>

#include "stdplus/load_text_lines.h"
#include "vcl/Classes.h"

namespace {

namespace fs = std::filesystem;
using stdplus::windows::load_resource_error;
using stdplus::windows::own_module;
using stdplus::windows::resource_exists;
using stdplus::windows::resource_stream;
using stdplus::windows::resource_type;

// The resources folder of the source tree.
const fs::path resources_dir = BRINDLAST_RESOURCES_DIR;

// Binary mode keeps every byte, carriage returns included; a file that cannot be opened gives an
// empty string rather than an error.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies each entry's text in list order, so a whole list is compared and printed in one
// expectation.
std::vector<std::string> entries(const TStringList& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i].str());
  return out;
}

TEST(Resources, ExistsForBuiltInNamesOnly) {
  EXPECT_TRUE(resource_exists(own_module, "GENERAL_INI", resource_type::raw_data));
  // Resource names are found without regard to case.
  EXPECT_TRUE(resource_exists(own_module, "general_ini", resource_type::raw_data));
  // A name that is absent, a prefix of a present name ("GENERAL" of "GENERAL_INI") and an empty
  // name are all refused, so names must match whole.
  EXPECT_FALSE(resource_exists(own_module, "J9999", resource_type::raw_data));
  EXPECT_FALSE(resource_exists(own_module, "GENERAL", resource_type::raw_data));
  EXPECT_FALSE(resource_exists(own_module, "", resource_type::raw_data));
}

// The templates are generated at build time and always built in.
TEST(Resources, TemplateJ1204IsBuiltIn) {
  // Only this template is present; nearby numbers are not, so a lookup cannot fall through to a
  // neighbouring name.
  EXPECT_TRUE(resource_exists(own_module, "J1204", resource_type::raw_data));
  EXPECT_FALSE(resource_exists(own_module, "J1205", resource_type::raw_data));
  EXPECT_FALSE(resource_exists(own_module, "J1226", resource_type::raw_data));
}

TEST(Resources, StreamGivesTheFileBytesThenEnds) {
  const std::string expected = read_file(resources_dir / "GENERAL_INI.ini");
  // Without this, a missing or empty source file would make the comparison below pass on two empty
  // texts.
  ASSERT_FALSE(expected.empty());
  resource_stream in("GENERAL_INI");
  // The extra parentheses keep the declaration from being read as a function declaration.
  const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(got, expected);
  // Once every byte is taken, one more read gives end of file and sets the stream's eof flag.
  EXPECT_EQ(in.get(), std::char_traits<char>::eof());
  EXPECT_TRUE(in.eof());

  // The two-argument form names the module explicitly; getline stops at the first line feed, so
  // the first line is the text up to it.
  resource_stream lines(own_module, "GENERAL_INI");
  lines.imbue(std::locale::classic());
  std::string first;
  std::getline(lines, first);
  EXPECT_EQ(first, expected.substr(0, expected.find('\n')));
}

TEST(Resources, MissingResourceRaisesWithItsName) {
  try {
    resource_stream in("J9999");
    FAIL() << "no exception";
  } catch (const load_resource_error& e) {
    EXPECT_STREQ(e.what(), "Could not find resource \"J9999\"");
  }
  TStringList list;
  // Loading a missing resource raises rather than returning quietly, and adds nothing to the list
  // before it does.
  EXPECT_THROW(load_text_lines("CDS_TXT_MISSING", text_lines_from_resource, list, true),
               load_resource_error);
  EXPECT_EQ(list.Count(), 0);
}

TEST(Resources, GeneralIniLoadsAsTheFileLines) {
  // The file's lines, as a plain split at line feeds; its final line feed
  // ends the last line and adds no entry.
  const std::string text = read_file(resources_dir / "GENERAL_INI.ini");
  std::vector<std::string> lines;
  // start moves past each line feed; after the loop it equals the text's size only if the text
  // ends with one, e.g. "a\nb\n" gives "a" and "b" with start 4.
  std::string::size_type start = 0;
  for (std::string::size_type end; (end = text.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(text.substr(start, end - start));
  ASSERT_EQ(start, text.size()) << "GENERAL_INI.ini ends with a line feed";

  TStringList all;
  load_text_lines("GENERAL_INI", text_lines_from_resource, &all, false);
  EXPECT_EQ(entries(all), lines);

  std::vector<std::string> non_empty;
  for (const std::string& line : lines)
    if (!line.empty()) non_empty.push_back(line);
  // The file must hold at least one empty line, or the skipping run below would prove nothing.
  ASSERT_NE(non_empty.size(), lines.size());
  TStringList skipped;
  load_text_lines("GENERAL_INI", text_lines_from_resource, &skipped, true);
  EXPECT_EQ(entries(skipped), non_empty);
}

class TextLinesTest : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& content) const {
    return m_folder.write(name, content);
  }

  test_support::temp_folder m_folder{"brindlast_lines"};
  // Declared after m_folder, so it is bound once the folder exists; reordering the members would
  // bind it to an object not yet built.
  const fs::path& m_dir = m_folder.dir();
};

TEST_F(TextLinesTest, LineEndsAndEmptyLines) {
  // Two paragraphs separated by two empty lines.
  const std::string lf = write("lf.txt", "First line\nsecond line\n\n\nNext paragraph\n");
  const std::string crlf = write("crlf.txt", "First line\r\nsecond line\r\n\r\n\r\nNext paragraph\r\n");
  const std::string no_end = write("no_end.txt", "First line\nsecond line\n\n\nNext paragraph");
  const std::vector<std::string> kept = {"First line", "second line", "", "", "Next paragraph"};
  const std::vector<std::string> skipped = {"First line", "second line", "Next paragraph"};
  // The three files differ only in line ends and a missing last line feed, yet each must give the
  // same entries: "\r" is dropped and an unterminated last line still counts.
  for (const std::string& path : {lf, crlf, no_end}) {
    TStringList with_empty;
    load_text_lines(path, text_lines_from_file, with_empty, false);
    EXPECT_EQ(entries(with_empty), kept) << path;
    TStringList without_empty;
    load_text_lines(path, text_lines_from_file, without_empty, true);
    EXPECT_EQ(entries(without_empty), skipped) << path;
  }
}

TEST_F(TextLinesTest, AppendsToTheListAndIgnoresMissingFiles) {
  const std::string path = write("cds.txt", "1.0\n1.15\n");
  TStringList list;
  list.Add("already there");
  // Loading appends after the entry already there instead of clearing the list.
  load_text_lines(path, text_lines_from_file, list, true);
  EXPECT_EQ(entries(list), (std::vector<std::string>{"already there", "1.0", "1.15"}));

  // A missing file raises nothing and leaves the three entries as they were.
  load_text_lines((m_dir / "missing.txt").string(), text_lines_from_file, list, false);
  EXPECT_EQ(list.Count(), 3);

  // A path composed with "\" names the same file.
  TStringList again;
  load_text_lines(m_dir.string() + "\\cds.txt", text_lines_from_file, again, true);
  EXPECT_EQ(entries(again), (std::vector<std::string>{"1.0", "1.15"}));
}

}  // namespace
