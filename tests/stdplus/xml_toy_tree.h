/*
 * Binds a two-class tree, box and item, to the generic XML reader and printer through a
 * heirarchy_traits specialization that names five visitor types. The factory makes an object from
 * a tag name, property_setting_visitor assigns one named attribute from text, and
 * child_adding_visitor hands a made child to its box. On the printing side,
 * traits_extracting_visitor gives the tag name, property_extracting_visitor lists the attributes
 * as text pairs, and child_visiting_visitor passes each child of a box on to the printer. Every
 * element counts itself in one shared counter, so a test can check that a failed read freed
 * everything it made.
 */
#ifndef TESTS_STDPLUS_XML_TOY_TREE_H
#define TESTS_STDPLUS_XML_TOY_TREE_H

// A tiny class tree bound to the generic XML reader and printer: a "box"
// holds boxes and items, an "item" holds nothing. Enough to exercise the
// reader's lexical rules and the printer's layout without the model.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "stdplus/demangle.h"
#include "stdplus/factory.h"
#include "stdplus/to_string.h"
#include "stdplus/visitor.h"
#include "stdplus/xml/heirarchy_traits.h"

namespace toy {

class element : public stdplus::base_visitable<void> {
 public:
  element() { ++live(); }
  // Copies count too, so every destructor run has a matching increment and live() returns to its
  // starting value once all objects are gone.
  element(const element&) { ++live(); }
  ~element() override { --live(); }
  // Objects alive: a failed read must leave none behind.
  static int& live() {
    // A function-local static gives one counter shared by box, item and element, created on first
    // use.
    static int count = 0;
    return count;
  }
};

class item : public element {
 public:
  double weight = 0.0;

 protected:
  STDPLUS_VISITABLE()
};

class box : public element {
 public:
  std::string label;
  unsigned size = 0;
  // The box owns its children, so destroying it destroys the whole subtree and lowers live() once
  // for each object in it.
  std::vector<std::unique_ptr<element>> children;

 protected:
  STDPLUS_VISITABLE()
};

using factory_type = stdplus::factory<std::string, element>;

inline factory_type& factory() {
  // The immediately invoked lambda fills the factory on the first call only; later calls reuse the
  // same registered creators.
  static factory_type f = [] {
    factory_type made;
    // The keys are the same names traits_extracting_visitor reports, so a printed tag can be read
    // back into the same class.
    made.add_creator("box", [] { return std::unique_ptr<element>(new box); });
    made.add_creator("item", [] { return std::unique_ptr<element>(new item); });
    return made;
  }();
  return f;
}

class property_setting_visitor : public stdplus::visitor<box>, public stdplus::visitor<item> {
 public:
  property_setting_visitor(std::string name, std::string value)
      : m_name(std::move(name)), m_value(std::move(value)) {}
  // A box takes only label, copied as text, and size, parsed into the unsigned field; any other
  // name throws.
  void visit(box& b) override {
    if (m_name == "label")
      b.label = m_value;
    else if (m_name == "size")
      stdplus::from_string(m_value, b.size);
    else
      refuse(b);
  }
  // An item takes only weight.
  void visit(item& i) override {
    if (m_name == "weight")
      stdplus::from_string(m_value, i.weight);
    else
      refuse(i);
  }

 private:
  // Throws a runtime_error naming the property, the value and the object's dynamic type from
  // stdplus::type_name; being noreturn, the visit branches that call it need nothing after it.
  [[noreturn]] void refuse(const element& e) {
    throw std::runtime_error("Error setting property \"" + m_name + "\" to value \"" + m_value +
                             "\" - Class Name:" + stdplus::type_name(typeid(e)));
  }
  std::string m_name;
  std::string m_value;
};

class child_adding_visitor : public stdplus::visitor<box> {
 public:
  explicit child_adding_visitor(std::unique_ptr<element> child) : m_child(std::move(child)) {}
  // Moves the held child into the box, so the box takes ownership; if no box is visited, the child
  // is destroyed with the visitor.
  void visit(box& b) override { b.children.push_back(std::move(m_child)); }

 private:
  std::unique_ptr<element> m_child;
};

class traits_extracting_visitor : public stdplus::visitor<const box>,
                                  public stdplus::visitor<const item> {
 public:
  // name() stays empty until one of these visits has run.
  void visit(const box&) override { m_name = "box"; }
  void visit(const item&) override { m_name = "item"; }
  const std::string& name() const { return m_name; }

 private:
  std::string m_name;
};

class property_extracting_visitor : public stdplus::visitor<const box>,
                                    public stdplus::visitor<const item> {
 public:
  using list = std::vector<std::pair<std::string, std::string>>;
  // A box always yields two pairs, label first and then size, converted by stdplus::to_string; an
  // item yields a single weight pair.
  void visit(const box& b) override {
    m_properties.emplace_back("label", b.label);
    m_properties.emplace_back("size", stdplus::to_string(b.size));
  }
  void visit(const item& i) override { m_properties.emplace_back("weight", stdplus::to_string(i.weight)); }
  const list& properties() const { return m_properties; }

 private:
  list m_properties;
};

template <class Printer>
class child_visiting_visitor : public stdplus::visitor<const box> {
 public:
  explicit child_visiting_visitor(Printer* printer) : m_printer(printer) {}
  void visit(const box& b) override {
    // Hands each child to the printer in stored order, so the printed children keep the order in
    // which they were added.
    for (const auto& child : b.children) child->accept(*m_printer);
  }
  // Both overrides do nothing, so visiting an item, or any other non-box, gives no children.
  void do_visit_unrecognized(stdplus::has_rtti&) override {}
  void do_visit_unrecognized(const stdplus::has_rtti&) override {}

 private:
  Printer* m_printer;
};

}  // namespace toy

template <>
struct stdplus::heirarchy_traits<toy::element> {
  using property_setting_visitor = toy::property_setting_visitor;
  using child_adding_visitor = toy::child_adding_visitor;
  using traits_extracting_visitor = toy::traits_extracting_visitor;
  using property_extracting_visitor = toy::property_extracting_visitor;
  // An alias template, since this visitor needs the printer's type and the other four do not.
  template <class Printer>
  using child_visiting_visitor = toy::child_visiting_visitor<Printer>;
};

#endif
