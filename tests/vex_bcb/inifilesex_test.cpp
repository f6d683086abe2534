/*
 * Tests TMemIniFileEx, an in-memory INI store loaded from a file, a string or a TStrings, along
 * with TStringListEx file loading and the TStringsUpdater guard. Lookups ignore the case of
 * section and key names but keep any spaces around "=". Writes replace a key in place or append
 * it. AsString, GetStrings and UpdateFile emit each section followed by an empty line, and the
 * written text uses CRLF. Nothing reaches the disk until UpdateFile. Open failures raise
 * EFOpenError, write failures raise EFCreateError, and in both cases the content already held is
 * left untouched. The fixture gives each test its own temporary folder.
 */
#include <gtest/gtest.h>

#include "common/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "vcl/Classes.h"
#include "vcl/SysUtils.h"
#include "vex_bcb/ClassesEx.h"
#include "vex_bcb/StringsUpdater.h"
#include "vex_bcb/inifilesEx.h"

namespace fs = std::filesystem;

namespace {

// Both test fixtures share this class through the aliases below.
class temp_folder : public ::testing::Test {
 protected:
  // Full path of name inside this test's folder.
  std::string path(const std::string& name) const { return m_folder.path(name); }
  // Binary mode writes the given line endings, including lone CRs, byte for byte.
  static void write(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string read(const std::string& file) { return test_support::temp_folder::read_file(file); }
  // Copies every entry as std::string so a whole list compares against one vector literal.
  static std::vector<std::string> lines_of(const TStrings& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list[i].str());
    return out;
  }

  test_support::temp_folder m_folder{"brindlast_inifilesex"};
  // A reference into m_folder; it is valid only because this member is declared, and so
  // initialised, after m_folder.
  const fs::path& m_dir = m_folder.dir();
};

using IniFileEx = temp_folder;
using StringListEx = temp_folder;

// CRLF text containing a comment line and an empty line, both of which the loader drops.
const char* const six_lines = "[A]\r\nx=1\r\n;c\r\n\r\n[B]\r\ny = 2\r\n";

}  // namespace

TEST_F(IniFileEx, LoadsSectionsAndFindsNamesWithoutCase) {
  write(path("a.ini"), six_lines);
  TMemIniFileEx ini(path("a.ini"), fmOpenRead);
  EXPECT_EQ(ini.FileName(), path("a.ini"));

  TStringList sections;
  ini.ReadSections(&sections);
  EXPECT_EQ(lines_of(sections), (std::vector<std::string>{"A", "B"}));
  TStringList values;
  ini.ReadSectionValues("B", &values);
  // Values come back as whole stored lines, spaces around "=" included.
  EXPECT_EQ(lines_of(values), (std::vector<std::string>{"y = 2"}));

  EXPECT_EQ(ini.ReadString("B", "y", "def"), "def");  // the key is "y "
  EXPECT_EQ(ini.ReadString("B", "y ", "def"), " 2");
  // Lower-case "a" and upper-case "X" still find section A and key x.
  EXPECT_EQ(ini.ReadString("a", "X", "def"), "1");
  EXPECT_EQ(ini.ReadString("C", "x", "def"), "def");

  TStringList all;
  ini.GetStrings(&all);
  // ";c" and the empty line are gone, and each section is followed by one empty line on output.
  EXPECT_EQ(lines_of(all), (std::vector<std::string>{"[A]", "x=1", "", "[B]", "y = 2", ""}));
}

TEST_F(IniFileEx, MissingFileOrNoNameStartsEmpty) {
  TMemIniFileEx missing(path("none.ini"), fmOpenRead);
  EXPECT_EQ(missing.AsString(), "");
  // An empty name behaves like a missing file.
  TMemIniFileEx unnamed(AnsiString(), fmOpenRead);
  EXPECT_EQ(unnamed.AsString(), "");
  EXPECT_FALSE(fs::exists(path("none.ini")));  // loading creates nothing
}

TEST_F(IniFileEx, WriteStringReplacesInPlaceAndAppends) {
  // Text given as a string is split on LF and parsed as if it came from a file.
  TMemIniFileEx ini(AnsiString("[A]\nx=1\nw=2\n[B]\ny = 2"));
  ini.WriteString("a", "X", "5");  // existing key keeps its place and spelling
  ini.WriteString("A", "v", "6");
  ini.WriteString("C", "z", "0");
  // Trace: x keeps its place with the value 5, v is appended after w at the end of A, and C
  // becomes a new section at the end; every section ends with an empty CRLF line.
  EXPECT_EQ(ini.AsString(), "[A]\r\nx=5\r\nw=2\r\nv=6\r\n\r\n[B]\r\ny = 2\r\n\r\n[C]\r\nz=0\r\n\r\n");
}

TEST_F(IniFileEx, EmptyValueAndTheEmptyAllowedFlag) {
  TMemIniFileEx ini(AnsiString("[S]\nk=\nv=x"));
  EXPECT_EQ(ini.ReadString("S", "k", "def"), "");
  // The fourth argument decides whether an empty stored value counts: true gives "" (as the
  // three-argument call does), false gives the default. A missing key gives the default either
  // way.
  EXPECT_EQ(ini.ReadString("S", "k", "def", true), "");
  EXPECT_EQ(ini.ReadString("S", "k", "def", false), "def");
  EXPECT_EQ(ini.ReadString("S", "v", "def", false), "x");
  EXPECT_EQ(ini.ReadString("S", "none", "def", true), "def");
}

TEST_F(IniFileEx, ParsingRules) {
  // Lines before the first section, comments and empty lines are dropped;
  // blank-only lines and lines without "=" are kept; "[" alone is a line.
  TStringList source;
  // Trace: "lost=1" comes before any section and is dropped, as are ";comment" and "". "  " and
  // "plain" have no "=" but stay. "[" is an ordinary line. "[]" opens a section with an empty
  // name, holding "=v". The second [S] holds k=second.
  source.SetText("lost=1\n[S]\n;comment\n\n  \nplain\n[\n[]\n=v\n[S]\nk=second");
  TMemIniFileEx ini(&source);
  TStringList sections;
  ini.ReadSections(&sections);
  // Sections keep file order, with duplicates and the empty name included.
  EXPECT_EQ(lines_of(sections), (std::vector<std::string>{"S", "", "S"}));
  TStringList values;
  ini.ReadSectionValues("S", &values);
  EXPECT_EQ(lines_of(values), (std::vector<std::string>{"  ", "plain", "["}));
  TStringList keys;
  ini.ReadSection("S", &keys);
  // A line without "=" yields an empty key name.
  EXPECT_EQ(lines_of(keys), (std::vector<std::string>{"", "", ""}));
  // A repeated section: lookups find the first one.
  EXPECT_EQ(ini.ReadString("S", "k", "def"), "def");
  // An empty section name and an empty key find the "=v" line.
  EXPECT_EQ(ini.ReadString("", "", "def"), "v");
}

TEST_F(IniFileEx, SectionOperations) {
  TMemIniFileEx ini(AnsiString("[A]\nx=1\ny=2\n[B]\nz=3\n[C]\n"));
  TStringList keys;
  // The stale entry must go: ReadSection replaces the target list, and its update bracket ends
  // balanced.
  keys.Add("stale");
  ini.ReadSection("A", &keys);
  EXPECT_EQ(lines_of(keys), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(keys.UpdateCount(), 0);
  ini.ReadSection("none", &keys);
  // A missing section leaves the target empty rather than unchanged.
  EXPECT_EQ(keys.Count(), 0);

  // The section list's objects belong to the INI file: an owning target
  // must not receive them.
  TStringList names;
  // An owning list would delete any object it received; every object must therefore arrive as
  // null.
  names.OwnsObjects = true;
  ini.ReadSections(&names);
  ASSERT_EQ(names.Count(), 3);
  for (int i = 0; i < names.Count(); ++i) EXPECT_EQ(names.GetObject(i), nullptr);

  // Section names match regardless of case.
  EXPECT_TRUE(ini.SectionExists("b"));
  EXPECT_FALSE(ini.SectionExists("C"));  // no keys
  EXPECT_TRUE(ini.ValueExists("A", "Y"));
  ini.DeleteKey("A", "X");
  // Deleting a key or erasing a section that does not exist does nothing.
  ini.DeleteKey("none", "y");
  ini.EraseSection("b");
  ini.EraseSection("none");
  // Trace: x is removed and B is erased; C has no keys but is still written.
  EXPECT_EQ(ini.AsString(), "[A]\r\ny=2\r\n\r\n[C]\r\n\r\n");

  // Returns the section's own list, so a line added to it is seen by lookups at once.
  TStrings* added = ini.AddSection("D");
  added->Add("k=v");
  EXPECT_EQ(ini.ReadString("d", "K", ""), "v");
  ini.Clear();
  EXPECT_EQ(ini.AsString(), "");
}

TEST_F(IniFileEx, GetStringsAppends) {
  TMemIniFileEx ini(AnsiString("[A]\nx=1"));
  TStringList list;
  list.Add("kept");
  ini.GetStrings(&list);
  // Unlike ReadSection, GetStrings appends after what the list already holds.
  EXPECT_EQ(lines_of(list), (std::vector<std::string>{"kept", "[A]", "x=1", ""}));
}

TEST_F(IniFileEx, UpdateFileWritesCrLfAndRoundTrips) {
  const std::string file = path("round.ini");
  // Mixes LF, a lone CR and CRLF, and adds a line without "=" and an empty section.
  write(file, "before=1\n[A]\rx=1\n\n[b]\r\ny = 2\r\nno equals\r\n[Empty]\n");
  {
    TMemIniFileEx ini(file, fmOpenRead);
    // True is stored as "1".
    ini.WriteBool("A", "flag", true);
    ini.UpdateFile();
  }
  const std::string expected = "[A]\r\nx=1\r\nflag=1\r\n\r\n[b]\r\ny = 2\r\nno equals\r\n\r\n[Empty]\r\n\r\n";
  EXPECT_EQ(read(file), expected);  // the line before the first section is gone
  TMemIniFileEx again(file, fmOpenRead);
  // Reloading the written file gives the same text, so the output format is stable.
  EXPECT_EQ(again.AsString(), expected);

  // Changes without UpdateFile never reach the file.
  again.WriteString("A", "x", "2");
  EXPECT_EQ(read(file), expected);

  // LoadValues discards the memory copy in favour of the file.
  again.LoadValues();
  // The in-memory x=2 is lost.
  EXPECT_EQ(again.ReadString("A", "x", ""), "1");
  fs::remove(file);
  // Reloading from a missing file gives empty content, not an error.
  again.LoadValues();
  EXPECT_EQ(again.AsString(), "");
}

TEST_F(IniFileEx, FailedWritesRaiseAndKeepTheContent) {
  TMemIniFileEx unnamed(AnsiString("[A]\nx=1"));
  // With no file name there is nowhere to write.
  EXPECT_THROW(unnamed.UpdateFile(), EFCreateError);

  // A file under a plain file cannot be created, whoever runs the test.
  write(path("plain"), "");
  const std::string bad = path("plain") + "/s.ini";
  TMemIniFileEx ini(bad, fmOpenRead);
  ini.WriteString("A", "x", "1");
  const AnsiString before = ini.AsString();
  EXPECT_THROW(ini.UpdateFile(), EFCreateError);
  EXPECT_THROW(ini.SaveToFile(m_dir.string()), EFCreateError);  // a folder
  // Both failed writes left the held content as it was.
  EXPECT_EQ(ini.AsString(), before);
}

TEST_F(IniFileEx, BackslashNamesReachTheFile) {
  write(path("b.ini"), "[A]\nx=1\n");
  // The test expects a name written with a backslash separator to reach the same file as the "/"
  // path.
  const std::string name = m_dir.string() + "\\b.ini";
  TMemIniFileEx ini(name, fmOpenRead);
  EXPECT_EQ(ini.ReadString("A", "x", ""), "1");
  ini.WriteString("A", "x", "2");
  ini.UpdateFile();
  EXPECT_EQ(read(path("b.ini")), "[A]\r\nx=2\r\n\r\n");
}

TEST_F(IniFileEx, ExistingFileThatCannotBeOpenedRaises) {
  const std::string file = path("locked.ini");
  write(file, "[A]\nx=1\n");
  EXPECT_THROW(TMemIniFileEx(file, fmOpenWrite), EFOpenError);  // no read access in that mode
  // Read-write access with a share flag opens the file normally.
  EXPECT_NO_THROW(TMemIniFileEx(file, fmOpenReadWrite | fmShareDenyWrite));
  if (::geteuid() != 0) {  // the super-user reads anything
    fs::permissions(file, fs::perms::none);
    EXPECT_THROW(TMemIniFileEx(file, fmOpenRead), EFOpenError);
  }
}

TEST_F(StringListEx, LoadsEveryLineEndingAndClosesTheFile) {
  const std::string file = path("lines.txt");
  // CRLF, a lone CR, LF, an empty line and no final line ending.
  write(file, "a\r\nb\rc\n\nd");
  TStringListEx list;
  list.Add("old");
  list.LoadFromFileEx(file, fmOpenRead | fmShareDenyNone);
  EXPECT_EQ(lines_of(list), (std::vector<std::string>{"a", "b", "c", "", "d"}));
  // The old entry was replaced, and the update bracket is balanced.
  EXPECT_EQ(list.UpdateCount(), 0);

  // Loading many times must not run out of file handles.
  for (int i = 0; i < 2000; ++i) list.LoadFromFileEx(file, fmOpenRead);
  EXPECT_EQ(list.Count(), 5);
}

TEST_F(StringListEx, OpenFailuresRaiseAndKeepTheEntries) {
  const std::string file = path("lines.txt");
  write(file, "a\n");
  struct row {
    std::string name;
    // Same width as the fm mode flags.
    unsigned short mode;
  };
  const row rows[] = {
      {path("missing.txt"), fmOpenRead},
      {m_dir.string(), fmOpenRead},  // a folder
      {file, fmOpenWrite},
      {file, fmCreate},  // a load never creates or truncates
  };
  for (const row& r : rows) {
    TStringListEx list;
    list.Add("kept");
    EXPECT_THROW(list.LoadFromFileEx(r.name, r.mode), EFOpenError) << r.name << " mode " << r.mode;
    EXPECT_EQ(lines_of(list), (std::vector<std::string>{"kept"}));
  }
  // Neither the write-mode nor the create-mode attempt touched the file.
  EXPECT_EQ(read(file), "a\n");
}

// Each updater raises UpdateCount on construction and lowers it on destruction, including during
// unwinding.
TEST(StringsUpdater, BracketsTheUpdateAlsoOnAnException) {
  TStringList list;
  {
    const TStringsUpdater outer(&list);
    EXPECT_EQ(list.UpdateCount(), 1);
    try {
      const TStringsUpdater inner(&list);
      EXPECT_EQ(list.UpdateCount(), 2);
      throw EAbort();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(list.UpdateCount(), 1);
  }
  EXPECT_EQ(list.UpdateCount(), 0);
}

TEST_F(IniFileEx, ValueAfterTheFirstEqualsAndNoWriteOnDestruction) {
  const std::string file = path("kept.ini");
  // The value itself contains "=", so the line must be split at the first one only.
  write(file, "[A]\nformula=a=b\n");
  {
    TMemIniFileEx ini(file, fmOpenRead);
    EXPECT_EQ(ini.ReadString("A", "formula", ""), "a=b");
    ini.WriteString("A", "formula", "c");
  }  // destroyed without UpdateFile
  // Destruction discarded the change and wrote nothing.
  EXPECT_EQ(read(file), "[A]\nformula=a=b\n");
}
