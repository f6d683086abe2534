#ifndef STDPLUS_XML_READER_H
#define STDPLUS_XML_READER_H

// A small reader for the XML-like markup of the model documents. It is a
// hand-written state machine over single characters, not a general XML
// parser: no declarations, no character data, and in attribute values only
// the references the printer writes (unescaped). It knows no
// element or attribute names; a factory makes one object per tag and the
// visitors of heirarchy_traits<Element> set the attributes and attach the
// children.
//
// Every document is treated as untrusted: the first error ends the read with
// std::runtime_error and destroys everything built so far. A read never
// hands back part of a document.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "stdplus/xml/heirarchy_traits.h"

namespace stdplus {
namespace xml {

namespace detail {

// Character classes of the format, independent of any locale: bytes of 128
// and above belong to no class.
inline bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool is_name_char(int c) { return is_letter(c) || (c >= '0' && c <= '9') || c == '_'; }
// Blanks skipped in tags, in element content and in end tags.
inline bool is_tag_blank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Blanks skipped around the "=" of an attribute.
inline bool is_eq_blank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The byte that a reference names, from the text between "&" and ";": the
// five entities of XML and numeric character references ("&#10;",
// "&#x0A;") to ASCII characters. -1 for anything else.
inline int referenced_char(std::string_view name) {
  if (name == "amp") return '&';
  if (name == "lt") return '<';
  if (name == "gt") return '>';
  if (name == "quot") return '"';
  if (name == "apos") return '\'';
  if (name.size() < 2 || name[0] != '#') return -1;
  const bool hex = name[1] == 'x';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty() || digits.size() > 3) return -1;
  int value = 0;
  for (const char c : digits) {
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return -1;
    value = value * (hex ? 16 : 10) + digit;
  }
  return value > 0 && value < 128 ? value : -1;
}

// The most characters between the "&" and the ";" of a reference:
// "&#x07F;" has five ("&#x7F;" and "&quot;" have four).
inline constexpr std::size_t longest_reference = 5;

// An attribute value with its references replaced by the characters they
// name. An "&" that starts no reference stays as it stands, as documents
// written before values were escaped hold it. The ";" is looked for no
// farther than the longest reference reaches, so that the time is linear
// in the value's length however many "&" stand without one.
inline std::string unescaped(std::string_view value) {
  std::string_view::size_type at = value.find('&');
  if (at == std::string_view::npos) return std::string(value);
  // The text is never longer than the value: sized once.
  std::string text;
  text.reserve(value.size());
  text.append(value.substr(0, at));
  while (at < value.size()) {
    if (value[at] != '&') {
      std::string_view::size_type amp = value.find('&', at);
      if (amp == std::string_view::npos) amp = value.size();
      text.append(value.substr(at, amp - at));
      at = amp;
      continue;
    }
    const std::string_view after = value.substr(at + 1, longest_reference + 1);
    std::string_view::size_type semicolon = 0;
    while (semicolon < after.size() && after[semicolon] != ';') ++semicolon;
    const int c = semicolon < after.size() ? referenced_char(after.substr(0, semicolon)) : -1;
    if (c < 0) {
      text.push_back('&');
      ++at;
    } else {
      text.push_back(static_cast<char>(c));
      at += semicolon + 2;
    }
  }
  return text;
}

// Takes over what a factory's create returns: an owning smart pointer or a
// raw owning pointer.
template <class Element, class P>
std::unique_ptr<Element> adopt(P&& p) {
  if constexpr (std::is_pointer_v<std::decay_t<P>>)
    return std::unique_ptr<Element>(p);
  else
    return std::unique_ptr<Element>(p.release());
}

// The document being read and the reading place in it, shared by the
// root's reader and every nested reader of one read.
struct input {
  std::string_view text;
  std::size_t at = 0;  // the next character to read
  int line = 1;        // counted line feeds + 1, for the messages
};

}  // namespace detail

// Reads one element (and, through nested readers, everything inside it).
// The root's reader is made by read(); each child element gets a reader of
// its own, run from inside its parent's markup step, so the nesting of the
// readers follows the nesting of the elements.
template <class Element, class Traits, class Factory>
class reader_element {
 public:
  // Deepest nesting of elements accepted. The model's documents need five
  // levels (results, system, node, plate, member plate); the bound keeps a
  // hostile document from exhausting the stack.
  static constexpr int max_depth = 32;

  reader_element(detail::input& in, Factory& factory, int depth = 0)
      : m_in(&in), m_factory(&factory), m_state(&reader_element::read_start), m_depth(depth) {}

  reader_element(const reader_element&) = delete;
  reader_element& operator=(const reader_element&) = delete;

  // Runs the states until the element is finished. Every state raises at
  // the end of the text: "Expected '<'" before the document, "Unexpected
  // end of input" inside an element.
  void run() {
    while (m_state) (this->*m_state)();
  }

  // The element built, handed to the caller.
  std::unique_ptr<Element> release() { return std::move(m_element); }

 private:
  using state = void (reader_element::*)();

  static constexpr int eof = -1;

  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("XML Error(Line - " + std::to_string(m_in->line) + "): " + what);
  }

  // Looks at the next character, as an unsigned byte; eof at the end.
  int peek() const {
    return m_in->at < m_in->text.size() ? static_cast<unsigned char>(m_in->text[m_in->at]) : eof;
  }

  // Looks at the next character; the end of the input inside an element is
  // an error of its own, whatever state meets it.
  int peek_in_element() const {
    const int c = peek();
    if (c == eof) fail("Unexpected end of input");
    return c;
  }

  void take() { ++m_in->at; }

  // Takes a line feed and counts it.
  void take_line_feed() {
    take();
    ++m_in->line;
  }

  // The name characters from the reading place on, taken.
  std::string_view read_identifier() {
    const std::size_t from = m_in->at;
    while (m_in->at < m_in->text.size() && detail::is_name_char(static_cast<unsigned char>(m_in->text[m_in->at])))
      take();
    return m_in->text.substr(from, m_in->at - from);
  }

  void read_start() {
    if (peek() != '<') throw std::runtime_error("Expected '<'");
    take();
    m_state = &reader_element::read_element_name;
  }

  void read_element_name() {
    if (!detail::is_letter(peek_in_element())) fail("Expected Identifier");
    // A factory that names places is told where the element's "<" stands.
    if constexpr (requires(Factory& f, std::size_t place) { f.element_at(place); })
      m_factory->element_at(m_in->at - 1);
    m_name = read_identifier();
    // A tag cut short by the end of the input is not looked up.
    peek_in_element();
    m_element = detail::adopt<Element>(m_factory->create(m_name));
    m_state = &reader_element::read_attributes;
  }

  void read_attributes() {
    const int c = peek_in_element();
    if (c == ' ' || c == '\t' || c == '\r') {
      take();
    } else if (c == '\n') {
      take_line_feed();
    } else if (c == '>') {
      take();
      m_state = &reader_element::read_content;
    } else if (c == '/') {
      take();
      if (peek_in_element() != '>') throw std::runtime_error("Expected '>'");
      take();
      ended();
      m_state = nullptr;
    } else if (detail::is_letter(c)) {
      const std::size_t place = m_in->at;
      std::pair<std::string, std::string> attribute = read_attribute();
      // A factory that keeps count is told of every attribute, to refuse a
      // document with more than it takes before it is read further; one
      // that asks is told its name and where it stands, and its value too
      // where it asks for that.
      if constexpr (requires(Factory& f, std::string_view text, std::size_t at) {
                      f.attribute_read(text, text, at);
                    })
        m_factory->attribute_read(attribute.first, attribute.second, place);
      else if constexpr (requires(Factory& f, std::string_view name, std::size_t at) { f.attribute_read(name, at); })
        m_factory->attribute_read(attribute.first, place);
      else if constexpr (requires(Factory& f) { f.attribute_read(); })
        m_factory->attribute_read();
      typename Traits::property_setting_visitor setter(std::move(attribute.first), std::move(attribute.second));
      m_element->accept(setter);
    } else {
      throw std::runtime_error("Expected alpha");
    }
  }

  std::pair<std::string, std::string> read_attribute() {
    const std::size_t from = m_in->at;
    std::pair<std::string, std::string> attribute;
    attribute.first = read_identifier();
    while (detail::is_eq_blank(peek_in_element())) take();
    const int c = peek();
    if (c != '=') {
      throw std::runtime_error(std::string("Expected '=', saw '") + static_cast<char>(c) + "'.  Line " +
                               std::to_string(m_in->line));
    }
    take();
    while (detail::is_eq_blank(peek_in_element())) take();
    const int quote = peek();
    if (quote != '"' && quote != '\'') {
      throw std::runtime_error(std::string("Expected ' or \".  saw ") + static_cast<char>(quote) + ".  Line " +
                               std::to_string(m_in->line));
    }
    take();
    // The value up to the closing quote, which is taken too. A value cut
    // short by the end of the input is never handed on: the read stops at
    // the attribute, whose quote is the fault, not at the end of the text.
    const std::size_t close = m_in->text.find(static_cast<char>(quote), m_in->at);
    if (close == std::string_view::npos) {
      m_in->at = from;
      fail("Unexpected end of input");
    }
    attribute.second = detail::unescaped(m_in->text.substr(m_in->at, close - m_in->at));
    m_in->at = close + 1;
    return attribute;
  }

  void read_content() {
    const int c = peek_in_element();
    if (c == ' ' || c == '\t' || c == '\r') {
      take();
    } else if (c == '\n') {
      take_line_feed();
    } else if (c == '<') {
      take();
      m_state = &reader_element::read_markup;
    } else {
      // The format has no character data; stopping here also keeps the
      // reader from waiting for ever on a character it does not take.
      fail("Unexpected character data");
    }
  }

  void read_markup() {
    const int c = peek_in_element();
    if (c == '!') {
      take();
      m_state = &reader_element::read_comment;
    } else if (c == '/') {
      take();
      const std::string_view end_name = read_identifier();
      if (end_name != m_name) {
        // An end tag cut short by the end of the input is a truncation, not a
        // mismatch.
        peek_in_element();
        throw std::runtime_error("Expected </" + m_name + ">.  Found </" + std::string(end_name) + ">");
      }
      m_state = &reader_element::read_end_tag_close;
    } else {
      read_child();
      m_state = &reader_element::read_content;
    }
  }

  // A child element: its "<" is taken; a nested reader reads it from its tag
  // on, and only a complete child is attached.
  void read_child() {
    if (m_depth + 1 >= max_depth) fail("Elements nested too deeply");
    reader_element child(*m_in, *m_factory, m_depth + 1);
    child.m_state = &reader_element::read_element_name;
    child.run();
    typename Traits::child_adding_visitor adder(child.release());
    m_element->accept(adder);
  }

  void read_comment() {
    const int c = peek_in_element();
    if (c == '-') {
      take();
      if (peek_in_element() != '-') throw std::runtime_error("expected -");
      take();
      // The comment ends at the first ">" after two or more "-" of its own
      // (those of "<!--" do not count); its line feeds are not counted.
      const std::size_t close = m_in->text.find("-->", m_in->at);
      if (close == std::string_view::npos) {
        m_in->at = m_in->text.size();
        fail("Unexpected end of input");
      }
      m_in->at = close + 3;
      m_state = &reader_element::read_content;
    } else if (c == '[') {
      throw std::runtime_error("CDATA not supported");
    } else {
      throw std::runtime_error("Malformed XML");
    }
  }

  void read_end_tag_close() {
    const int c = peek_in_element();
    if (c == ' ' || c == '\t' || c == '\r') {
      take();
    } else if (c == '\n') {
      take_line_feed();
    } else if (c == '>') {
      take();
      ended();
      m_state = nullptr;
    } else {
      throw std::runtime_error("Unexpected sequence");
    }
  }

  // The element's end is read: a factory that names places is told where
  // it ends (after its "/>" or its end tag's ">"); the root's end is the
  // last the read tells, and the read never looks past it.
  void ended() {
    if constexpr (requires(Factory& f, std::size_t place) { f.element_end(place); })
      m_factory->element_end(m_in->at);
  }

  detail::input* m_in;
  Factory* m_factory;
  state m_state;
  std::string m_name;
  std::unique_ptr<Element> m_element;
  int m_depth;
};

// Reads the document held whole in the text and returns its root element,
// whatever its kind; the caller decides what it accepts. Whatever follows
// the root's end tag is never looked at. Errors raise std::runtime_error
// (the factory's exception for an unknown tag) and leave nothing behind;
// an empty text raises "Expected '<'", so a read that returns gives an
// element. The element type is the factory's product; the traits default
// to the binding of that class tree.
// With stopped_at, on an error, before it passes on unchanged, it also
// gives the place in the text where the read stopped (the next character
// it would have taken), so that the caller can name the line.
template <class Factory, class Element = typename Factory::product_type,
          class Traits = heirarchy_traits<Element>>
std::unique_ptr<Element> read(std::string_view text, Factory& factory, std::size_t& stopped_at) {
  detail::input in{text};
  try {
    reader_element<Element, Traits, Factory> root(in, factory);
    root.run();
    return root.release();
  } catch (...) {
    stopped_at = in.at;
    throw;
  }
}

template <class Factory, class Element = typename Factory::product_type,
          class Traits = heirarchy_traits<Element>>
std::unique_ptr<Element> read(std::string_view text, Factory& factory) {
  std::size_t stopped_at = 0;
  return read<Factory, Element, Traits>(text, factory, stopped_at);
}

}  // namespace xml
}  // namespace stdplus

#endif
