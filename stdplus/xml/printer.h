#ifndef STDPLUS_XML_PRINTER_H
#define STDPLUS_XML_PRINTER_H

// Writes one element and everything under it as the XML-like markup that
// stdplus/xml/reader.h reads. Tags, attributes and children come from the
// visitors of heirarchy_traits<Element>; the printer only lays them out:
//
//   <tag name="value" ...>        compact: attributes on the tag's line
//     <child ...>                 children two blanks deeper
//     </child>
//   </tag>
//
// or, with one attribute per line, the tag alone on its line and each
// attribute on a line of its own, one blank deeper than the "<". Every
// element gets a start and an end tag. Values are escaped (escape_value), so
// that every value reads back unchanged and stays on its attribute's line.

#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "stdplus/visitor.h"
#include "stdplus/xml/heirarchy_traits.h"

namespace stdplus {
namespace xml {

// Writes an attribute value for a double-quoted attribute: "&", "<", ">"
// and the double quote as the entities "&amp;", "&lt;", "&gt;" and
// "&quot;", a carriage return and a line feed as "&#13;" and "&#10;";
// every other byte as it stands. The reader turns them back.
inline void escape_value(std::ostream& out, const std::string& value) {
  std::string::size_type done = 0;
  for (;;) {
    const std::string::size_type at = value.find_first_of("&<>\"\r\n", done);
    if (at == std::string::npos) break;
    out.write(value.data() + done, static_cast<std::streamsize>(at - done));
    switch (value[at]) {
      case '&': out << "&amp;"; break;
      case '<': out << "&lt;"; break;
      case '>': out << "&gt;"; break;
      case '"': out << "&quot;"; break;
      case '\r': out << "&#13;"; break;
      default: out << "&#10;"; break;
    }
    done = at + 1;
  }
  out.write(value.data() + done, static_cast<std::streamsize>(value.size() - done));
}

template <class Element, class Traits = heirarchy_traits<Element>>
class printer : public base_visitor<void> {
 public:
  printer(std::ostream& stream, int indent, bool one_attribute_per_line)
      : m_stream(&stream), m_indent(indent), m_one_attribute_per_line(one_attribute_per_line) {}

  void do_visit_unrecognized(has_rtti& host) override {
    do_visit_unrecognized(static_cast<const has_rtti&>(host));
  }

  // Prints the host, which must be an Element, with its descendants.
  void do_visit_unrecognized(const has_rtti& host) override {
    const Element& element = dynamic_cast<const Element&>(host);

    // The tag is taken before anything is written, so a failure here leaves
    // no partial start tag.
    typename Traits::traits_extracting_visitor tag_visitor;
    element.accept(tag_visitor);
    const std::string tag = tag_visitor.name();

    std::ostream& out = *m_stream;
    const std::string indent(static_cast<std::string::size_type>(m_indent), ' ');
    out << indent << '<' << tag;

    typename Traits::property_extracting_visitor property_visitor;
    element.accept(property_visitor);
    for (const auto& property : property_visitor.properties()) {
      if (m_one_attribute_per_line) out << '\n' << indent;
      out << ' ' << property.first << "=\"";
      escape_value(out, property.second);
      out << '"';
    }
    out << ">\n";

    printer child_printer(out, m_indent + 2, m_one_attribute_per_line);
    typename Traits::template child_visiting_visitor<printer> children(&child_printer);
    element.accept(children);

    out << indent << "</" << tag << ">\n";
  }

 private:
  std::ostream* m_stream;
  int m_indent;
  bool m_one_attribute_per_line;
};

// Prints the element at indent 0. A stream that cannot take the text is
// reported: the output would otherwise be lost without notice.
template <class Element, class Traits = heirarchy_traits<Element>>
void print(const std::type_identity_t<Element>& element, std::ostream& stream,
           bool one_attribute_per_line) {
  printer<Element, Traits> p(stream, 0, one_attribute_per_line);
  element.accept(p);
  if (!stream) throw std::runtime_error("XML print failed: the output stream could not be written");
}

}  // namespace xml
}  // namespace stdplus

#endif
