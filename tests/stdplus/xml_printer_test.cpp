/*
 * Checks stdplus::xml::print on a small tree of toy elements: the compact and
 * one-attribute-per-line layouts, escaping of attribute values, that printed text reads back
 * through stdplus::xml::read to the same values and the same text, and that a stream that cannot
 * be written raises std::runtime_error. sample builds the tree shared by the layout and read-back
 * tests.
 */
#include "stdplus/xml/printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>

#include "stdplus/xml/reader.h"
#include "xml_toy_tree.h"

namespace {

// box "outer" holding an item and an empty box with an empty label.
toy::box sample() {
  toy::box outer;
  outer.label = "outer";
  outer.size = 2;
  auto i = std::make_unique<toy::item>();
  i->weight = 0.5;
  outer.children.push_back(std::move(i));
  // A default box has an empty label and size 0, which print as label="" and size="0".
  outer.children.push_back(std::make_unique<toy::box>());
  return outer;
}

std::string print_text(const toy::element& e, bool one_attribute_per_line) {
  std::ostringstream out;
  stdplus::xml::print<toy::element>(e, out, one_attribute_per_line);
  return out.str();
}

TEST(XmlPrinter, CompactLayout) {
  // Every element opens and closes on its own line, nested two spaces per level, even with no
  // children.
  EXPECT_EQ(print_text(sample(), false),
            "<box label=\"outer\" size=\"2\">\n"
            "  <item weight=\"0.5\">\n"
            "  </item>\n"
            "  <box label=\"\" size=\"0\">\n"
            "  </box>\n"
            "</box>\n");
}

TEST(XmlPrinter, OneAttributePerLineLayout) {
  // Each attribute gets its own line, indented one space past its tag.
  EXPECT_EQ(print_text(sample(), true),
            "<box\n"
            " label=\"outer\"\n"
            " size=\"2\">\n"
            "  <item\n"
            "   weight=\"0.5\">\n"
            "  </item>\n"
            "  <box\n"
            "   label=\"\"\n"
            "   size=\"0\">\n"
            "  </box>\n"
            "</box>\n");
}

TEST(XmlPrinter, ValuesAreEscapedAndReadBackUnchanged) {
  toy::box b;
  b.label = "a & <b> 'c'";
  // "&", "<" and ">" are escaped; single quotes are left as they are inside a double-quoted value.
  EXPECT_EQ(print_text(b, false), "<box label=\"a &amp; &lt;b&gt; 'c'\" size=\"0\">\n</box>\n");
  // Every value reads back as it was, in both layouts: quotes, markup,
  // text that looks like a reference, line breaks (which would otherwise
  // split an attribute over lines of the archive's template).
  for (const std::string& label :
       {std::string("2\"x4\" chord"), std::string("a & <b> 'c'"), std::string("&amp; &lt; &#10; &"),
        std::string("one\ntwo\r\nthree\r"), std::string("\"\""), std::string("&"), std::string("x;&;y")}) {
    for (const bool per_line : {false, true}) {
      SCOPED_TRACE(label);
      b.label = label;
      const std::string text = print_text(b, per_line);
      EXPECT_EQ(text.find_first_of("\r"), std::string::npos);
      // No raw carriage return and a fixed line count (two compact, four per line for a box's two
      // attributes) mean line breaks in a value are written as references.
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), per_line ? 4 : 2) << text;
      auto back = stdplus::xml::read(text, toy::factory());
      EXPECT_EQ(dynamic_cast<const toy::box&>(*back).label, label);
    }
  }
}

TEST(XmlPrinter, PrintedTextReadsBackToTheSameText) {
  for (bool per_line : {false, true}) {
    const std::string text = print_text(sample(), per_line);
    auto back = stdplus::xml::read(text, toy::factory());
    // Printing what was read gives the first text again, in both layouts.
    EXPECT_EQ(print_text(*back, per_line), text);
  }
}

// A stream buffer that refuses every character.
class refusing_buffer : public std::streambuf {
 protected:
  // Returning end of file makes every write fail, which sets the stream's bad state.
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(XmlPrinter, StreamThatCannotBeWrittenIsReported) {
  refusing_buffer buffer;
  std::ostream out(&buffer);
  EXPECT_THROW(stdplus::xml::print<toy::element>(sample(), out, false), std::runtime_error);

  std::ostringstream failed;
  // A stream already failed before printing raises as well.
  failed.setstate(std::ios::failbit);
  EXPECT_THROW(stdplus::xml::print<toy::element>(sample(), failed, true), std::runtime_error);
}

}  // namespace
