/*
 * Exercises the object helpers on a small class tree that counts its live objects: visitors that
 * dispatch on a host's exact class and constness, cloning that keeps the dynamic type, clone_ptr
 * and ptr_vector that own and copy through clone, a factory keyed by identifier, a guard that
 * restores a variable, and a quiet abort. The counter live and the flag fail_clone are shared by
 * all tests, so each test compares live with its own starting value and clears fail_clone after
 * forcing a clone to throw.
 */
#include "stdplus/clone_ptr.h"
#include "stdplus/cloneable.h"
#include "stdplus/factory.h"
#include "stdplus/ptr_vector.h"
#include "stdplus/silent.h"
#include "stdplus/state_manager.h"
#include "stdplus/visitor.h"

#include <gtest/gtest.h>

#include "common/error_text.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

// A small model in the shape of the structure classes.
namespace toy {

// Raised by both constructors and lowered by the destructor, so clones count too; a test reads it
// before and after a scope to see that every object it made was destroyed exactly once.
int live = 0;          // objects alive
// Global and shared by all tests: a test that sets it must clear it again, or every later clone of
// wood or steel would throw.
bool fail_clone = false;  // makes every clone raise

class element : public stdplus::base_visitable<void> {
 public:
  element() { ++live; }
  element(const element&) { ++live; }
  ~element() override { --live; }
};

class node : public element {
 public:
  int value = 0;
  STDPLUS_VISITABLE()
};

class member : public element {
 public:
  STDPLUS_VISITABLE()
};

class basic_material : public element, public stdplus::cloneable<basic_material> {
 public:
  explicit basic_material(std::string name = "") : name(std::move(name)) {}
  std::string name;
  STDPLUS_VISITABLE()
};

// Derives from cloneable a second time, for its own type, while material_steel relies on
// basic_material's base alone; both override clone with a covariant return.
class material_wood : public basic_material, public stdplus::cloneable<material_wood> {
 public:
  using basic_material::basic_material;
  material_wood* clone() const override {
    if (fail_clone) throw std::bad_alloc();
    return new material_wood(*this);
  }
  STDPLUS_VISITABLE()
};

class material_steel : public basic_material {
 public:
  using basic_material::basic_material;
  material_steel* clone() const override {
    if (fail_clone) throw std::bad_alloc();
    return new material_steel(*this);
  }
  STDPLUS_VISITABLE()
};

struct node_visitor : stdplus::visitor<node, void> {
  int visits = 0;
  void visit(node& n) override {
    ++visits;
    n.value = 42;
  }
};

struct const_node_visitor : stdplus::visitor<const node, void> {
  int visits = 0;
  void visit(const node&) override { ++visits; }
};

struct base_material_visitor : stdplus::visitor<basic_material, void> {
  void visit(basic_material&) override {}
};

// Handles nothing and passes over every host.
struct ignoring_visitor : stdplus::visitor<const member, void> {
  int members = 0;
  int skipped = 0;
  void visit(const member&) override { ++members; }
  // Overriding both overloads, non-const and const, turns an unhandled host into a count instead
  // of the error the other visitor tests expect.
  void do_visit_unrecognized(stdplus::has_rtti&) override { ++skipped; }
  void do_visit_unrecognized(const stdplus::has_rtti&) override { ++skipped; }
};

}  // namespace toy

namespace {

using test_support::error_text;

TEST(Visitor, DispatchesOnTheExactClassAndConstness) {
  toy::node n;
  toy::node_visitor nv;
  n.accept(nv);
  EXPECT_EQ(nv.visits, 1);
  EXPECT_EQ(n.value, 42);

  toy::const_node_visitor cv;
  static_cast<const toy::node&>(n).accept(cv);
  EXPECT_EQ(cv.visits, 1);

  // The non-const and const interfaces are separate.
  EXPECT_EQ(error_text([&] { n.accept(cv); }),
            "do_visit_unrecognized( has_rtti& ). visitor-type=\"toy::const_node_visitor\".  "
            "host-type=\"toy::node\".");
  EXPECT_EQ(error_text([&] { static_cast<const toy::node&>(n).accept(nv); }),
            "do_visit_unrecognized( has_rtti const& ). visitor-type=\"toy::node_visitor\".  "
            "host-type=\"toy::node\".");
  EXPECT_EQ(nv.visits, 1);
  EXPECT_EQ(cv.visits, 1);
}

TEST(Visitor, UnhandledHostNamesBothClasses) {
  toy::member m;
  toy::node_visitor nv;
  EXPECT_EQ(error_text([&] { m.accept(nv); }),
            "do_visit_unrecognized( has_rtti& ). visitor-type=\"toy::node_visitor\".  "
            "host-type=\"toy::member\".");

  // A visitor of the base class is not served by a derived host, even when the
  // host is reached through a base reference.
  toy::material_wood wood;
  toy::base_material_visitor bv;
  toy::element& as_element = wood;
  // Dispatch goes by the host's exact class, material_wood, so the visitor's basic_material
  // overload is not used; reaching the host through an element reference does not change this.
  EXPECT_EQ(error_text([&] { as_element.accept(bv); }),
            "do_visit_unrecognized( has_rtti& ). visitor-type=\"toy::base_material_visitor\".  "
            "host-type=\"toy::material_wood\".");
}

TEST(Visitor, OverriddenUnrecognizedPassesOverAnyHost) {
  toy::node n;
  toy::member m;
  toy::material_wood w;
  toy::material_steel s;
  std::vector<const toy::element*> all{&n, &m, &w, &s};
  toy::ignoring_visitor v;
  for (const toy::element* e : all) e->accept(v);
  EXPECT_EQ(v.members, 1);
  // Of the four const hosts only the member has a visit here, so node, wood and steel are the
  // three skipped.
  EXPECT_EQ(v.skipped, 3);
  n.accept(v);  // non-const form as well
  EXPECT_EQ(v.skipped, 4);
}

TEST(Clone, KeepsTheDynamicTypeAtEveryLevel) {
  EXPECT_EQ(stdplus::clone(static_cast<const toy::basic_material*>(nullptr)), nullptr);

  const toy::material_wood wood("SPF");
  // Cloning through a base type still builds a new material_wood carrying the copied name.
  std::unique_ptr<toy::basic_material> as_base = stdplus::clone<toy::basic_material>(&wood);
  ASSERT_NE(as_base, nullptr);
  EXPECT_NE(as_base.get(), &wood);
  EXPECT_NE(dynamic_cast<toy::material_wood*>(as_base.get()), nullptr);
  EXPECT_EQ(as_base->name, "SPF");

  std::unique_ptr<toy::material_wood> as_self = stdplus::clone(&wood);
  EXPECT_EQ(as_self->name, "SPF");
}

TEST(ClonePtr, CopiesAndAssignsByCloning) {
  const int before = toy::live;
  {
    stdplus::clone_ptr<toy::basic_material> empty;
    stdplus::clone_ptr<toy::basic_material> empty_copy(empty);
    EXPECT_EQ(empty_copy.get(), nullptr);

    stdplus::clone_ptr<toy::basic_material> p(new toy::material_steel("A36"));
    stdplus::clone_ptr<toy::basic_material> q(p);
    ASSERT_NE(q.get(), nullptr);
    EXPECT_NE(q.get(), p.get());
    EXPECT_NE(dynamic_cast<toy::material_steel*>(q.get()), nullptr);
    EXPECT_EQ(q->name, "A36");

    // Self-assignment leaves a fresh clone of the former object.
    toy::basic_material* old = p.get();
    // Assigning p to itself through *&p still clones, so p ends with a new address and the old
    // object destroyed.
    p = *&p;
    EXPECT_NE(p.get(), old);
    EXPECT_EQ(p->name, "A36");

    q = empty;
    EXPECT_EQ(q.get(), nullptr);
    // Traced: p's steel and q's clone make two; the self-assignment keeps two; assigning the empty
    // pointer to q destroys its clone, leaving one.
    EXPECT_EQ(toy::live, before + 1);
  }
  EXPECT_EQ(toy::live, before);
}

TEST(ClonePtr, FailedCloneLeavesTheTargetUnchanged) {
  stdplus::clone_ptr<toy::basic_material> source(new toy::material_wood("new"));
  stdplus::clone_ptr<toy::basic_material> target(new toy::material_wood("old"));
  toy::basic_material* held = target.get();
  const int before = toy::live;
  toy::fail_clone = true;
  // The forced clone throws during assignment; the target keeps both its pointer and its object,
  // and live stays equal, so nothing was freed or leaked.
  EXPECT_THROW(target = source, std::bad_alloc);
  // Cleared at once so the checks below and every later test clone normally.
  toy::fail_clone = false;
  EXPECT_EQ(target.get(), held);
  EXPECT_EQ(target->name, "old");
  EXPECT_EQ(toy::live, before);
}

TEST(PtrVector, CopyClonesInOrderAndOwnsItsElements) {
  const int before = toy::live;
  {
    stdplus::ptr_vector<toy::basic_material> source;
    source.push_back(std::make_unique<toy::material_wood>("a"));
    source.push_back(std::make_unique<toy::material_steel>("b"));
    source.push_back(std::make_unique<toy::material_wood>("c"));
    EXPECT_EQ(toy::live, before + 3);
    {
      stdplus::ptr_vector<toy::basic_material> copy(source);
      ASSERT_EQ(copy.size(), 3u);
      for (std::size_t i = 0; i < 3; ++i) {
        // Each copied element is a distinct object with the same name and the same dynamic type as
        // the source element at that index.
        EXPECT_NE(copy[i], source[i]);
        EXPECT_EQ(copy[i]->name, source[i]->name);
        const toy::basic_material& copied = *copy[i];
        const toy::basic_material& original = *source[i];
        EXPECT_EQ(typeid(copied), typeid(original));
      }
      EXPECT_EQ(toy::live, before + 6);
    }
    // Destroying the copy leaves the source's elements untouched.
    EXPECT_EQ(toy::live, before + 3);
    std::string names;
    for (const toy::basic_material* m : source) names += m->name;
    EXPECT_EQ(names, "abc");

    // Erasing destroys exactly that element and keeps the order of the rest.
    source.erase(source.begin() + 1);
    EXPECT_EQ(toy::live, before + 2);
    ASSERT_EQ(source.size(), 2u);
    EXPECT_EQ(source[0]->name, "a");
    EXPECT_EQ(source[1]->name, "c");

    stdplus::ptr_vector<toy::basic_material> assigned;
    assigned.push_back(std::make_unique<toy::material_wood>("gone"));
    assigned = source;
    ASSERT_EQ(assigned.size(), 2u);
    EXPECT_EQ(assigned[1]->name, "c");
    // Traced: source holds two and assigned held "gone"; the assignment clones a and c and
    // destroys "gone", giving two plus two above the start.
    EXPECT_EQ(toy::live, before + 4);
  }
  EXPECT_EQ(toy::live, before);
}

TEST(PtrVector, FailedCopyLeaksNothing) {
  stdplus::ptr_vector<toy::basic_material> source;
  for (int i = 0; i < 3; ++i) source.push_back(std::make_unique<toy::material_wood>("w"));
  const int before = toy::live;
  toy::fail_clone = true;
  // With the flag set the first clone already throws; live then shows that the failed copy left no
  // object behind.
  EXPECT_THROW(stdplus::ptr_vector<toy::basic_material> copy(source), std::bad_alloc);
  toy::fail_clone = false;
  EXPECT_EQ(toy::live, before);
}

std::unique_ptr<toy::element> make_node() { return std::make_unique<toy::node>(); }
std::unique_ptr<toy::element> make_member() { return std::make_unique<toy::member>(); }

TEST(Factory, CreatesByIdentifierAndKeepsTheFirstCreator) {
  stdplus::factory<int, toy::element> f;
  f.add_creator(3, make_node);
  f.add_creator(3, make_member);  // ignored
  // create calls the creator kept for 3, here make_node, so the result is a node.
  std::unique_ptr<toy::element> made = f.create(3);
  EXPECT_NE(dynamic_cast<toy::node*>(made.get()), nullptr);

  using int_error = stdplus::factory_default_error_policy<int, toy::element>::exception;
  try {
    f.create(99);
    FAIL() << "no exception";
  } catch (const int_error& e) {
    // An unknown integer identifier is written plainly in the message and returned unchanged by
    // id().
    EXPECT_STREQ(e.what(), "Unknown object type id (99) passed to factory");
    EXPECT_EQ(e.id(), 99);
  }
}

TEST(Factory, TextIdentifiersAreExactAndQuotedInTheError) {
  stdplus::factory<std::string, toy::element> f;
  f.add_creator("node", make_node);
  f.add_creator("member", [] { return std::make_unique<toy::member>(); });
  EXPECT_NE(dynamic_cast<toy::member*>(f.create("member").get()), nullptr);
  EXPECT_NE(dynamic_cast<toy::node*>(f.create("node").get()), nullptr);

  // The error is a std::runtime_error; the one-argument policy names it too.
  EXPECT_EQ(error_text([&] { f.create("Node"); }), "Unknown object type id (\"Node\") passed to factory");
  try {
    // Identifiers match exactly: a leading blank, like the capital N above, finds no creator, and
    // id() returns the text as given.
    f.create(" node");
    FAIL() << "no exception";
  } catch (const stdplus::factory_default_error_policy<toy::element>::exception& e) {
    EXPECT_EQ(e.id(), " node");
  }
}

TEST(StateManager, RestoresOnScopeExitAndOnException) {
  bool flag = false;
  {
    // The guard stores the current value, sets the new one, and puts the stored value back when it
    // is destroyed, also while an exception unwinds.
    stdplus::state_manager<bool> guard(flag, true);
    EXPECT_TRUE(flag);
  }
  EXPECT_FALSE(flag);
  try {
    stdplus::state_manager<bool> guard(flag, true);
    throw std::runtime_error("leave");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(flag);

  int value = 1;
  {
    stdplus::state_manager<int> outer(value, 2);
    // Nested guards restore in reverse order: inner puts back 2, then outer puts back 1.
    stdplus::state_manager<int> inner(value, 3);
    EXPECT_EQ(value, 3);
  }
  EXPECT_EQ(value, 1);
}

TEST(Silent, IsAQuietAbort) {
  try {
    throw stdplus::silent();
  } catch (const EAbort& e) {
    // stdplus::silent is caught as EAbort and carries no text, neither through Message() nor
    // through what().
    EXPECT_TRUE(e.Message().IsEmpty());
    EXPECT_STREQ(e.what(), "");
  }
}

}  // namespace
