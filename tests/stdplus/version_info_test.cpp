/*
 * Checks version_info against two sources: the test executable, whose version block carries the
 * build's values, and ELF files made in a temporary folder with make_elf and make_version_block.
 * Values are looked up by name and a translation code; value gives the supplied default when a
 * name or translation is absent, and has_value is false for absent and for empty values. The
 * prerelease flag comes from the block's fixed part and is read only when asked for. Every file
 * that does not yield a version block fails in the constructor with the same
 * "GetFileVersionInfoSize failed" text.
 */
#include "stdplus/windows/version_info.h"

#include <elf.h>
#include <gtest/gtest.h>

#include "common/error_text.h"
#include "common/temp_folder.h"
#include "common/version_elf.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "stdplus/windows/version_block.h"

namespace {

namespace fs = std::filesystem;
namespace vb = stdplus::windows::version_block;
using stdplus::windows::version_info;

using test_support::make_elf;
using test_support::make_version_block;
using test_support::us_english;


using test_support::error_text;

// ---- The test executable's own version information --------------------------

TEST(VersionInfo, OwnExecutableCarriesTheBuildsValues) {
  // /proc/self/exe names the running test binary itself.
  const version_info info("/proc/self/exe");
  EXPECT_EQ(info.value("ProductName", "", us_english), "BrindlastSelector");

  // The project version written in four parts.
  std::string expected_version = BRINDLAST_PROJECT_VERSION;
  while (std::count(expected_version.begin(), expected_version.end(), '.') < 3)
    expected_version += ".0";
  EXPECT_EQ(info.value("FileVersion", "<unknown>", us_english), expected_version);

  EXPECT_TRUE(info.has_value("Comments", us_english));
  EXPECT_TRUE(info.has_value("LegalCopyright", us_english));
  EXPECT_FALSE(info.value("LegalCopyright", "", us_english).empty());
  EXPECT_EQ(info.is_prerelease(), BRINDLAST_PRERELEASE_BUILD != 0);
  EXPECT_EQ(info.fixed_file_info(), info.is_prerelease());
}

TEST(VersionInfo, MissingValueGivesTheDefault) {
  const version_info info("/proc/self/exe");
  EXPECT_EQ(info.value("CompanyName", "<unknown>", us_english), "<unknown>");
  EXPECT_FALSE(info.has_value("CompanyName", us_english));
  // Another translation has no string table at all.
  EXPECT_EQ(info.value("ProductName", "none", 0x04070000), "none");
  EXPECT_FALSE(info.has_value("ProductName", 0x04070000));
}

// ---- Hand-made ELF files -----------------------------------------------------

class VersionFileTest : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& content) const {
    return m_folder.write(name, content);
  }

  test_support::temp_folder m_folder{"brindlast_version"};
  const fs::path& m_dir = m_folder.dir();
};

using namespace std::string_literals;
// Name and value pairs, each NUL-terminated, with an empty value for Comments; the s suffix keeps
// the embedded NULs, and the split literal stops "\0" and "2" from being read as one octal escape.
const std::string some_strings = "ProductName\0Joist\0Comments\0\0FileVersion\0" "2.1.0.7\0"s;

TEST_F(VersionFileTest, PrereleaseBitCountsWhateverTheMask) {
  // This block sets 0x2 and the next does not; per the test's name, the second argument does not
  // change the outcome.
  const version_info info(write("pre", make_elf(vb::section_name, make_version_block(0x2, 0, some_strings))));
  EXPECT_TRUE(info.is_prerelease());
  EXPECT_TRUE(info.fixed_file_info());
  EXPECT_EQ(info.value("FileVersion", "<unknown>", us_english), "2.1.0.7");

  const version_info release(
      write("rel", make_elf(vb::section_name, make_version_block(0x1 | 0x4, 0x3f, some_strings))));
  EXPECT_FALSE(release.is_prerelease());
}

TEST_F(VersionFileTest, EmptyValueIsPresentButNotReported) {
  const version_info info(write("v", make_elf(vb::section_name, make_version_block(0, 0x3f, some_strings))));
  // An empty value is returned as "" rather than the default, yet has_value reports it absent;
  // names match without regard to case.
  EXPECT_EQ(info.value("Comments", "default", us_english), "");
  EXPECT_FALSE(info.has_value("Comments", us_english));
  EXPECT_TRUE(info.has_value("ProductName", us_english));
  EXPECT_EQ(info.value("productname", "", us_english), "Joist");
}

TEST_F(VersionFileTest, BlockWithoutFixedInformation) {
  const version_info info(
      write("v", make_elf(vb::section_name, make_version_block(0x2, 0x3f, some_strings, false))));
  // Without the fixed part, is_prerelease raises on the root query "\" while string values still
  // read.
  EXPECT_EQ(error_text([&] { info.is_prerelease(); }), "Couldn't find Version value \"\\\"");
  EXPECT_EQ(info.value("ProductName", "", us_english), "Joist");
}

TEST_F(VersionFileTest, MalformedStringTableIsAnError) {
  // The last value has no terminating NUL.
  std::string block = make_version_block(0, 0x3f, "ProductName\0Joi"s);
  // Drops the final NUL, so the table's last value runs to the end of the block.
  block.pop_back();
  const version_info info(write("v", make_elf(vb::section_name, block)));
  EXPECT_EQ(error_text([&] { info.value("FileVersion", "<unknown>", us_english); }),
            "Could not get version value StringFileInfo\\040904e4\\FileVersion");
  const std::string has = error_text([&] { info.has_value("FileVersion", us_english); });
  // has_value raises a different error than value, carrying the source location, EBADMSG and the
  // failing call's text; it is compared as a prefix.
  EXPECT_EQ(has.rfind("stdplus/windows/version_info.cpp(112):Error " + std::to_string(EBADMSG) +
                          ".\"VerQueryValueA ( &*m_info.begin() , const_cast< char* >( "
                          "full_value_name.str().c_str() ) , reinterpret_cast< void** >( &buffer ) , "
                          "&len )\".",
                      0),
            0u)
      << has;
}

TEST_F(VersionFileTest, FilesWithoutVersionInformation) {
  const std::string good = make_elf(vb::section_name, make_version_block(0, 0x3f, some_strings));
  std::string wrong_magic = make_elf(vb::section_name, make_version_block(0, 0x3f, some_strings));
  // Toggles bit 0x20 of the first byte after the ELF header.
  wrong_magic[sizeof(Elf64_Ehdr)] ^= 0x20;
  std::string huge_count = good;
  // Three header corruptions: a section count far past the file, a section-name index beyond the
  // sections present, and a section-table offset so large that adding to it overflows.
  reinterpret_cast<Elf64_Ehdr*>(huge_count.data())->e_shnum = 0xfff0;
  std::string names_out_of_file = good;
  reinterpret_cast<Elf64_Ehdr*>(names_out_of_file.data())->e_shstrndx = 7;
  std::string headers_past_end = good;
  reinterpret_cast<Elf64_Ehdr*>(headers_past_end.data())->e_shoff = ~std::uint64_t{0} - 8;

  // Plain text, an empty file, the right block under another section name, a block too short, and
  // cut-off headers must all fail the same way.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"text", "[glue]\nperimeter_of_adhesion=1.0\n"},
      {"empty", ""},
      {"other_section", make_elf("other_section", make_version_block(0, 0x3f, some_strings))},
      {"short_block", make_elf(vb::section_name, "BSVERS01")},
      {"wrong_magic", wrong_magic},
      {"truncated_headers", good.substr(0, good.size() - 10)},
      {"truncated_header", good.substr(0, 30)},
      {"huge_count", huge_count},
      {"names_out_of_file", names_out_of_file},
      {"headers_past_end", headers_past_end},
  };
  for (const auto& file : files)
    EXPECT_EQ(error_text([&] { version_info info(write(file.first, file.second)); }),
              "GetFileVersionInfoSize failed")
        << file.first;
  // A file that does not exist gives the same message as one that cannot be parsed.
  EXPECT_EQ(error_text([&] { version_info info((m_dir / "missing").string()); }),
            "GetFileVersionInfoSize failed");
  // The intact file reads.
  EXPECT_NO_THROW(version_info info(write("good", good)));
}

}  // namespace
