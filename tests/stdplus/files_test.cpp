/*
 * Tests the stdplus file helpers, each against a fresh temporary folder per test: copying,
 * deleting, existence checks with and without wildcards, creating folders, read-only checks, path
 * text, the local data folder, local time and the errno-based call check. Each test makes its
 * files through the FilesTest fixture, calls one helper, then checks both the result or exception
 * text and what is left on disk. Exception texts are compared whole, so they pin down the exact
 * message each helper raises. Environment variables and the time zone change only inside
 * scoped_env blocks, so later tests see the earlier values.
 */
#include "stdplus/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/scoped_env.h"
#include "common/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "stdplus/windows/check_win32_call.h"
#include "stdplus/windows/special_folder.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed afterwards. path() has no trailing
// separator.
class FilesTest : public ::testing::Test {
 protected:
  // Every name is resolved inside the fixture's own folder, so a test never reaches outside it;
  // the empty default yields the folder itself.
  std::string path(const std::string& name = "") const { return m_folder.path(name); }
  void write(const std::string& name, const std::string& content) const { m_folder.write(name, content); }
  std::string read(const std::string& name) const { return test_support::temp_folder::read_file(path(name)); }

  test_support::temp_folder m_folder{"brindlast_files"};
  // Binds to the temp folder's path object; this works only because m_folder is declared above,
  // since members are initialized in declaration order.
  const fs::path& m_dir = m_folder.dir();

  // Runs f and returns the what() text of a std::runtime_error it throws, or the marker "<no
  // exception>" when it returns normally; other exception types pass through and fail the test.
  template <typename F>
  static std::string error_text(F&& f) {
    try {
      f();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "<no exception>";
  }

 private:
};

// The quoted call text that file_copy's check puts in its message; the expected texts below put
// the reporting file's position and the errno value in front of it.
const std::string copy_call = "\"CopyFile( source.c_str() , dest.c_str() , fail_if_exists )\"";

// With fail_if_exists false, an existing and longer destination is replaced in full, not overlaid;
// with true, a new destination is made.
TEST_F(FilesTest, CopyCreatesOrOverwritesTheDestination) {
  write("a.xsl", "new content");
  write("b.xsl", "old content that is longer");
  // Paths composed with "\" name the same files.
  stdplus::file_copy(path() + "\\a.xsl", path() + "\\b.xsl", false);
  EXPECT_EQ(read("b.xsl"), "new content");
  stdplus::file_copy(path("a.xsl"), path("c.xsl"), true);
  EXPECT_EQ(read("c.xsl"), "new content");
}

TEST_F(FilesTest, CopyOntoExistingFileWithFailFlagRaisesTheCheckText) {
  write("a.xsl", "new");
  write("b.xsl", "old");
  // With fail_if_exists set, the copy raises EEXIST in the check's text and the destination keeps
  // its old bytes.
  EXPECT_EQ(error_text([&] { stdplus::file_copy(path("a.xsl"), path("b.xsl"), true); }),
            "stdplus/file_copy.cpp(9):Error " + std::to_string(EEXIST) + "." + copy_call + ".");
  EXPECT_EQ(read("b.xsl"), "old");
}

TEST_F(FilesTest, CopyOfMissingSourceLeavesNoDestination) {
  // A missing source raises ENOENT, and no empty destination file is left behind.
  EXPECT_EQ(error_text([&] { stdplus::file_copy(path("none.xsl"), path("b.xsl"), false); }),
            "stdplus/file_copy.cpp(9):Error " + std::to_string(ENOENT) + "." + copy_call + ".");
  EXPECT_FALSE(fs::exists(path("b.xsl")));
}

TEST_F(FilesTest, CopyOntoItselfFailsAndKeepsTheFile) {
  write("a.xsl", "keep me");
  // The destination spells the same file with "/./"; the test checks only that some error is
  // raised, and the source must keep its content rather than be truncated by opening it as the
  // destination.
  EXPECT_NE(error_text([&] { stdplus::file_copy(path("a.xsl"), path() + "/./a.xsl", false); }),
            "<no exception>");
  EXPECT_EQ(read("a.xsl"), "keep me");
}

TEST_F(FilesTest, CopyOfAFolderFails) {
  fs::create_directory(path("sub"));
  // Copying a folder raises EISDIR and creates no destination.
  EXPECT_EQ(error_text([&] { stdplus::file_copy(path("sub"), path("b.xsl"), false); }),
            "stdplus/file_copy.cpp(9):Error " + std::to_string(EISDIR) + "." + copy_call + ".");
  EXPECT_FALSE(fs::exists(path("b.xsl")));
}

TEST_F(FilesTest, DeleteRemovesAFileAndNamesAMissingOne) {
  write("old.log", "x");
  // A backslash-separated path is accepted; deleting the same file again raises ENOENT, with the
  // path quoted after the call text.
  stdplus::file_delete(path() + "\\old.log");
  EXPECT_FALSE(fs::exists(path("old.log")));

  const std::string missing = path("old.log");
  EXPECT_EQ(error_text([&] { stdplus::file_delete(missing); }),
            "stdplus/windows/file_delete_impl.cpp(16):Error " + std::to_string(ENOENT) +
                ".\"DeleteFileA( path.c_str() )\"->Delete file \"" + missing + "\"");
}

TEST_F(FilesTest, FileExistsFindsFilesAndFoldersWithWildcards) {
  write("J1204.frame", "");
  write("a[1].txt", "");
  write("b1.txt", "");
  write(".hidden.cfg", "");
  fs::create_directory(path("sub"));
  struct row {
    std::string path;
    bool expected;
  };
  // file_exists accepts folders as well as files; a pattern counts as found when an entry matches
  // it, and an empty path finds nothing.
  const std::vector<row> rows = {
      {path("J1204.frame"), true},
      {path() + "\\J1204.frame", true},
      {path("J1206.frame"), false},
      {path("sub"), true},
      {path("*.frame"), true},
      {path("J12?4.frame"), true},
      {path("*.xml"), false},
      // Brackets stand for themselves.
      {path("a[1].txt"), true},
      {path("b[1].txt"), false},
      // A wildcard also matches a name that begins with a dot.
      {path("*.cfg"), true},
      {"", false},
  };
  for (const row& r : rows) EXPECT_EQ(stdplus::file_exists(r.path), r.expected) << r.path;
}

// A folder's name is never a pattern: "*" and "?" in it stand for
// themselves (a folder "/*/*/" searches nothing), while the name looked for
// in it may still hold wildcards.
TEST_F(FilesTest, PathExistsAndFileExistsInTakeTheFolderAsItIsNamed) {
  fs::create_directories(path("star*/sub"));
  write("star*/J1204.frame", "");
  write("plain.txt", "");
  struct row {
    std::string path;
    bool expected;
  };
  // path_exists takes no wildcards: "st*", "*.txt" and "plain.tx?" are looked up as literal names
  // and fail, while the folder really named "star*" is found.
  const std::vector<row> paths = {
      {path("plain.txt"), true},
      {path() + "\\plain.txt", true},
      {path("star*"), true},
      {path("star*/J1204.frame"), true},
      {path("st*"), false},
      {path("*.txt"), false},
      {path("plain.tx?"), false},
      {"", false},
  };
  for (const row& r : paths) EXPECT_EQ(stdplus::path_exists(r.path), r.expected) << r.path;

  struct in_row {
    std::string folder;
    std::string name;
    bool expected;
  };
  // A trailing "/" on the folder is allowed, "sub" shows that folders match as names too, and an
  // empty name finds nothing even in a folder that has entries.
  const std::vector<in_row> searches = {
      {path("star*"), "J*.frame", true},
      {path("star*") + "/", "J12?4.frame", true},
      {path("star*"), "sub", true},
      {path("star*"), "*.txt", false},
      // The folder "s*" is not the folder "star*".
      {path("s*"), "J*.frame", false},
      {path("*"), "J1204.frame", false},
      {path(), "*.txt", true},
      {path(), "", false},
  };
  for (const in_row& r : searches)
    EXPECT_EQ(stdplus::file_exists_in(r.folder, r.name), r.expected) << r.folder << " " << r.name;
}

TEST_F(FilesTest, DirectoryExistsWithAndWithoutTrailingSeparator) {
  write("file.txt", "");
  fs::create_directory(path("sub"));
  struct row {
    std::string path;
    bool expected;
  };
  // A trailing "\\" or "/" is ignored, a wildcard in the last part can match a folder ("su*"), a
  // file is no directory even with a trailing separator, and the root "/" counts.
  const std::vector<row> rows = {
      {path("sub"), true},
      {path("sub") + "\\", true},
      {path("sub") + "/", true},
      {path() + "\\sub", true},
      {path("su*"), true},
      {path("file.txt"), false},
      {path("file.txt") + "\\", false},
      {path("missing"), false},
      {path("missing") + "\\", false},
      {"", false},
      {"/", true},
  };
  for (const row& r : rows) EXPECT_EQ(stdplus::directory_exists(r.path), r.expected) << r.path;
}

TEST_F(FilesTest, CreateDirectoryAcceptsAnExistingFolderUnlessAsked) {
  // Mixed separators and a trailing "/" are accepted; a second call with false passes over the
  // existing folder, and true turns the same case into an error whose code the message shows in
  // hex.
  const std::string folder = path() + "\\BrindlastSelector/";
  stdplus::create_directory(folder, false);
  EXPECT_TRUE(fs::is_directory(path("BrindlastSelector")));
  EXPECT_NO_THROW(stdplus::create_directory(folder, false));
  EXPECT_EQ(error_text([&] { stdplus::create_directory(folder, true); }),
            "Error (0x11) creating directory \"" + folder + "\"");
}

// A file in the way gives the same code as an existing folder; a missing parent gives a different
// code, so parents are not created.
TEST_F(FilesTest, CreateDirectoryOverAFileOrWithoutParentFails) {
  write("taken", "");
  EXPECT_EQ(error_text([&] { stdplus::create_directory(path("taken"), false); }),
            "Error (0x11) creating directory \"" + path("taken") + "\"");
  EXPECT_EQ(error_text([&] { stdplus::create_directory(path("no/such"), false); }),
            "Error (0x2) creating directory \"" + path("no/such") + "\"");
}

// By the permission bits, so also for root, whom the system lets write.
TEST_F(FilesTest, ReadOnlyFilesAndFoldersByTheirWriteBits) {
  write("plain.jdf", "");
  write("locked.jdf", "");
  fs::create_directory(path("folder"));
  fs::create_directory(path("locked"));
  // The file loses every write bit; the folder keeps only its owner's read and search bits.
  fs::permissions(path("locked.jdf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(path("locked"), fs::perms::owner_read | fs::perms::owner_exec);
  // Only group members may write: not this process, unless it is root.
  write("group.jdf", "");
  fs::permissions(path("group.jdf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write);
  EXPECT_FALSE(stdplus::is_read_only(path("plain.jdf")));
  EXPECT_TRUE(stdplus::is_read_only(path("locked.jdf")));
  EXPECT_FALSE(stdplus::is_read_only(path("folder")));
  // A folder path with backslashes and a trailing separator is judged by the folder's own bits; a
  // missing file is reported as not read-only.
  EXPECT_TRUE(stdplus::is_read_only(path() + "\\locked\\"));
  // group.jdf leaves writing to the group alone; the expected result is read-only unless the
  // effective user is root.
  EXPECT_EQ(stdplus::is_read_only(path("group.jdf")), ::geteuid() != 0);
  EXPECT_FALSE(stdplus::is_read_only(path("missing.jdf")));
  // Gives the locked folder its owner's bits back before the fixture removes the temporary folder.
  fs::permissions(path("locked"), fs::perms::owner_all);
}

// The same text in every locale of the tests.
TEST(SystemErrorText, IsTheSystemsEnglishText) {
  EXPECT_EQ(stdplus::system_error_text(ENOSPC), "No space left on device");
  EXPECT_EQ(stdplus::system_error_text(EACCES), "Permission denied");
  EXPECT_EQ(stdplus::system_error_text(ENOENT), "No such file or directory");
}

TEST(PathText, DirectoryOf) {
  // The result runs up to and including the last "\\" or "/", whichever comes later; a drive colon
  // with no separator keeps "C:", and a bare name comes back unchanged rather than empty.
  EXPECT_EQ(stdplus::directory_of(R"(C:\Program Files\Brindlast\BrindlastSelector.exe)"),
            R"(C:\Program Files\Brindlast\)");
  EXPECT_EQ(stdplus::directory_of("/opt/brindlast/view.xsl"), "/opt/brindlast/");
  EXPECT_EQ(stdplus::directory_of(R"(C:\a/b\c.ini)"), R"(C:\a/b\)");
  EXPECT_EQ(stdplus::directory_of("C:general.ini"), "C:");
  EXPECT_EQ(stdplus::directory_of("general.ini"), "general.ini");
}

using test_support::scoped_env;

TEST_F(FilesTest, LocalAppDataFolderFollowsXdgDataHome) {
  {
    // An absolute XDG_DATA_HOME becomes the result with a "/" appended, and the folder is created
    // when it is missing.
    scoped_env data_home("XDG_DATA_HOME", path("data").c_str());
    EXPECT_EQ(stdplus::windows::special_folder_path(CSIDL_LOCAL_APPDATA), path("data") + "/");
    // The folder is there for the program's logs.
    EXPECT_TRUE(fs::is_directory(path("data")));
  }
  {
    // With XDG_DATA_HOME unset, the result falls back to HOME plus "/.local/share/", which is
    // created too.
    scoped_env data_home("XDG_DATA_HOME", nullptr);
    scoped_env home("HOME", path("home").c_str());
    EXPECT_EQ(stdplus::windows::special_folder_path(CSIDL_LOCAL_APPDATA),
              path("home") + "/.local/share/");
    EXPECT_TRUE(fs::is_directory(path("home") + "/.local/share"));
  }
  {
    // A relative XDG_DATA_HOME does not count.
    scoped_env data_home("XDG_DATA_HOME", "relative/data");
    scoped_env home("HOME", path("home").c_str());
    EXPECT_EQ(stdplus::windows::special_folder_path(CSIDL_LOCAL_APPDATA),
              path("home") + "/.local/share/");
  }
  // The id 5 is refused with a fixed text.
  EXPECT_EQ(error_text([] { stdplus::windows::special_folder_path(5); }),
            "SHGetSpecialFolderLocation failed");
}

TEST(LocalTime, IsTheTimeOfTheLocalZone) {
  {
    // tzset must follow each TZ change, since the C library reads TZ only when it is called; the
    // outer tzset reads TZ again after scoped_env has restored it.
    scoped_env tz("TZ", "XYZ-05:30");
    ::tzset();
    // Reading the clock before and after bounds the instant local_time used, so the check holds
    // even if a second ticks in between.
    const std::time_t before = std::time(nullptr);
    const std::tm local = stdplus::local_time();
    const std::time_t after = std::time(nullptr);
    // The zone is 5 h 30 min east of UTC: reading the fields as UTC gives
    // the instant plus 19800 s.
    std::tm copy = local;
    // timegm treats the broken-down fields as UTC and ignores TZ, so its result differs from the
    // real instant by exactly the zone's offset.
    const std::time_t as_utc = ::timegm(&copy);
    EXPECT_GE(as_utc, before + 19800);
    EXPECT_LE(as_utc, after + 19800);
  }
  ::tzset();
}

TEST(CheckWin32Call, SuccessPassesAndUnexplainedFailureIsSilent) {
  // A nonzero result comes back as it is; zero with errno cleared also returns with no handler
  // call, so errno alone decides whether zero counts as a failure.
  EXPECT_EQ(stdplus::windows::check_win32_call(42, "Call()", "x.cpp", 1), 42);
  errno = 0;
  EXPECT_EQ(stdplus::windows::check_win32_call(0, "Call()", "x.cpp", 1), 0);
  errno = EACCES;
  std::string thrown;
  struct keep_text {
    std::string* into;
    void operator()(const std::string& text) const { *into = text; }
  };
  // With errno set, the text is built as file(position):Error, the errno value, the quoted call,
  // then "->" and the extra text, and it is handed to the given handler.
  stdplus::windows::check_win32_call(0, "Call( a , b )", "src/x.cpp", 7, "more", keep_text{&thrown});
  EXPECT_EQ(thrown, "src/x.cpp(7):Error " + std::to_string(EACCES) + ".\"Call( a , b )\"->more");
}

}  // namespace
