#include "joist/template_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "joist/chord_line.h"
#include "joist/frame_fault.h"
#include "joist/joist_file_reads.h"
#include "joist/place_rule.h"
#include "joist/template_element_count.h"
#include "joist/template_line_faults.h"
#include "stdplus/excerpt.h"
#include "stdplus/to_string.h"
#include "stdplus/xml/reader.h"

namespace brindlast {

namespace {

constexpr std::size_t nowhere = std::string::npos;

// The longest attribute name that a refusal quotes whole: the longest that
// a template takes has 44 characters.
constexpr std::size_t name_length = 64;

// What a template gives twice, or gives that the joist takes nowhere,
// found as the document is read: the place of the text at fault, the
// earlier place where something is given twice, and what to name.
struct given_fault {
  enum class kind {
    attribute,      // an attribute given again in its element
    truss_plate,    // a second truss plate at a node
    splice_plate,   // a second splice plate at a node
    material,       // a second material under an id
    cross_section,  // a second cross section under an id
    node,           // a node whose index is an earlier node's
    member,         // a member whose index is an earlier member's
    node_index,     // a node whose index is none of the nodes before it
    member_index,   // the same of a member
    check,          // a check that a template cannot hold
  };
  kind what;
  std::size_t place;
  std::size_t earlier = nowhere;
  std::uint32_t index = 0;  // the node or member, by its place
  std::uint32_t given = 0;  // the index given
  std::string name;         // the id, the attribute's name, the check's tag
  std::string element;      // the tag of the element whose attribute is given twice
};

// The kinds of element whose given twice, or index, the reader judges.
enum class element_kind { other, node, member, material, cross_section, truss_plate, splice_plate, check };

element_kind kind_of(std::string_view tag) {
  if (tag == "node") return element_kind::node;
  if (tag == "member") return element_kind::member;
  if (tag == "plate_tpi95") return element_kind::truss_plate;
  if (tag == "splice_plate_tpi95") return element_kind::splice_plate;
  if (tag == "material" || tag == "material_wood" || tag == "material_steel") return element_kind::material;
  if (tag == "cross_section" || tag == "cross_section_rectangle" || tag == "cross_section_w")
    return element_kind::cross_section;
  // The joist gives every pass its own checks: a template's NDS check would
  // run beside the joist's, a steel check would judge no member of a joist,
  // and an archive could not keep either (they print under no tag that
  // reads). Its in-span check writes the same values again.
  if (tag == "post_processor_nds_2001" || tag == "post_processor_steel") return element_kind::check;
  return element_kind::other;
}

// An index as the reader would set it, where it reads (the reader refuses
// any other).
std::optional<std::uint32_t> index_value(std::string_view value) {
  const std::size_t begin = value.find_first_not_of(" \t\n\v\f\r");
  const std::size_t end = value.find_last_not_of(" \t\n\v\f\r");
  if (begin != std::string_view::npos) {
    std::uint32_t index = 0;
    const char* first = value.data() + begin;
    const char* last = value.data() + end + 1;
    if (*first == '+') ++first;
    const auto read = std::from_chars(first, last, index);
    if (read.ec == std::errc() && read.ptr == last) return index;
  }
  try {
    std::uint32_t index = 0;
    stdplus::from_whole_string(std::string(value), index);
    return index;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// The element factory of a template's reading. It counts what it makes and
// the attributes read, so that a template with more nodes, members,
// elements or attributes than any joist's is refused as soon as the count
// is passed, before the rest of the document is read; each element it
// makes has the numbers that the file must give marked as not given, and a
// member plate marked as naming no member until its member_id is read
// (mark_numbers_to_give). It notes the first thing that the template gives
// twice, or gives that the joist takes nowhere (given_fault), for the
// reader to raise once the document reads whole: then every truss plate
// and splice plate is a child of the node made last before it, and every
// node's and member's place among its kind is the count made before it.
// Everything it keeps is a place or a few words an element: linear in the
// document.
class template_factory {
 public:
  using product_type = structure::element;

  explicit template_factory(std::string_view text) : m_text(text) {}

  std::unique_ptr<structure::element> create(const std::string& tag) {
    m_count.add(tag);
    settle();
    std::unique_ptr<structure::element> made = element_factory().create(tag);
    // A number that frame_fault reads and the file leaves out is then
    // named as missing rather than taken as the element's default.
    mark_numbers_to_give(*made);
    m_kind = kind_of(tag);
    m_tag = tag;
    new_names();
    switch (m_kind) {
      case element_kind::node:
        m_node_places.push_back(m_element);
        m_truss_plate = m_splice_plate = nowhere;
        break;
      case element_kind::member:
        m_member_places.push_back(m_element);
        break;
      case element_kind::material:
      case element_kind::cross_section:
        m_id.clear();
        m_id_place = m_element;
        break;
      case element_kind::truss_plate:
        second_plate(m_truss_plate, given_fault::kind::truss_plate);
        break;
      case element_kind::splice_plate:
        second_plate(m_splice_plate, given_fault::kind::splice_plate);
        break;
      case element_kind::check:
        note({given_fault::kind::check, m_element, nowhere, 0, 0, tag, ""});
        break;
      case element_kind::other:
        break;
    }
    return made;
  }

  void element_at(std::size_t place) { m_element = place; }
  void element_end(std::size_t place) { m_end = place; }

  void attribute_read(std::string_view name, std::string_view value, std::size_t place) {
    m_count.add_attribute();
    m_last_attribute = place;
    // The name as it stands in the text, which outlives the read.
    const std::string_view stable = m_text.substr(place, name.size());
    if (const std::size_t earlier = given_before(stable, place); earlier != nowhere)
      note({given_fault::kind::attribute, place, earlier, 0, 0, std::string(name), m_tag});
    switch (m_kind) {
      case element_kind::node:
        if (name == "index") index_read(value, place, m_node_places, given_fault::kind::node);
        break;
      case element_kind::member:
        if (name == "index") index_read(value, place, m_member_places, given_fault::kind::member);
        break;
      case element_kind::material:
      case element_kind::cross_section:
        if (name == "id") {
          m_id.assign(value);
          m_id_place = place;
        }
        break;
      default:
        break;
    }
  }

  // The first fault noted, once the document has read whole.
  const std::optional<given_fault>& fault() {
    settle();
    return m_fault;
  }

  // The place where the last attribute read begins (nowhere before any).
  std::size_t last_attribute() const { return m_last_attribute; }
  // Where the element that ended last ends: the root's end, once the
  // document reads whole.
  std::size_t end() const { return m_end; }

 private:
  void note(given_fault fault) {
    if (!m_fault) m_fault = std::move(fault);
  }

  // The place of the attribute of the name given earlier in the element,
  // else nowhere; notes the name. The names of an element are kept in a
  // small open table, by a hash of their length and a few of their
  // letters, emptied for each element by a new stamp: an element gives a
  // few dozen names at most (any other is refused), and each is looked up
  // in a step or two. An in-span point takes any name: past half the
  // table's size they go to a hash set.
  std::size_t given_before(std::string_view name, std::size_t place) {
    if (m_names_in_element < table_size / 2) {
      std::size_t slot = slot_of(name);
      for (;; slot = (slot + 1) % table_size) {
        name_slot& entry = m_name_table[slot];
        if (entry.stamp != m_stamp) {
          entry = {m_stamp, name, place};
          break;
        }
        if (entry.name == name) return entry.place;
      }
      if (++m_names_in_element == table_size / 2)
        for (const name_slot& entry : m_name_table)
          if (entry.stamp == m_stamp) m_many_names.emplace(entry.name, entry.place);
      return nowhere;
    }
    const auto [found, added] = m_many_names.emplace(name, place);
    return added ? nowhere : found->second;
  }

  static std::size_t slot_of(std::string_view name) {
    const std::size_t size = name.size();
    std::size_t h = size;
    if (size > 0) {
      h = h * 31 + static_cast<unsigned char>(name[0]);
      h = h * 31 + static_cast<unsigned char>(name[size - 1]);
      h = h * 31 + static_cast<unsigned char>(name[size / 2]);
      h = h * 31 + static_cast<unsigned char>(name[(size * 3) / 4]);
    }
    return (h ^ (h >> 7)) % table_size;
  }

  // A new element: its names start anew.
  void new_names() {
    ++m_stamp;
    m_names_in_element = 0;
    if (!m_many_names.empty()) m_many_names.clear();
  }

  // A node's or a member's index: its place among its kind.
  void index_read(std::string_view value, std::size_t place, std::vector<std::size_t>& places,
                  given_fault::kind twice) {
    const auto index = static_cast<std::uint32_t>(places.size() - 1);
    const std::optional<std::uint32_t> given = index_value(value);
    if (!given || *given == index) {
      places.back() = place;
      return;
    }
    if (*given < index) {
      note({twice, place, places[*given], *given, *given, "", ""});
    } else {
      const auto other = twice == given_fault::kind::node ? given_fault::kind::node_index
                                                          : given_fault::kind::member_index;
      note({other, place, nowhere, index, *given, "", ""});
    }
    places.back() = place;
  }

  // A truss plate or splice plate of the node made last: a second one.
  void second_plate(std::size_t& first, given_fault::kind kind) {
    if (m_node_places.empty()) return;  // no node holds it: the reader refuses it
    if (first != nowhere)
      note({kind, m_element, first, static_cast<std::uint32_t>(m_node_places.size() - 1), 0, "", ""});
    else
      first = m_element;
  }

  // The element whose attributes were read last has them all once another
  // element starts or the document ends: a material or cross section is
  // then known by its id (none given: the empty one, under which the frame
  // keeps it).
  void settle() {
    if (m_kind == element_kind::material || m_kind == element_kind::cross_section) {
      auto& ids = m_kind == element_kind::material ? m_material_ids : m_section_ids;
      const auto [found, added] = ids.emplace(m_id, m_id_place);
      if (!added)
        note({m_kind == element_kind::material ? given_fault::kind::material : given_fault::kind::cross_section,
              m_id_place, found->second, 0, 0, m_id, ""});
    }
    m_kind = element_kind::other;
  }

  std::string_view m_text;
  template_element_count m_count;
  std::size_t m_element = 0;  // the place of the "<" of the element made last
  element_kind m_kind = element_kind::other;
  std::string m_tag;
  // The names given in the element made last: those in the table whose
  // stamp is the element's.
  static constexpr std::size_t table_size = 128;
  struct name_slot {
    std::uint32_t stamp = 0;
    std::string_view name;
    std::size_t place = 0;
  };
  std::vector<name_slot> m_name_table = std::vector<name_slot>(table_size);
  std::uint32_t m_stamp = 0;
  std::size_t m_names_in_element = 0;
  std::unordered_map<std::string_view, std::size_t> m_many_names;
  // The places that name each node and member: its index, else its tag.
  std::vector<std::size_t> m_node_places;
  std::vector<std::size_t> m_member_places;
  // The places of the tags of the truss plate and splice plate of the node
  // made last.
  std::size_t m_truss_plate = nowhere;
  std::size_t m_splice_plate = nowhere;
  std::string m_id;
  std::size_t m_id_place = 0;
  std::unordered_map<std::string, std::size_t> m_material_ids;
  std::unordered_map<std::string, std::size_t> m_section_ids;
  std::size_t m_last_attribute = nowhere;
  std::size_t m_end = 0;
  std::optional<given_fault> m_fault;
};

// The element factory that finds where one node or member stands in a
// text that reads: the place of its tag's "<", of the attribute named, if
// given, and of its first child of the tag named, if it holds one (a
// child follows its parent's tag before any other node or member).
class element_locating_factory {
 public:
  using product_type = structure::element;

  element_locating_factory(template_line_fault::element_kind kind, std::uint32_t index, std::string_view attribute,
                           std::string_view child = {})
      : m_tag(kind == template_line_fault::element_kind::node ? "node" : "member"),
        m_index(index),
        m_attribute(attribute),
        m_child(child) {}

  std::unique_ptr<structure::element> create(const std::string& tag) {
    if (tag == "node" || tag == "member") {
      m_in_parent = tag == m_tag && m_count++ == m_index;
      if (m_in_parent) m_place = m_element;
    } else if (m_in_parent && !m_found && !m_child.empty() && tag == m_child) {
      m_place = m_element;
      m_found = true;
    }
    m_in_element = tag == m_tag && m_in_parent;
    return element_factory().create(tag);
  }
  void element_at(std::size_t place) { m_element = place; }
  void attribute_read(std::string_view name, std::size_t place) {
    if (m_in_element && !m_found && !m_attribute.empty() && name == m_attribute) {
      m_place = place;
      m_found = true;
    }
  }
  std::size_t place() const { return m_place; }
  // Whether the element gives the attribute, or holds the child.
  bool found() const { return m_found; }

 private:
  std::string_view m_tag;
  std::uint32_t m_index;
  std::string_view m_attribute;
  std::string_view m_child;
  std::uint32_t m_count = 0;
  bool m_in_parent = false;   // the element or one of its children was made last
  bool m_in_element = false;  // the element itself was made last
  std::size_t m_element = 0;
  std::size_t m_place = 0;
  bool m_found = false;
};

// Where the node or member stands in the text, at the attribute or child
// named (found: whether it is given).
std::pair<std::size_t, bool> locate(std::string_view text, template_line_fault::element_kind kind,
                                    std::uint32_t index, std::string_view attribute, std::string_view child = {}) {
  element_locating_factory locating(kind, index, attribute, child);
  stdplus::xml::read(text, locating);
  return {locating.place(), locating.found()};
}

// Whether a member from the first node to the second runs against the
// built-in templates' order: right to left, or downward on a vertical
// (upright by the place rule, as the category rules take it).
bool runs_backward(const structure::node& from, const structure::node& to) {
  if (same_place(from.x(), to.x())) return from.y() > to.y();
  return from.x() > to.x();
}

// The line of the text (from 1, as an editor counts lines) that holds the
// place, and its text without its line end. A read that ran out of text
// stopped after the last line that gives anything: that line is named.
std::pair<std::size_t, std::string_view> line_at(std::string_view text, std::size_t place) {
  if (place >= text.size()) {
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    place = last == std::string_view::npos ? 0 : last;
  }
  const std::size_t begin = place == 0 ? 0 : text.rfind('\n', place - 1) + 1;
  const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
  const auto line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(begin), '\n')) + 1;
  return {line, text.substr(begin, end - begin)};
}

// The refusal at the place of the text, naming the earlier place too where
// one is given.
[[noreturn]] void refuse_at(std::string_view text, const std::string& what, std::size_t place,
                            const std::string& reason, std::size_t earlier = nowhere,
                            const std::string& after = "") {
  const auto [line, line_text] = line_at(text, place);
  if (earlier == nowhere) throw template_text_error(what, line, line_text, reason);
  const auto [earlier_line, earlier_text] = line_at(text, earlier);
  throw template_text_error(what, line, line_text, reason, earlier_line, earlier_text, after);
}

// The attribute that begins at the place, as the reader reads it: its name
// and the place of the quote that opens its value; none where no attribute
// begins there.
struct attribute_start {
  std::string_view name;
  std::size_t quote;
};
std::optional<attribute_start> attribute_at(std::string_view text, std::size_t place) {
  if (place >= text.size()) return std::nullopt;
  std::size_t at = place;
  while (at < text.size() && stdplus::xml::detail::is_name_char(static_cast<unsigned char>(text[at]))) ++at;
  if (at == place) return std::nullopt;
  const std::string_view name = text.substr(place, at - place);
  while (at < text.size() && stdplus::xml::detail::is_eq_blank(static_cast<unsigned char>(text[at]))) ++at;
  if (at >= text.size() || text[at] != '=') return std::nullopt;
  ++at;
  while (at < text.size() && stdplus::xml::detail::is_eq_blank(static_cast<unsigned char>(text[at]))) ++at;
  if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) return std::nullopt;
  return attribute_start{name, at};
}

// Whether the quote at the place opens the value of an attribute: a name
// and "=" stand before it, on its line.
bool opens_a_value(std::string_view text, std::size_t quote) {
  std::size_t at = quote;
  const auto skip_blanks = [&] {
    while (at > 0 && text[at - 1] != '\n' && stdplus::xml::detail::is_eq_blank(static_cast<unsigned char>(text[at - 1])))
      --at;
  };
  skip_blanks();
  if (at == 0 || text[at - 1] != '=') return false;
  --at;
  skip_blanks();
  return at > 0 && stdplus::xml::detail::is_name_char(static_cast<unsigned char>(text[at - 1]));
}

// The refusal of a read that stopped where a value's quote was left open
// or closed by the other quote: the reader then read on to the next quote
// of the kind that opened it, or to the end of the text, and the read
// stopped there, on that quote's line or at the value's attribute. The
// attribute is named at its own line; nothing where the read stopped for
// any other reason. Two ways show it: the read stopped at an attribute
// whose value no quote of its kind closes (it ran out of text), or on the
// line of the quote that closed the last value read, which ran over a
// line end to it, and which opens the value of the attribute that it
// follows on its line (x="96 left open takes y=" on the next line into its
// value). A value written over two lines on purpose, closed on its
// second, is no fault: what stopped the read after it is named.
void refuse_unclosed_value(std::string_view text, const std::string& what, std::size_t stopped_at,
                           std::size_t last_attribute) {
  std::optional<attribute_start> attribute = attribute_at(text, stopped_at);
  std::size_t place = stopped_at;
  if (!attribute || text.find(text[attribute->quote], attribute->quote + 1) != std::string_view::npos) {
    attribute = attribute_at(text, last_attribute);
    place = last_attribute;
    if (!attribute) return;
    const std::size_t close = text.find(text[attribute->quote], attribute->quote + 1);
    if (close == std::string_view::npos || close >= stopped_at) return;
    const std::string_view value = text.substr(attribute->quote, close - attribute->quote);
    if (value.find('\n') == std::string_view::npos ||
        text.substr(close, stopped_at - close).find('\n') != std::string_view::npos || !opens_a_value(text, close))
      return;
  }
  refuse_at(text, what, place,
            "the value of " + stdplus::excerpt(attribute->name, name_length) + " opens with " + text[attribute->quote] +
                " and is not closed on its line");
}

// What the template gives twice, or of a kind the joist takes nowhere.
[[noreturn]] void refuse_given(std::string_view text, const std::string& what, const given_fault& fault,
                               const structure::plane_frame& frame) {
  using kind = given_fault::kind;
  const auto node = [&](std::uint32_t index) { return node_text(frame.node_at(index)); };
  const auto member = [&](std::uint32_t index) {
    const structure::member& m = frame.member_at(index);
    return "member " + std::to_string(index) + " (node " + std::to_string(m.from()) + " to node " +
           std::to_string(m.to()) + ")";
  };
  switch (fault.what) {
    case kind::attribute:
      refuse_at(text, what, fault.place,
                stdplus::excerpt(fault.name, name_length) + " is given a second time in its <" + fault.element +
                    ">, after the one at ",
                fault.earlier, "; an element gives each attribute once");
    case kind::truss_plate:
      refuse_at(text, what, fault.place, node(fault.index) + " is given a second truss plate, after the one at ",
                fault.earlier, "; a node holds one truss plate");
    case kind::splice_plate:
      refuse_at(text, what, fault.place, node(fault.index) + " is given a second splice plate, after the one at ",
                fault.earlier, "; a node holds one splice plate");
    case kind::material:
      refuse_at(text, what, fault.place,
                "the material \"" + stdplus::excerpt(fault.name) + "\" is given a second time, after the one at ",
                fault.earlier, "; a template gives each material once");
    case kind::cross_section:
      refuse_at(text, what, fault.place,
                "the cross section \"" + stdplus::excerpt(fault.name) +
                    "\" is given a second time, after the one at ",
                fault.earlier, "; a template gives each cross section once");
    case kind::node:
      refuse_at(text, what, fault.place, node(fault.index) + " is given a second time, after the one at ",
                fault.earlier, "; a template gives each node once, numbered by its place among the nodes from 0");
    case kind::member:
      refuse_at(text, what, fault.place, member(fault.index) + " is given a second time, after the one at ",
                fault.earlier,
                "; a template gives each member once, numbered by its place among the members from 0");
    case kind::node_index:
      refuse_at(text, what, fault.place,
                node(fault.index) + " gives the index " + std::to_string(fault.given) +
                    "; a template numbers its nodes by their place among the nodes, from 0");
    case kind::member_index:
      refuse_at(text, what, fault.place,
                member(fault.index) + " gives the index " + std::to_string(fault.given) +
                    "; a template numbers its members by their place among the members, from 0");
    case kind::check:
      refuse_at(text, what, fault.place,
                "a template holds no <" + fault.name +
                    ">: the joist gives every pass its own checks, and an archive could not keep it");
  }
  throw std::logic_error("template fault of no kind");
}

// The place of the first thing after the frame's end tag (the end) that
// is neither a blank nor a comment; nowhere when there is none. The reader
// never looks past the end tag: whatever stands there would be dropped
// without a word (a second frame given after the first among it). The
// Ctrl-Z that old editors left at the very end of a file (one or more) is
// no part of it, as in a joist file.
std::size_t given_after_frame(std::string_view text, std::size_t end) {
  text = joist_file_content(text);
  for (std::size_t at = end;;) {
    at = text.find_first_not_of(" \t\r\n", at);
    if (at == std::string_view::npos) return nowhere;
    if (text.compare(at, 4, "<!--") != 0) return at;
    const std::size_t close = text.find("-->", at + 4);
    if (close == std::string_view::npos) return at;
    at = close + 3;
  }
}

// Whether the checks know the category.
bool known_category(const std::string& category) {
  return std::find(std::begin(known_member_categories), std::end(known_member_categories), category) !=
         std::end(known_member_categories);
}

// "chord", "endpost", ... and "webc".
std::string known_categories_text() {
  std::string text;
  const std::size_t count = std::size(known_member_categories);
  for (std::size_t i = 0; i < count; ++i)
    text += (i == 0 ? "" : i + 1 == count ? " and " : ", ") + ("\"" + std::string(known_member_categories[i]) + "\"");
  return text;
}

// The first member whose material_id or cross_section_id names nothing of
// the frame, or a material or section of a kind that the joist's checks do
// not judge, or whose category no check knows, refused at the line of the
// text that gives it (the member's tag where it gives none): the analysis
// would stop at it naming no file, line or member, or pass it unchecked.
// The line is looked for only when a member is refused.
void check_members(const structure::plane_frame& frame, std::string_view text, const std::string& what) {
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const std::string member = "member " + std::to_string(m->index());
    // The refusal at the line of the attribute, as given (the reason after
    // the attribute's name) or not (after the member).
    const auto refuse = [&](std::string_view attribute, const std::string& given, const std::string& not_given) {
      const auto [place, found] = locate(text, template_line_fault::element_kind::member, m->index(), attribute);
      refuse_at(text, what, place, found ? "the " + std::string(attribute) + " " + given : member + " " + not_given);
    };
    const auto id_of = [&](const std::string& id) { return "\"" + stdplus::excerpt(id) + "\" of " + member; };
    const structure::basic_material* material = frame.find_material(m->material_id());
    if (!material)
      refuse("material_id", id_of(m->material_id()) + " names no material of the template",
             "names no material (no material_id)");
    const structure::basic_cross_section* section = frame.find_cross_section(m->cross_section_id());
    if (!section)
      refuse("cross_section_id", id_of(m->cross_section_id()) + " names no cross section of the template",
             "names no cross section (no cross_section_id)");
    // The wood checks judge members of wood with a rectangular section: a
    // steel member would go unchecked, a W shape stop the analysis.
    const std::string wood_only = "; a joist's checks judge members of wood only";
    if (!dynamic_cast<const structure::material_wood*>(material))
      refuse("material_id", id_of(m->material_id()) + " names a steel material" + wood_only,
             "names a steel material, the one of no id (no material_id)" + wood_only);
    const std::string rectangles_only = "; a joist's checks judge rectangular sections only";
    if (!dynamic_cast<const structure::cross_section_rectangle*>(section))
      refuse("cross_section_id", id_of(m->cross_section_id()) + " names a W shape" + rectangles_only,
             "names a W shape, the one of no id (no cross_section_id)" + rectangles_only);
    if (!known_category(m->category())) {
      const std::string known = "; the checks know " + known_categories_text();
      const auto [place, found] = locate(text, template_line_fault::element_kind::member, m->index(), "category");
      refuse_at(text, what, place,
                member + (found ? " has the category \"" + stdplus::excerpt(m->category()) +
                                      "\", which no check knows" + known
                                : " gives no category" + known));
    }
  }
}

// The refusal of a fault of the frame at the line that gives it (the
// element's tag where the attribute or child at fault is not given), the
// earlier member's tag too where one joins the same nodes.
[[noreturn]] void refuse_line_fault(std::string_view text, const std::string& what, const template_line_fault& fault) {
  const std::size_t place = locate(text, fault.element, fault.index, fault.attribute, fault.child).first;
  if (!fault.earlier) refuse_at(text, what, place, fault.reason);
  refuse_at(text, what, place, fault.reason, locate(text, fault.element, *fault.earlier, {}).first, fault.after);
}

}  // namespace

std::string named_line(std::size_t line, std::string_view line_text) {
  return "line " + std::to_string(line) + " \"" + stdplus::excerpt(line_text) + "\"";
}

template_text_error::template_text_error(const std::string& what, std::size_t line, std::string_view line_text,
                                         const std::string& reader_error)
    : std::runtime_error(what + " cannot be read at " + named_line(line, line_text) + ": " +
                         stdplus::excerpt(reader_error, template_error_length)),
      m_line(line),
      m_reader_error(stdplus::excerpt(reader_error, template_error_length)) {}

template_text_error::template_text_error(const std::string& what, std::size_t line, std::string_view line_text,
                                         const std::string& before, std::size_t earlier_line,
                                         std::string_view earlier_text, const std::string& after)
    : std::runtime_error(what + " cannot be read at " + named_line(line, line_text) + ": " + before +
                         named_line(earlier_line, earlier_text) + after),
      m_line(line),
      m_reader_error(before + named_line(earlier_line, earlier_text) + after),
      m_earlier_line(earlier_line),
      m_before(before),
      m_after(after) {}

std::unique_ptr<structure::plane_frame> read_plane_frame(std::string_view text,
                                                         const std::string& what) {
  std::unique_ptr<structure::element> root;
  std::size_t stopped_at = 0;
  template_factory factory(text);
  try {
    root = stdplus::xml::read(text, factory, stopped_at);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const template_limit_exceeded& e) {
    throw std::runtime_error(what + " " + e.what());
  } catch (const std::exception& e) {
    refuse_unclosed_value(text, what, stopped_at, factory.last_attribute());
    const auto [line, line_text] = line_at(text, stopped_at);
    throw template_text_error(what, line, line_text, e.what());
  }
  auto* frame = dynamic_cast<structure::plane_frame*>(root.get());
  if (!frame) throw std::runtime_error(what + " is not a plane frame");
  if (const std::optional<given_fault>& fault = factory.fault()) refuse_given(text, what, *fault, *frame);
  if (const std::size_t after = given_after_frame(text, factory.end()); after != nowhere)
    refuse_at(text, what, after,
              "the template goes on after its frame's end tag; a template holds one frame and nothing after it");
  // Every later use of the frame looks its members' nodes up by index. A
  // member may run either way between two nodes, but not from a node to
  // itself: it would have no length and no direction.
  for (auto m = frame->members_begin(); m != frame->members_end(); ++m) {
    if (m->from() >= frame->nodes_count() || m->to() >= frame->nodes_count())
      throw std::runtime_error(what + " has a member whose node does not exist");
    if (m->from() == m->to())
      throw std::runtime_error(what + " has member " + std::to_string(m->index()) + " from node " +
                               std::to_string(m->from()) + " to itself");
  }
  check_members(*frame, text, what);
  // The joist file gives the supports, bearings, squash blocks and loads:
  // a template's own would act in every pass without a word.
  if (const std::optional<template_line_fault> fault = joist_given_fault(*frame))
    refuse_line_fault(text, what, *fault);
  if (const std::string fault = chord_lines_fault(*frame); !fault.empty())
    throw std::runtime_error(what + " " + fault);
  if (const std::optional<template_line_fault> fault = members_twice_fault(*frame))
    refuse_line_fault(text, what, *fault);
  // The analysis takes the frame's numbers as they stand: what it could
  // not take is refused here, by the template's name, not later in words
  // that blame the joist or name no file.
  if (const std::string fault = frame_fault(*frame); !fault.empty())
    throw std::runtime_error(what + " " + fault);
  // A member's category tells the checks what it is; its place tells the
  // designer.
  if (const std::optional<template_line_fault> fault = member_kind_fault(*frame))
    refuse_line_fault(text, what, *fault);
  take_skipped_member_plates(*frame);
  // The checks tell a member's ends apart: which end of a web a plate grips
  // decides how its force counts toward the plate's tension, the height of
  // a member's start node its effective-length factor, and the results are
  // measured from the start. The loads along the chords are given in member
  // axes as for a member that runs left to right. Every member is turned to
  // run as the built-in templates give theirs, from its left node to its
  // right one (a vertical one upward), so that a member checks alike
  // whichever way the file gives it (a template gives no loads of its own
  // to turn with it). The turn keeps the member's index, so the plates that
  // grip it keep gripping it.
  for (auto m = frame->members_begin(); m != frame->members_end(); ++m)
    if (runs_backward(m->from_node(), m->to_node())) m->reverse();
  root.release();
  return std::unique_ptr<structure::plane_frame>(frame);
}

}  // namespace brindlast
