/*
 * Tests the stream types that write into an AnsiString or a TStrings list: text written with << is
 * read back through str() or through the list's lines, and a callback given at construction is
 * counted once per flush. The TStrings_stream cases are table driven, with std::flush after each
 * write, so they fix where lines are cut or joined across flush boundaries. Append on the stream
 * buffer is also called directly, without a stream.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vex_bcb/AnsiString_stream.h"
#include "vex_bcb/AnsiStringfmt.h"
#include "vex_bcb/TStrings_stream.h"

namespace {

// Copies the list's lines into std::string so whole lists compare with EXPECT_EQ and print
// readably on failure.
std::vector<std::string> lines_of(const TStrings& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i].str());
  return out;
}

TEST(AnsiStringStream, CollectsEverythingWritten) {
  vex_bcb::AnsiString_stream empty;
  EXPECT_EQ(empty.str(), "");

  // Longer than several buffers, no flush before str().
  std::string expected;
  vex_bcb::AnsiString_stream s;
  // 1000 characters is more than the 260-character buffer, so str() must gather both text already
  // flushed and text still in the put area.
  for (int i = 0; i < 1000; ++i) {
    const char c = static_cast<char>('a' + i % 26);
    s << c;
    expected += c;
  }
  EXPECT_EQ(s.str().str(), expected);
  // Writing after str() must still append, so reading the text does not end the stream.
  s << " and more";
  EXPECT_EQ(s.str().str(), expected + " and more");
}

TEST(AnsiStringStream, ClearDropsUnflushedCharacters) {
  vex_bcb::AnsiString_stream s;
  s << "abc";
  // Clear discards even characters not yet flushed; the second round shows flushed "x" and
  // buffered "y" both go.
  s.Clear();
  EXPECT_EQ(s.str(), "");
  s << "x" << std::flush << "y";
  s.Clear();
  s << "z";
  EXPECT_EQ(s.str(), "z");
}

TEST(AnsiStringStream, NumbersInTheClassicForm) {
  vex_bcb::AnsiString_stream s;
  // Fixed notation with precision 4 turns 1234567.5 into 1234567.5000, and the integer is expected
  // with no digit grouping.
  s.setf(std::ios::fixed, std::ios::floatfield);
  s.precision(4);
  s << 1234567.5 << ' ' << 12345;
  EXPECT_EQ(s.str(), "1234567.5000 12345");
}

TEST(AnsiStringStream, PumpRunsAtEveryFlush) {
  int pumps = 0;
  vex_bcb::AnsiString_stream s([&] { ++pumps; });
  // The first character overflows the empty put area, which flushes too.
  s << "a";
  EXPECT_EQ(pumps, 1);
  s << std::flush;
  EXPECT_EQ(pumps, 2);
  s << std::string(600, 'b');  // two overflows of the 260-character buffer
  EXPECT_EQ(pumps, 4);
  // One character plus 600, so none is lost across the overflows.
  EXPECT_EQ(s.str().Length(), 601);
}

TEST(AnsiStringfmt, BuildsTextInOneExpression) {
  // The temporary converts straight to AnsiString; std::fixed keeps the default precision of 6,
  // giving 2.500000.
  const AnsiString text = vex_bcb::AnsiStringfmt() << "Span " << 12 << "' " << std::fixed << 2.5;
  EXPECT_EQ(text, "Span 12' 2.500000");
  EXPECT_EQ((vex_bcb::AnsiStringfmt() << std::string("x") << AnsiString("y")).str(), "xy");
}

struct lines_case {
  const char* name;
  std::vector<std::string> writes;  // each followed by a flush
  std::vector<std::string> lines;
};

TEST(TStringsStream, CutsLinesAtLineFeeds) {
  const lines_case cases[] = {
      {"two lines", {"a\nb\n"}, {"a", "b"}},
      {"empty lines are not added", {"a\n\nb\n"}, {"a", "b"}},
      {"carriage returns dropped", {"a\r\n"}, {"a"}},
      {"a line over two flushes is joined", {"abc", "def\n"}, {"abcdef"}},
      {"a line feed after a flush ends the line", {"abc", "\ndef\n"}, {"abc", "def"}},
      {"text without a final line feed", {"a\nlast"}, {"a", "last"}},
  };
  for (const lines_case& c : cases) {
    SCOPED_TRACE(c.name);
    TStringList list;
    vex_bcb::TStrings_stream s(&list);
    // Flushing after each write lets a line split over two writes test joining.
    for (const std::string& w : c.writes) s << w << std::flush;
    EXPECT_EQ(lines_of(list), c.lines);
  }
}

TEST(TStringsStream, TextReachesTheListAtFlushOrDestruction) {
  TStringList list;
  {
    vex_bcb::TStrings_stream s(&list);
    s << "first\nsecond";
    // Before any flush even the completed "first" line has not reached the list.
    EXPECT_EQ(list.Count(), 0);  // nothing flushed yet
    s << std::endl;
    EXPECT_EQ(lines_of(list), (std::vector<std::string>{"first", "second"}));
    s << "tail";
  }
  // Leaving the scope destroys the stream, which delivers the unterminated "tail" as a last line.
  EXPECT_EQ(lines_of(list), (std::vector<std::string>{"first", "second", "tail"}));
}

TEST(TStringsStream, LongLinesArriveWhole) {
  TStringList list;
  const std::string long_line(10000, 'x');
  {
    vex_bcb::TStrings_stream s(&list);
    // 10000 characters overflow the buffer many times, yet the list must get them as one line.
    s << long_line << '\n' << "after";
  }
  EXPECT_EQ(lines_of(list), (std::vector<std::string>{long_line, "after"}));
}

TEST(TStringsStream, NotificationAfterEveryFlush) {
  TStringList list;
  int notes = 0;
  vex_bcb::TStrings_stream s(&list, [&] { ++notes; });
  s << "a" << std::flush << "b\n" << std::flush;
  EXPECT_EQ(notes, 3);  // the first character's overflow, then two flushes
  EXPECT_EQ(lines_of(list), (std::vector<std::string>{"ab"}));
}

TEST(TStringsStream, AppendJoinsOrStartsLines) {
  TStringList list;
  list.Add("kept");
  vex_bcb::TStrings_streambuf buf(&list);
  buf.Append("new", false);  // a list that already holds lines gets a new line
  // true joins onto the last line, so "new" becomes "newer"; an empty join leaves it unchanged.
  buf.Append("er", true);
  buf.Append("", true);
  // false starts a fresh line even after a join.
  buf.Append("next", false);
  EXPECT_EQ(lines_of(list), (std::vector<std::string>{"kept", "newer", "next"}));
}

}  // namespace
