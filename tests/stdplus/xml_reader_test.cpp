#include "stdplus/xml/reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <string_view>

#include "common/watchdog.h"
#include "xml_toy_tree.h"

namespace {

std::unique_ptr<toy::element> read_text(std::string_view text) {
  return stdplus::xml::read(text, toy::factory());
}

const toy::box& as_box(const std::unique_ptr<toy::element>& e) {
  return dynamic_cast<const toy::box&>(*e);
}

TEST(XmlReader, ReadsElementsAttributesAndChildrenInDocumentOrder) {
  auto root = read_text(
      "<box label=\"outer\" size='2'>\n"
      "  <item weight=\"1.5\"></item>\n"
      "  <!-- a comment -->\n"
      "  <box label='inner'/>\n"
      "  <item weight='2.5'/>\n"
      "</box>\n");
  const toy::box& b = as_box(root);
  EXPECT_EQ(b.label, "outer");
  EXPECT_EQ(b.size, 2u);
  ASSERT_EQ(b.children.size(), 3u);
  EXPECT_DOUBLE_EQ(dynamic_cast<const toy::item&>(*b.children[0]).weight, 1.5);
  EXPECT_EQ(dynamic_cast<const toy::box&>(*b.children[1]).label, "inner");
  EXPECT_DOUBLE_EQ(dynamic_cast<const toy::item&>(*b.children[2]).weight, 2.5);
}

TEST(XmlReader, AttributeLexicalRules) {
  // No blank needed between attributes; blanks of every kind around "=";
  // the other quote, "<", ">", "&" and line breaks belong to the value; a
  // repeated attribute takes the later value.
  auto root = read_text("<box label \t\n\v\f= \r'a\"b<>&\n c 'size='1' size=\"7\"/>");
  const toy::box& b = as_box(root);
  EXPECT_EQ(b.label, "a\"b<>&\n c ");
  EXPECT_EQ(b.size, 7u);
}

TEST(XmlReader, ReferencesInValues) {
  // The five entities and numeric references to ASCII characters are read
  // as the characters they name; an "&" that starts none stays as it is,
  // as in documents written before values were escaped.
  const struct {
    const char* value;
    const char* read;
  } cases[] = {
      {"2&quot;x4&quot; chord", "2\"x4\" chord"},
      {"&amp;&lt;&gt;&apos;", "&<>'"},
      {"a&#10;b&#13;&#x0A;&#X41;&#65;", "a\nb\r\n&#X41;A"},
      {"A & B", "A & B"},
      {"&ampx; &amp &; &#; &#0; &#128; &#x80; &#1234; &nbsp;", "&ampx; &amp &; &#; &#0; &#128; &#x80; &#1234; &nbsp;"},
      {"&&amp;;", "&&;"},
      {"tail &", "tail &"},
      // A reference's name at the very end of the value, without its ";".
      {"a&amp", "a&amp"},
      {"&#65", "&#65"},
      // The longest reference, five characters between "&" and ";", and one
      // a character longer, which is none.
      {"&#x041;&#x0041;", "A&#x0041;"},
      {"&#x41&#x41;", "&#x41A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    auto root = read_text(std::string("<box label=\"") + c.value + "\"/>");
    EXPECT_EQ(as_box(root).label, c.read);
  }
}

// An "&" without a ";" costs no search of the rest of the value: a value
// of millions of them reads back unchanged, in time linear in its length
// (a search at every "&" would take minutes of processor time here; the
// bound on the test's own processor time ends it, however busy the machine).
TEST(XmlReader, AValueOfAmpersandsWithoutSemicolonsReadsInLinearTime) {
  const test_support::watchdog hang;
  const test_support::cpu_watchdog linear(60);
  for (const std::string& value : {std::string(4000000, '&'), std::string(2000000, '&') + "&amp;" +
                                                                   std::string(2000000, '&')}) {
    auto root = read_text("<box label=\"" + value + "\"/>");
    const std::string& label = as_box(root).label;
    EXPECT_EQ(label.size(), 4000000u + (value.size() > 4000000u ? 1 : 0));
    EXPECT_EQ(label.find_first_not_of('&'), std::string::npos);
  }
}

TEST(XmlReader, CommentsAndEndTagBlanks) {
  auto root = read_text(
      "<box><!----><!-- a -- b --><!-- x --->"
      "<item/><!--\n--></box \t\r\n>");
  EXPECT_EQ(as_box(root).children.size(), 1u);
}

TEST(XmlReader, StopsAtTheRootsEndTag) {
  // Whatever follows the root is never looked at, well-formed or not.
  for (const char* text : {"<box/><item/>garbage<", "<box></box>garbage<", "<box/><!--"}) {
    SCOPED_TRACE(text);
    auto root = read_text(text);
    EXPECT_TRUE(as_box(root).children.empty());
  }
}

// The text read is the one given: a document cut short in a value, a
// comment, a tag or content is cut short however the characters after it
// go on, and nothing built from it is left.
TEST(XmlReader, ReadsNoFurtherThanTheTextGiven) {
  const std::string whole = "<box label='abc'><!-- c --><item weight='1'/></box>";
  for (const std::size_t cut : {std::size_t{0}, whole.find("bel"), whole.find("c'"), whole.find(" c "),
                                whole.find("<item") + 3, whole.find("</box") + 3, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    const std::string_view part = std::string_view(whole).substr(0, cut);
    try {
      read_text(part);
      FAIL() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), cut == 0 ? "Expected '<'" : "XML Error(Line - 1): Unexpected end of input");
    }
    EXPECT_EQ(toy::element::live(), 0);
  }
  EXPECT_EQ(as_box(read_text(whole)).children.size(), 1u);
}

struct error_case {
  const char* input;
  const char* message;
};

// Readable test names: the input with line breaks shown as \n.
void PrintTo(const error_case& c, std::ostream* os) {
  if (*c.input == '\0') *os << "(empty input)";
  for (const char* p = c.input; *p; ++p) {
    if (*p == '\n')
      *os << "\\n";
    else
      *os << *p;
  }
}

class XmlReaderErrors : public ::testing::TestWithParam<error_case> {};

TEST_P(XmlReaderErrors, RaisesWithExactTextAndLeavesNothing) {
  const error_case& c = GetParam();
  const int live_before = toy::element::live();
  try {
    read_text(c.input);
    FAIL() << "no error for: " << c.input;
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), c.message) << "input: " << c.input;
  }
  EXPECT_EQ(toy::element::live(), live_before) << "objects left behind for: " << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Format, XmlReaderErrors,
    ::testing::Values(
        error_case{"", "Expected '<'"},
        error_case{" <box/>", "Expected '<'"},
        error_case{"\n<box/>", "Expected '<'"},
        error_case{"\xEF\xBB\xBF<box/>", "Expected '<'"},
        error_case{"<?xml version='1.0'?><box/>", "XML Error(Line - 1): Expected Identifier"},
        error_case{"<!-- c --><box/>", "XML Error(Line - 1): Expected Identifier"},
        error_case{"< box/>", "XML Error(Line - 1): Expected Identifier"},
        error_case{"<box>\n\n<1/></box>", "XML Error(Line - 3): Expected Identifier"},
        // Line feeds inside a value, around "=" and inside a comment are
        // not counted; those between attributes and in content are.
        error_case{"<box label='a\nb'>\n<1", "XML Error(Line - 2): Expected Identifier"},
        error_case{"<box label\n=\n'a'>\n<1", "XML Error(Line - 2): Expected Identifier"},
        error_case{"<box><!-- a\nb\n-->\n<1", "XML Error(Line - 2): Expected Identifier"},
        error_case{"<box label='a\nb' weight\n\n'c'/>", "Expected '=', saw '''.  Line 1"},
        error_case{"<box\nlabel='a'\nweight=\nc/>", "Expected ' or \".  saw c.  Line 3"},
        error_case{"<box/ >", "Expected '>'"},
        error_case{"<box label='a'\v/>", "Expected alpha"},
        error_case{"<box -/>", "Expected alpha"},
        error_case{"<box\nlabel 'a'/>", "Expected '=', saw '''.  Line 2"},
        error_case{"<box label=a/>", "Expected ' or \".  saw a.  Line 1"},
        error_case{"<box><item></box>", "Expected </item>.  Found </box>"},
        error_case{"<box></>", "Expected </box>.  Found </>"},
        error_case{"<box></box x>", "Unexpected sequence"},
        error_case{"<box><!-x--></box>", "expected -"},
        error_case{"<box><![CDATA[x]]></box>", "CDATA not supported"},
        error_case{"<box><!DOCTYPE box></box>", "Malformed XML"},
        error_case{"<Box/>", "Unknown object type id (\"Box\") passed to factory"},
        error_case{"<box><item/><thing/></box>",
                   "Unknown object type id (\"thing\") passed to factory"},
        error_case{"<box colour='red'/>",
                   "Error setting property \"colour\" to value \"red\" - Class Name:toy::box"},
        error_case{"<item><item/></item>",
                   "do_visit_unrecognized( has_rtti& ). visitor-type=\"toy::child_adding_visitor\"."
                   "  host-type=\"toy::item\"."}));

// Input that the reader once looped on or handed back in part: every case
// now ends the read with an error.
INSTANTIATE_TEST_SUITE_P(
    Truncated, XmlReaderErrors,
    ::testing::Values(
        error_case{"<box>text</box>", "XML Error(Line - 1): Unexpected character data"},
        error_case{"<box>\n  <item/>\n  x</box>", "XML Error(Line - 3): Unexpected character data"},
        error_case{"<", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<bo", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box ", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box /", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box label", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box label=", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box label='abc", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box>", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box>\n<", "XML Error(Line - 2): Unexpected end of input"},
        error_case{"<box><item/>", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box><item weight='1'", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box><!", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box><!-- never closed -", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box></", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box></bo", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box></box", "XML Error(Line - 1): Unexpected end of input"},
        error_case{"<box></box ", "XML Error(Line - 1): Unexpected end of input"}));

TEST(XmlReader, BoundsTheNestingDepth) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<box>";
  try {
    read_text(deep);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "XML Error(Line - 1): Elements nested too deeply");
  }
  EXPECT_EQ(toy::element::live(), 0);

  // The deepest nesting allowed still reads.
  std::string ok;
  const int depth = stdplus::xml::reader_element<toy::element, stdplus::heirarchy_traits<toy::element>,
                                                 toy::factory_type>::max_depth;
  for (int i = 0; i < depth; ++i) ok += "<box>";
  for (int i = 0; i < depth; ++i) ok += "</box>";
  EXPECT_NE(read_text(ok), nullptr);
}

}  // namespace

namespace {

// Where a read stopped: the place of the character it could not take (the
// end of the text for one that ends too soon), whatever raised the error,
// the reader or the factory, and whether the reader's own message counts
// the line or not. A caller finds the line from it.
TEST(XmlReader, TellsWhereAReadStopped) {
  struct row {
    std::string text;
    std::size_t at;
  };
  const row exact[] = {
      {"", 0},
      {"plane", 0},
      {"<box -/>", 5},
      {"<box\n label='a'\n -/>", 17},
      {"<box>\n\n<1/></box>", 8},
      {"<box", 4},
      {"<box>\n<item/>\n", 14},
  };
  for (const row& r : exact) {
    SCOPED_TRACE(r.text);
    std::size_t at = 12345;
    EXPECT_THROW(stdplus::xml::read(r.text, toy::factory(), at), std::runtime_error);
    EXPECT_EQ(at, r.at);
  }
  // Errors of an element's end and of the factory (a tag and a value it
  // refuses): on the line of the element, the second.
  for (const std::string& text : {std::string("<box>\n <item></box>\n"), std::string("<box>\n <Box/>\n</box>"),
                                  std::string("<box>\n <box colour='red'/>\n</box>")}) {
    SCOPED_TRACE(text);
    std::size_t at = 0;
    EXPECT_THROW(stdplus::xml::read(text, toy::factory(), at), std::runtime_error);
    EXPECT_GT(at, text.find('\n'));
    EXPECT_LT(at, text.find('\n', text.find('\n') + 1));
  }
  // A read that succeeds leaves the place alone.
  std::size_t at = 7;
  stdplus::xml::read("<box/>", toy::factory(), at);
  EXPECT_EQ(at, 7u);
}

// A factory that asks is told each attribute's name, value and place, and
// where each element ends: the root's end, the last, is where the read
// stops (what follows it is never looked at).
TEST(XmlReader, TellsAFactoryThatAsksEachValueAndWhereEachElementEnds) {
  struct telling_factory {
    using product_type = toy::element;
    std::unique_ptr<toy::element> create(const std::string& tag) { return toy::factory().create(tag); }
    void attribute_read(std::string_view name, std::string_view value, std::size_t place) {
      told.push_back(std::string(name) + "=" + std::string(value) + "@" + std::to_string(place));
    }
    void element_end(std::size_t place) { ends.push_back(place); }
    std::vector<std::string> told;
    std::vector<std::size_t> ends;
  };
  const std::string text = "<box label='a&amp;b'>\n <item weight=\"2\"/>\n</box> <box>";
  telling_factory factory;
  stdplus::xml::read(text, factory);
  EXPECT_EQ(factory.told, (std::vector<std::string>{"label=a&b@5", "weight=2@29"}));
  EXPECT_EQ(factory.ends, (std::vector<std::size_t>{text.find("/>") + 2, text.find("</box>") + 6}));
}

}  // namespace
