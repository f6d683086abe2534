/*
 * Tests ini_mem, an in-memory INI document: how text is read into sections and keys, how it is
 * written back, value conversion through ini_read and ini_write, the per-line report a read can
 * give, and ini_lookups, which lists the keys looked up while it exists. Most tests read a text
 * with read_text, then inspect it through keys_of or written, and the exact texts fix the reader's
 * rules for blanks, section lines, comments and line ends. Keys and sections are compared byte for
 * byte, so blanks and case are part of a name. A read adds to what the document holds instead of
 * replacing it.
 */
#include "stdplus/ini_mem.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using stdplus::ini_mem;
using key_list = std::vector<std::pair<std::string, std::string>>;

// Reads the text into a fresh document through the stream overload of read.
ini_mem read_text(const std::string& text) {
  ini_mem document;
  std::istringstream in(text);
  document.read(in);
  return document;
}

// write_ini_text is a free function reached through its ini_mem argument; the result is the
// document's full text form.
std::string written(const ini_mem& document) {
  std::ostringstream out;
  write_ini_text(document, out);
  return out.str();
}

// section() raises for a missing section, so callers pass only names that exist; the pairs come
// out in the key map's order, which the expected lists show to be byte order.
key_list keys_of(const ini_mem& document, const std::string& section) {
  const ini_mem::key_map& keys = document.section(section);
  return key_list(keys.begin(), keys.end());
}

// Only the "=" splits the line, so the blanks around it stay in the key "b " and the value " 2 ",
// and a lookup of "b" misses and gives the default.
TEST(ini_mem_read, keeps_blanks_of_keys_and_values) {
  const ini_mem document = read_text("a=1\n[S]\nb = 2 \n");
  EXPECT_EQ(keys_of(document, ""), (key_list{{"a", "1"}}));
  EXPECT_EQ(keys_of(document, "S"), (key_list{{"b ", " 2 "}}));
  EXPECT_EQ(document.get("S", "b ", "none"), " 2 ");
  EXPECT_EQ(document.get("S", "b", "none"), "none");
}

TEST(ini_mem_read, section_lines) {
  // Blanks before "[" are passed over; a line that does not end with "]" is
  // no section line; text in front of "[" is disregarded.
  const ini_mem document = read_text("  [S]\nk1=1\n[T] \nk2=2\nx[y]\nk3=3\n[]\nk4=4\n[ a b ]\nk5=5\n");
  // k2 lands in S because "[T] " ends in a blank, not "]", so it is passed over and S stays
  // current.
  EXPECT_EQ(keys_of(document, "S"), (key_list{{"k1", "1"}, {"k2", "2"}}));
  EXPECT_FALSE(document.has_section("T"));
  EXPECT_FALSE(document.has_section("T] "));
  // "x[y]" opens y, "[]" opens the empty section that also holds the keys before any section line,
  // and blanks inside the brackets are part of the name.
  EXPECT_EQ(keys_of(document, "y"), (key_list{{"k3", "3"}}));
  EXPECT_EQ(keys_of(document, ""), (key_list{{"k4", "4"}}));
  EXPECT_EQ(keys_of(document, " a b "), (key_list{{"k5", "5"}}));
}

TEST(ini_mem_read, comments_and_equals_signs) {
  const ini_mem document =
      read_text(";c=1\na;b=2\nk=v;w\nkk=v=w\n k = v \nno marks here\n=empty key\n[S]]\nx=[v]\nq[r=s]\n");
  // ";c=1" and "a;b=2" give no key: a ";" ahead of the first "=" keeps a line from being a key
  // line, while a ";" or a second "=" after it stays in the value; "no marks here" adds nothing,
  // and "=empty key" gives the empty key.
  EXPECT_EQ(keys_of(document, ""), (key_list{{"", "empty key"}, {" k ", " v "}, {"k", "v;w"}, {"kk", "v=w"}}));
  // In a line that ends with "]" the first "[" opens a section even after a
  // key-like start; a "=" before it makes a key line.
  EXPECT_EQ(keys_of(document, "S]"), (key_list{{"x", "[v]"}}));
  // In "q[r=s]" the "=" comes after the "[", so the line opens the section "r=s".
  EXPECT_TRUE(document.has_section("r=s"));
}

// A ";" is found past the blanks in front of it: an indented comment line
// holds no key, whatever "=" it holds.
TEST(ini_mem_read, indented_comment_lines) {
  const ini_mem document = read_text("[S]\n   ; note=1\n\t;k=v\nk=w\n");
  EXPECT_EQ(keys_of(document, "S"), (key_list{{"k", "w"}}));
}

TEST(ini_mem_read, header_alone_makes_an_empty_section) {
  const ini_mem document = read_text("[Empty]\n");
  EXPECT_TRUE(document.has_section("Empty"));
  EXPECT_TRUE(document.section("Empty").empty());
  EXPECT_FALSE(document.has_section(""));
  // A section is written as its header, its keys, then one blank line, even when it has no keys;
  // the empty section is not written, since no key line made it.
  EXPECT_EQ(written(document), "[Empty]\n\n");
}

TEST(ini_mem_read, later_key_replaces_and_reading_adds) {
  // The second "k" line replaces the first; the later read merges into S and adds T, and its last
  // line is read even without a line end.
  ini_mem document = read_text("[S]\nk=1\nk=2\n");
  std::istringstream more("[S]\nj=3\n[T]\nk=4");
  document.read(more);
  EXPECT_EQ(keys_of(document, "S"), (key_list{{"j", "3"}, {"k", "2"}}));
  EXPECT_EQ(keys_of(document, "T"), (key_list{{"k", "4"}}));
}

TEST(ini_mem_read, failed_stream_reads_nothing) {
  ini_mem document;
  std::istringstream in("[S]\nk=1\n");
  in.setstate(std::ios::failbit);
  document.read(in);
  // A stream that has already failed gives no lines, so the document stays empty and writes
  // nothing.
  EXPECT_EQ(written(document), "");
}

class ini_mem_line_ends : public testing::TestWithParam<std::string> {};

TEST_P(ini_mem_line_ends, read_the_same_document) {
  const ini_mem document = read_text(GetParam());
  EXPECT_EQ(keys_of(document, ""), (key_list{{"top", "0"}}));
  EXPECT_EQ(keys_of(document, "A"), (key_list{{"a", "1"}, {"b", " 2"}}));
  EXPECT_EQ(keys_of(document, "B"), (key_list{{"c", ""}}));
}

// The texts end lines with LF, CR, CR LF or a mix, add blank and comment lines and leave the last
// line end off; each must give the same keys, with " 2" keeping its blank and "c=" giving an empty
// value.
INSTANTIATE_TEST_SUITE_P(
    texts, ini_mem_line_ends,
    testing::Values("top=0\n[A]\na=1\nb= 2\n[B]\nc=\n", "top=0\r[A]\ra=1\rb= 2\r[B]\rc=\r",
                    "top=0\r\n[A]\r\na=1\r\nb= 2\r\n[B]\r\nc=\r\n",
                    "top=0\n\n[A]\r\ra=1\r\n\r\nb= 2\n[B]\rc=",
                    "top=0\n[A]\na=1\n;comment\nb= 2\n\n[B]\nc="));

TEST(ini_mem_access, get_set_and_lookups) {
  ini_mem document;
  // An empty document answers every lookup with the default or false and raises nothing.
  EXPECT_EQ(document.get("S", "k", "dflt"), "dflt");
  EXPECT_FALSE(document.has_section("S"));
  EXPECT_FALSE(document.has_key("S", "k"));

  document.set("S", "k", "1");
  document.set("S", "k", "2");
  // An empty value is still a present key: get returns "" and not the default.
  document.set("S", "empty", "");
  EXPECT_EQ(document.get("S", "k", "dflt"), "2");
  EXPECT_EQ(document.get("S", "empty", "dflt"), "");
  EXPECT_EQ(document.get("S", "other", "dflt"), "dflt");
  EXPECT_EQ(document.get("s", "k", "dflt"), "dflt");  // names are case-sensitive
  EXPECT_TRUE(document.has_key("S", "empty"));
  EXPECT_FALSE(document.has_key("S", "K"));
  EXPECT_FALSE(document.has_key("T", "k"));

  // The copy keeps its own map, so setting the original afterwards does not reach it.
  const ini_mem copy = document;
  document.set("S", "k", "3");
  EXPECT_EQ(copy.get("S", "k", ""), "2");
}

TEST(ini_mem_access, missing_section_raises) {
  ini_mem document;
  document.set("General", "k", "v");
  try {
    // The lookup does not fold case: "general" misses "General" and raises with the name in
    // brackets.
    document.section("general");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "section [general] does not exist");
  }
}

TEST(ini_mem_write, sections_and_keys_in_byte_order) {
  ini_mem document;
  document.set("b", "k", "1");
  document.set("A", "z", "2");
  document.set("A", "Z", "3");
  document.set("A", "ab", "4");
  document.set("A", "a", "5");
  document.set("A", "\xE9", "6");  // bytes above 127 sort after ASCII
  document.set("A", "", "7");
  document.set("\xE9t\xE9", "k", "8");
  document.set("Empty", "k", "9");
  std::istringstream in("[Empty2]\n");
  document.read(in);
  // Sections and keys come out in byte order: "A", "Empty", "Empty2", "b", then the high-byte
  // name; within A the empty key comes first and "Z" before "a"; a section made only by a header
  // read is written too.
  EXPECT_EQ(written(document),
            "[A]\n=7\nZ=3\na=5\nab=4\nz=2\n\xE9=6\n\n"
            "[Empty]\nk=9\n\n"
            "[Empty2]\n\n"
            "[b]\nk=1\n\n"
            "[\xE9t\xE9]\nk=8\n\n");
}

TEST(ini_mem_write, reads_back_the_same_document) {
  // Names and values with blanks, markers and empty texts that the text
  // form can carry.
  ini_mem document;
  document.set("", "", "");
  document.set("", " lead", "trail ");
  document.set("a;b=c", "k", "v=w;x");
  document.set("[x]", "key [", "not closing");
  document.set("x]y", "k[", "]open");
  document.set("tab\tsection", "\tk ", "[v]");
  document.set("S", "k", " \t ");
  std::istringstream empty_section("[Empty]\n");
  document.read(empty_section);

  // Only the round trip is fixed here: the written text, read back and written again, must come
  // out the same and keep the values checked below.
  const std::string text = written(document);
  const ini_mem back = read_text(text);
  EXPECT_EQ(written(back), text);
  // These names and values hold "[", "]", ";" and "=" where the reading rules above could take
  // them for a section line, a comment or a split, yet they come back intact.
  EXPECT_EQ(back.get("[x]", "key [", ""), "not closing");
  EXPECT_EQ(back.get("a;b=c", "k", ""), "v=w;x");
  EXPECT_EQ(back.get("x]y", "k[", ""), "]open");
  EXPECT_TRUE(back.has_section("Empty"));
}

TEST(ini_value_helpers, read_converts_or_gives_the_default) {
  const ini_mem document =
      read_text("[S]\nempty=\nword=true\none=1\nzero=0\ntwo=2\nspaced= 1\nnum= 12.5abc\n"
                "exp=1.7e+06\ntext= a b \nneg=-3\n");
  // An empty value reads as no number, so the default 2.5 comes back.
  EXPECT_EQ(stdplus::ini_read(document, "S", "empty", 2.5), 2.5);
  // "true" is not a number, so a bool read keeps whichever default is given; only "1" and "0"
  // convert.
  EXPECT_EQ(stdplus::ini_read(document, "S", "word", false), false);
  EXPECT_EQ(stdplus::ini_read(document, "S", "word", true), true);
  EXPECT_EQ(stdplus::ini_read(document, "S", "one", false), true);
  EXPECT_EQ(stdplus::ini_read(document, "S", "zero", true), false);
  // "2" is neither "1" nor "0", so again the default decides.
  EXPECT_EQ(stdplus::ini_read(document, "S", "two", false), false);
  EXPECT_EQ(stdplus::ini_read(document, "S", "two", true), true);
  // Leading blanks are passed over before the number.
  EXPECT_EQ(stdplus::ini_read(document, "S", "spaced", false), true);
  // Conversion reads the leading number and ignores what follows, so "12.5abc" gives 12.5 for
  // double and long double alike; exponent form is read too.
  EXPECT_EQ(stdplus::ini_read(document, "S", "num", 0.0), 12.5);
  EXPECT_EQ(stdplus::ini_read(document, "S", "num", 0.0L), 12.5L);
  EXPECT_EQ(stdplus::ini_read(document, "S", "exp", 0.0), 1.7e6);
  EXPECT_EQ(stdplus::ini_read(document, "S", "neg", 0), -3);
  EXPECT_EQ(stdplus::ini_read(document, "S", "word", 4.0), 4.0);
  // Strings come back raw, blanks included, and an empty value gives "" rather than the default,
  // unlike a number read.
  EXPECT_EQ(stdplus::ini_read(document, "S", "text", std::string("d")), " a b ");
  EXPECT_EQ(stdplus::ini_read(document, "S", "empty", std::string("d")), "");
  EXPECT_EQ(stdplus::ini_read(document, "S", "text", "d"), " a b ");
  // Missing keys and sections give the default as it is.
  EXPECT_EQ(stdplus::ini_read(document, "S", "missing", 0.1234567), 0.1234567);
  EXPECT_EQ(stdplus::ini_read(document, "T", "one", false), false);
  EXPECT_EQ(stdplus::ini_read(document, "T", "text", "d"), "d");
}

TEST(ini_value_helpers, write_stores_the_text_form) {
  ini_mem document;
  stdplus::ini_write(document, "S", "half", 2.5);
  stdplus::ini_write(document, "S", "twelve", 12.0);
  stdplus::ini_write(document, "S", "big", 1.7e6);
  stdplus::ini_write(document, "S", "small", 0.00001);
  stdplus::ini_write(document, "S", "third", 1.0L / 3.0L);
  stdplus::ini_write(document, "S", "yes", true);
  stdplus::ini_write(document, "S", "no", false);
  stdplus::ini_write(document, "S", "text", std::string(" v "));
  stdplus::ini_write(document, "S", "literal", "w");
  // The texts match an ostream's default form of six significant digits: 1.0L/3.0L becomes
  // "0.333333", 12.0 "12", 1.7e6 "1.7e+06"; bools are stored as "1" and "0".
  EXPECT_EQ(keys_of(document, "S"), (key_list{{"big", "1.7e+06"},
                                              {"half", "2.5"},
                                              {"literal", "w"},
                                              {"no", "0"},
                                              {"small", "1e-05"},
                                              {"text", " v "},
                                              {"third", "0.333333"},
                                              {"twelve", "12"},
                                              {"yes", "1"}}));
  // Reading back gives the written values: "1" as true and "1.7e+06" as 1.7e6.
  EXPECT_EQ(stdplus::ini_read(document, "S", "yes", false), true);
  EXPECT_EQ(stdplus::ini_read(document, "S", "big", 0.0), 1.7e6);
}

}  // namespace

namespace {

// Owning copies of one reported line's fields, so they can be kept in a vector and compared after
// read has moved on; the defaulted == lets EXPECT_EQ compare whole lists.
struct told {
  std::size_t number;
  std::string text;
  stdplus::ini_line_kind kind;
  std::string section;
  std::string key;
  bool operator==(const told&) const = default;
};

// This read overload takes the text itself and calls the callback once for each line while it
// fills the document.
std::vector<told> lines_told(ini_mem& document, const std::string& text) {
  std::vector<told> lines;
  document.read(text, [&](const stdplus::ini_line& line) {
    lines.push_back({line.number, std::string(line.text), line.kind, std::string(line.section), std::string(line.key)});
  });
  return lines;
}

// gtest finds this by argument lookup to print a told in failure messages; the kind is printed as
// its number.
void PrintTo(const told& t, std::ostream* out) {
  *out << t.number << " \"" << t.text << "\" kind " << static_cast<int>(t.kind) << " [" << t.section << "] \""
       << t.key << "\"";
}

}  // namespace

// Each line is told with its number as an editor counts it (LF, CR LF and a
// lone CR each end one), what it is to the reader, the section it opens or
// stands in and a key line's key; the document reads as it does untold.
TEST(ini_mem_lines, each_line_is_told_with_what_it_is) {
  using kind = stdplus::ini_line_kind;
  const std::string text =
      "k0=v\r\n"          // 1: before any section line
      "\r\n"              // 2
      "  \t\n"            // 3
      "; note\r"          // 4
      "  ;note=x\n"       // 5
      "[S]\r\n"           // 6
      "k =v=w\n"          // 7
      "[S] \n"            // 8: no section line
      "[S] ; note\n"      // 9: text before the ";"
      "x[T]\n"            // 10: opens T, the text in front passed over
      "=v\n"              // 11: the empty key
      "text\n"            // 12
      "[U\r"              // 13
      "[]";               // 14: the empty name, no line end
  ini_mem told_document;
  const std::vector<told> lines = lines_told(told_document, text);
  const std::vector<told> expected = {
      {1, "k0=v", kind::key, "", "k0"},           {2, "", kind::blank, "", ""},
      {3, "  \t", kind::blank, "", ""},          {4, "; note", kind::comment, "", ""},
      {5, "  ;note=x", kind::comment, "", ""},   {6, "[S]", kind::section, "S", ""},
      {7, "k =v=w", kind::key, "S", "k "},       {8, "[S] ", kind::passed_over, "S", ""},
      {9, "[S] ; note", kind::passed_over, "S", ""}, {10, "x[T]", kind::section, "T", ""},
      {11, "=v", kind::key, "T", ""},            {12, "text", kind::passed_over, "T", ""},
      {13, "[U", kind::passed_over, "T", ""},    {14, "[]", kind::section, "", ""}};
  // Passed-over lines report the section still current, not one of their own; a key line's text is
  // the whole line, but its key stops at the first "=".
  EXPECT_EQ(lines, expected);
  // Told alike without a document kept.
  std::vector<told> scanned;
  // ini_lines runs the same scan over the text without a document, and its report must match the
  // one read gave.
  stdplus::ini_lines(text, [&](const stdplus::ini_line& line) {
    scanned.push_back({line.number, std::string(line.text), line.kind, std::string(line.section), std::string(line.key)});
  });
  EXPECT_EQ(scanned, expected);
  ini_mem untold;
  untold.read(text);
  // Reading with a callback must leave the same sections as reading without one.
  EXPECT_EQ(told_document.sections(), untold.sections());
  // S holds only "k " with "v=w": the passed-over "[S] " lines neither reopen nor clear it.
  EXPECT_EQ(keys_of(untold, "S"), (key_list{{"k ", "v=w"}}));
}

// The keys looked up while a list watches the document, each once, in the
// order first looked up (get, has_key and ini_read alike, found or not);
// none once it ends, and none of a copy of the document.
TEST(ini_mem_lookups, list_the_keys_looked_up_while_they_watch) {
  ini_mem document;
  document.set("S", "a", "1");
  {
    // The list watches from its construction until it leaves scope.
    const stdplus::ini_lookups looked(document);
    document.get("S", "a", "");
    document.has_key("S", "b");
    stdplus::ini_read(document, "T", "c", 1.0);
    // A second lookup of S/a is not listed again.
    stdplus::ini_read(document, "S", "a", "");
    // has_section looks up no key, so it adds nothing.
    document.has_section("U");
    const ini_mem copy = document;
    // Lookups on the copy are not listed, because the copy is not watched.
    copy.get("S", "copied", "");
    {
      const stdplus::ini_lookups inner(document);
      document.get("S", "inner", "");
      // While the inner list watches, "inner" goes to it alone: the outer list below has no entry
      // for it.
      EXPECT_EQ(inner.keys(), (key_list{{"S", "inner"}}));
    }
    document.get("S", "after", "");
    // The order is that of first lookup, and missing keys such as S/b and T/c count.
    EXPECT_EQ(looked.keys(), (key_list{{"S", "a"}, {"S", "b"}, {"T", "c"}, {"S", "after"}}));
  }
  const stdplus::ini_lookups later(document);
  // A list made after the others have ended sees none of their lookups.
  EXPECT_TRUE(later.keys().empty());
}
