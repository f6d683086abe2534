#include "stdplus/command_line.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using values = std::set<std::string>;
using arguments = std::map<std::string, values>;

// Everything a command line holds, read through its interface: for each
// expected name, whether it is there and all of its values.
void expect_arguments(const char* text, const arguments& expected) {
  const stdplus::command_line line(text);
  for (const auto& [name, expected_values] : expected) {
    EXPECT_TRUE(line.has(name)) << "text [" << text << "] name [" << name << "]";
    if (expected_values.empty()) {
      EXPECT_THROW(line.value(name), stdplus::command_line::argument_not_found)
          << "text [" << text << "] name [" << name << "]";
    } else {
      EXPECT_EQ(line.value(name), *expected_values.begin())
          << "text [" << text << "] name [" << name << "]";
    }
  }
}

TEST(CommandLine, TokensSplitIntoNamesAndValues) {
  struct row {
    const char* text;
    arguments expected;
  };
  const std::vector<row> rows = {
      // "=" before the drive's ":" separates; ":" alone separates as well.
      {R"(-open=C:\j\a.jdf)", {{"-open", {R"(C:\j\a.jdf)"}}}},
      {R"(-open:C:\j\a.jdf)", {{"-open", {R"(C:\j\a.jdf)"}}}},
      // Quotes group a token with a blank in it.
      {R"("-analyze=C:\My Joists\a.jaf")", {{"-analyze", {R"(C:\My Joists\a.jaf)"}}}},
      // Without quotes the blank ends the token.
      {R"(-analyze=C:\My Joists\a.jaf)",
       {{"-analyze", {R"(C:\My)"}}, {R"(Joists\a.jaf)", {}}}},
      // A bare path splits at the drive's colon.
      {R"(C:\j\a.jdf)", {{"C", {R"(\j\a.jdf)"}}}},
      {"-version", {{"-version", {}}}},
      {"-version -show-floor-parameters", {{"-version", {}}, {"-show-floor-parameters", {}}}},
      // A value may hold further separators, and may be empty.
      {"-x=a:b=c", {{"-x", {"a:b=c"}}}},
      {"-x=", {{"-x", {""}}}},
      // Tabs are skipped between tokens but do not end an unquoted one.
      {"\t-a\tb -c", {{"-a\tb", {}}, {"-c", {}}}},
      // A quote inside an unquoted token is an ordinary character.
      {R"(-a=x"y)", {{"-a", {R"(x"y)"}}}},
      // An unterminated quote runs to the end of the text.
      {R"("-open=a b)", {{"-open", {"a b"}}}},
      // Blanks left after a token, or a text of blanks only, enter the empty name.
      {"-version  ", {{"-version", {}}, {"", {}}}},
      {" \t ", {{"", {}}}},
      {R"(-a "")", {{"-a", {}}, {"", {}}}},
  };
  for (const row& r : rows) expect_arguments(r.text, r.expected);
}

TEST(CommandLine, EmptyAndNullTextsGiveNoArguments) {
  for (const char* text : {static_cast<const char*>(nullptr), ""}) {
    const stdplus::command_line line(text);
    EXPECT_FALSE(line.has(""));
    EXPECT_FALSE(line.has("-open"));
  }
  // One trailing blank is the delimiter of the last token and adds nothing.
  EXPECT_FALSE(stdplus::command_line("-version ").has(""));
}

TEST(CommandLine, RepeatedNameKeepsSortedDistinctValues) {
  const stdplus::command_line line("-open=b -open=a -open=b -open");
  EXPECT_TRUE(line.has("-open"));
  EXPECT_EQ(line.value("-open"), "a");
  // Names are case-sensitive.
  EXPECT_FALSE(line.has("-OPEN"));
}

TEST(CommandLine, MissingArgumentRaisesWithItsName) {
  const stdplus::command_line line("-analyze=a.jaf");
  try {
    line.value("-open");
    FAIL() << "no exception";
  } catch (const stdplus::command_line::argument_not_found& e) {
    EXPECT_STREQ(e.what(), "command-line argument \"-open\" not found");
    EXPECT_EQ(e.name(), "-open");
  }
}

TEST(CommandLine, NameWithoutValueRaisesOnValue) {
  // "-open" given alone: has() is true, yet there is no value to return.
  const stdplus::command_line line("-open -analyze");
  ASSERT_TRUE(line.has("-open"));
  try {
    line.value("-open");
    FAIL() << "no exception";
  } catch (const stdplus::command_line::argument_not_found& e) {
    EXPECT_STREQ(e.what(), "command-line argument \"-open\" not found");
    EXPECT_EQ(e.name(), "-open");
  }
}

TEST(CommandLine, ArgumentsJoinIntoATextThatReadsBack) {
  const char* argv[] = {"BrindlastSelector", R"(-analyze=C:\My Joists\a.jaf)", "-version",
                        "", "-x=y"};
  const std::string text = stdplus::command_line_text(5, argv);
  EXPECT_EQ(text, R"("-analyze=C:\My Joists\a.jaf" -version "" -x=y)");
  expect_arguments(text.c_str(), {{"-analyze", {R"(C:\My Joists\a.jaf)"}},
                                  {"-version", {}},
                                  {"", {}},
                                  {"-x", {"y"}}});
  EXPECT_EQ(stdplus::command_line_text(1, argv), "");
}

TEST(CommandLine, EveryArgumentReadsBackOrIsRefusedByName) {
  // Kept: a quote inside a token without blanks, tabs inside or leading.
  const char* kept[] = {"BrindlastSelector", R"(-open=a"b".jdf)", "x\ty", "\t-open=a.jdf",
                        "\t"};
  const std::string text = stdplus::command_line_text(5, kept);
  EXPECT_EQ(text, "-open=a\"b\".jdf x\ty \"\t-open=a.jdf\" \"\t\"");
  expect_arguments(text.c_str(), {{"-open", {R"(a"b".jdf)"}},
                                  {"x\ty", {}},
                                  {"\t-open", {"a.jdf"}},
                                  {"\t", {}}});

  // Refused: a quote in an argument that needs quotes, or at its start.
  for (const char* argument : {R"(-open=My "best" joist.jdf)", R"("a.jdf)", "\t\"", R"(" ")"}) {
    const char* argv[] = {"BrindlastSelector", "-analyze", argument};
    try {
      stdplus::command_line_text(3, argv);
      ADD_FAILURE() << argument;
    } catch (const stdplus::argument_not_representable& e) {
      EXPECT_EQ(e.argument(), argument);
      EXPECT_NE(std::string(e.what()).find(argument), std::string::npos) << e.what();
    }
  }
}

}  // namespace
