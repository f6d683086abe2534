/*
 * Tests the AnsiString helpers and TStringList: indexing and Pos count from 1 with 0 for not
 * found, failed conversions give a default or throw EConvertError, and text comparison folds only
 * ASCII letters. The list test covers line splitting, name=value lookup and freeing owned objects.
 */
#include <gtest/gtest.h>

#include "vcl/AnsiString.h"
#include "vcl/Classes.h"
#include "vcl/SysUtils.h"

TEST(AnsiString, OneBasedAccessAndHelpers) {
  const AnsiString s("  Hello=World ");
  EXPECT_EQ(s[3], 'H');
  // Two blanks and "Hello" come first, so "=" is character 2 + 5 + 1 = 8.
  EXPECT_EQ(s.Pos("="), 8);
  EXPECT_EQ(s.Pos("x"), 0);
  // SubString takes a one-based start and a length.
  EXPECT_EQ(s.SubString(3, 5), "Hello");
  EXPECT_EQ(s.Trim(), "Hello=World");
  EXPECT_EQ(AnsiString("abC").UpperCase(), "ABC");
  EXPECT_EQ(AnsiString("0x1F").ToIntDef(-1), 31);
  EXPECT_EQ(AnsiString("yes").ToIntDef(-1), -1);
  EXPECT_THROW(AnsiString("1.5x").ToDouble(), EConvertError);
  EXPECT_DOUBLE_EQ(AnsiString("1.5").ToDouble(), 1.5);
  EXPECT_TRUE(SameText("Options", "options"));
  // Only A to Z fold, so names compare alike under every locale: the
  // Latin-1 letters "\xC4" and "\xE4" stay different bytes.
  EXPECT_FALSE(SameText("\xC4rger", "\xE4rger"));
  EXPECT_LT(AnsiCompareText("[", "a"), 0);  // "[" sorts before the letters, as in ASCII
  EXPECT_GT(AnsiCompareText("A", "["), 0);
}

TEST(TStringList, LinesNamesAndOwnership) {
  TStringList list;
  // CRLF, a lone CR and a lone LF each end a line, and "\n\n" leaves an empty line, giving a=1,
  // B=2, c, "" and d.
  list.SetText("a=1\r\nB=2\rc\n\nd");
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(list[3], "");
  // Values finds the name without regard to case, and a line with no "=" has an empty name.
  EXPECT_EQ(list.Values("b"), "2");
  EXPECT_EQ(list.Names(2), "");
  EXPECT_EQ(list.IndexOf("C"), 2);
  EXPECT_THROW(list.Get(5), EStringListError);

  struct counted : TObject {
    int* n;
    explicit counted(int* c) : n(c) {}
    ~counted() override { ++*n; }
  };
  int deleted = 0;
  {
    TStringList owning;
    owning.OwnsObjects = true;
    owning.AddObject("x", new counted(&deleted));
    owning.AddObject("y", new counted(&deleted));
    // With OwnsObjects set, Delete frees the removed line's object at once and the list's
    // destructor frees the rest.
    owning.Delete(0);
    EXPECT_EQ(deleted, 1);
  }
  EXPECT_EQ(deleted, 2);
}
