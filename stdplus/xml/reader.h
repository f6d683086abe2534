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

#include <algorithm>
#include <istream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <streambuf>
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

// What a stream buffer holds ready to be read, from the reading place on:
// of a buffer over a text in memory, the rest of it. A run of characters is
// found there and taken in one piece, its string sized once.
struct ready_characters : std::streambuf {
  static std::string_view of(std::streambuf& buffer) {
    char* (std::streambuf::*const next)() const = &ready_characters::gptr;
    char* (std::streambuf::*const end)() const = &ready_characters::egptr;
    const char* from = (buffer.*next)();
    return from ? std::string_view(from, static_cast<std::size_t>((buffer.*end)() - from)) : std::string_view();
  }
  // Takes count of those characters (no more than of() shows).
  static void take(std::streambuf& buffer, std::size_t count) {
    void (std::streambuf::*const bump)(int) = &ready_characters::gbump;
    for (; count > 0;) {
      const int step = static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
      (buffer.*bump)(step);
      count -= static_cast<std::size_t>(step);
    }
  }
};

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

  reader_element(std::istream& stream, Factory& factory, int& line, int depth = 0)
      : m_stream(&stream), m_buffer(stream.rdbuf()), m_factory(&factory),
        m_state(&reader_element::read_start), m_line(&line), m_depth(depth) {}

  reader_element(const reader_element&) = delete;
  reader_element& operator=(const reader_element&) = delete;

  // Runs the states until the element is finished. A stream that ends or
  // fails before that raises "Unexpected end of input".
  void run() {
    while (m_state && m_stream->good()) (this->*m_state)();
    if (m_state) fail("Unexpected end of input");
  }

  // The element built, handed to the caller.
  std::unique_ptr<Element> release() { return std::move(m_element); }

 private:
  using state = void (reader_element::*)();
  using traits_type = std::istream::traits_type;

  static constexpr int eof = std::istream::traits_type::eof();

  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error("XML Error(Line - " + std::to_string(*m_line) + "): " + what);
  }

  // The characters are looked at and taken through the stream's buffer: the
  // stream's own calls would cost more than the rest of the reading, for
  // every character. Runs of characters (a value, a comment) are taken
  // through the stream's calls that take them a buffer at a time.

  // Looks at the next character.
  int peek() { return m_buffer->sgetc(); }

  // Looks at the next character; the end of the input inside an element is
  // an error of its own, whatever state meets it.
  int peek_in_element() {
    int c = peek();
    if (c == eof) fail("Unexpected end of input");
    return c;
  }

  void take() { m_buffer->sbumpc(); }

  // Takes a line feed and counts it.
  void take_line_feed() {
    take();
    ++*m_line;
  }

  std::string read_identifier() {
    std::string s;
    for (int c = peek(); c != eof && detail::is_name_char(c); c = peek()) {
      s += traits_type::to_char_type(c);
      take();
    }
    return s;
  }

  void read_start() {
    int c = peek();
    if (c != '<') throw std::runtime_error("Expected '<'");
    take();
    m_state = &reader_element::read_element_name;
  }

  void read_element_name() {
    int c = peek_in_element();
    if (!detail::is_letter(c)) {
      m_stream->putback('<');
      fail("Expected Identifier");
    }
    m_name = read_identifier();
    // A tag cut short by the end of the input is not looked up.
    peek_in_element();
    m_element = detail::adopt<Element>(m_factory->create(m_name));
    m_state = &reader_element::read_attributes;
  }

  void read_attributes() {
    int c = peek_in_element();
    if (c == ' ' || c == '\t' || c == '\r') {
      take();
    } else if (c == '\n') {
      take_line_feed();
    } else if (c == '>') {
      take();
      m_state = &reader_element::read_content;
    } else if (c == '/') {
      take();
      if (peek_in_element() != '>') {
        m_stream->putback('/');
        throw std::runtime_error("Expected '>'");
      }
      take();
      m_state = nullptr;
    } else if (detail::is_letter(c)) {
      std::pair<std::string, std::string> attribute = read_attribute();
      // A factory that keeps count is told of every attribute, to refuse a
      // document with more than it takes before it is read further.
      if constexpr (requires(Factory& f) { f.attribute_read(); }) m_factory->attribute_read();
      typename Traits::property_setting_visitor setter(std::move(attribute.first), std::move(attribute.second));
      m_element->accept(setter);
    } else {
      throw std::runtime_error("Expected alpha");
    }
  }

  std::pair<std::string, std::string> read_attribute() {
    std::pair<std::string, std::string> attribute;
    attribute.first = read_identifier();
    while (detail::is_eq_blank(peek_in_element())) take();
    int c = peek();
    if (c != '=') {
      throw std::runtime_error(std::string("Expected '=', saw '") + traits_type::to_char_type(c) +
                               "'.  Line " + std::to_string(*m_line));
    }
    take();
    while (detail::is_eq_blank(peek_in_element())) take();
    const int quote = peek();
    if (quote != '"' && quote != '\'') {
      throw std::runtime_error(std::string("Expected ' or \".  saw ") +
                               traits_type::to_char_type(quote) + ".  Line " +
                               std::to_string(*m_line));
    }
    take();
    // The value up to the closing quote, which is taken too: in one piece
    // where the buffer holds it all, else through the stream. A value cut
    // short by the end of the input is never handed on.
    const std::string_view ready = detail::ready_characters::of(*m_buffer);
    const std::string_view::size_type close = ready.find(traits_type::to_char_type(quote));
    if (close != std::string_view::npos) {
      attribute.second = detail::unescaped(ready.substr(0, close));
      detail::ready_characters::take(*m_buffer, close + 1);
    } else {
      std::string raw;
      std::getline(*m_stream, raw, traits_type::to_char_type(quote));
      if (m_stream->eof()) fail("Unexpected end of input");
      attribute.second = detail::unescaped(raw);
    }
    return attribute;
  }

  void read_content() {
    int c = peek_in_element();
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
    int c = peek_in_element();
    if (c == '!') {
      take();
      m_state = &reader_element::read_comment;
    } else if (c == '/') {
      take();
      std::string end_name = read_identifier();
      if (end_name != m_name) {
        // An end tag cut short by the end of the input is a truncation, not a
        // mismatch.
        peek_in_element();
        throw std::runtime_error("Expected </" + m_name + ">.  Found </" + end_name + ">");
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
    reader_element child(*m_stream, *m_factory, *m_line, m_depth + 1);
    child.m_state = &reader_element::read_element_name;
    child.run();
    typename Traits::child_adding_visitor adder(child.release());
    m_element->accept(adder);
  }

  void read_comment() {
    int c = peek_in_element();
    if (c == '-') {
      take();
      if (peek_in_element() != '-') throw std::runtime_error("expected -");
      take();
      // Up to the next "-" nothing can end the comment: the characters
      // before it are skipped in one call.
      int dashes = 0;
      for (;;) {
        if (dashes == 0) {
          m_stream->ignore(std::numeric_limits<std::streamsize>::max(), '-');
          if (m_stream->eof()) fail("Unexpected end of input");
          dashes = 1;
          continue;
        }
        c = peek_in_element();
        take();
        if (c == '-') {
          ++dashes;
        } else if (c == '>' && dashes >= 2) {
          m_state = &reader_element::read_content;
          return;
        } else {
          dashes = 0;
        }
      }
    } else if (c == '[') {
      throw std::runtime_error("CDATA not supported");
    } else {
      m_stream->putback('!');
      m_stream->putback('<');
      throw std::runtime_error("Malformed XML");
    }
  }

  void read_end_tag_close() {
    int c = peek_in_element();
    if (c == ' ' || c == '\t' || c == '\r') {
      take();
    } else if (c == '\n') {
      take_line_feed();
    } else if (c == '>') {
      take();
      m_state = nullptr;
    } else {
      throw std::runtime_error("Unexpected sequence");
    }
  }

  std::istream* m_stream;
  std::streambuf* m_buffer;
  Factory* m_factory;
  state m_state;
  std::string m_name;
  std::unique_ptr<Element> m_element;
  int* m_line;
  int m_depth;
};

// Reads one document from the stream and returns its root element, whatever
// its kind; the caller decides what it accepts. A stream that has already
// ended or failed gives an empty pointer. Errors raise std::runtime_error
// (the factory's exception for an unknown tag) and leave nothing behind.
// The element type is the factory's product; the traits default to the
// binding of that class tree.
template <class Factory, class Element = typename Factory::product_type,
          class Traits = heirarchy_traits<Element>>
std::unique_ptr<Element> read(std::istream& stream, Factory& factory) {
  if (!stream.good()) return nullptr;
  int line = 1;
  reader_element<Element, Traits, Factory> root(stream, factory, line);
  root.run();
  return root.release();
}

}  // namespace xml
}  // namespace stdplus

#endif
