// The registry of optional checks by display name.

#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_registry.h"
#include "analysis/tpi_2002_post_processor.h"
#include "analysis/tpi_2007_post_processor.h"

namespace {

// The dynamic type of the object (typeid of a plain reference, so that no
// call is made inside typeid).
template <class T>
const std::type_info& dynamic_type(const T& object) {
  return typeid(object);
}

TEST(check_registry, creates_a_new_check_of_each_of_the_six_kinds) {
  register_post_processors();
  const post_processor_factory& registry = post_processor_registry();
  struct entry {
    const char* name;
    const std::type_info& type;
  };
  const entry entries[] = {
      {"ANSI/TPI 2007", typeid(structure::tpi_2007_post_processor)},
      {"Cantilever Checks", typeid(structure::post_processor_cantilever_check)},
      {"ANSI/TPI 2002", typeid(structure::tpi_2002_post_processor)},
      {"concentrated_load Checks", typeid(structure::post_processor_concentrated_load_check)},
      {"In Span Deflections, Shears, Moments, Etc.", typeid(structure::post_processor_in_span)},
      {"Deflection Checks", typeid(structure::post_processor_deflection_check)},
  };
  for (const entry& e : entries) {
    SCOPED_TRACE(e.name);
    const std::unique_ptr<structure::post_processor> first = registry.create(e.name);
    const std::unique_ptr<structure::post_processor> second = registry.create(e.name);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dynamic_type(*first), e.type);
    EXPECT_NE(first.get(), second.get());
  }

  const auto deflection = registry.create("Deflection Checks");
  const auto& check = dynamic_cast<const structure::post_processor_deflection_check&>(*deflection);
  EXPECT_EQ(check.name(), "");
  EXPECT_EQ(check.criterion(), 360.0L);
  EXPECT_EQ(check.length(), 0.0L);  // no length given: a defined 0, not garbage

  for (const char* name : {"ANSI/TPI 2007", "ANSI/TPI 2002"}) {
    const auto plates = registry.create(name);
    EXPECT_TRUE(dynamic_cast<const structure::tpi_plate_checks&>(*plates).conformance_line()) << name;
  }
}

TEST(check_registry, knows_no_other_name) {
  register_post_processors();
  // The end-section, NDS and steel checks are not offered for display; names
  // are exact.
  for (const char* name : {"End Section Checks", "NDS 2001", "post_processor_steel",
                           "Deflection checks", "ANSI/TPI 2014", ""}) {
    EXPECT_THROW(post_processor_registry().create(name), std::runtime_error) << name;
  }
}

TEST(check_registry, registering_a_name_again_keeps_the_first_creator) {
  const auto make = [](auto check) {
    return [check] { return std::unique_ptr<structure::post_processor>(check.clone()); };
  };
  // A name of this test alone, so that a registry that took the last
  // creator would spoil no other test.
  const std::string name = "check_registry test: first of two";
  post_processor_registry().add_creator(name, make(structure::post_processor_cantilever_check()));
  post_processor_registry().add_creator(name, make(structure::post_processor_in_span()));
  const auto first = post_processor_registry().create(name);
  EXPECT_EQ(dynamic_type(*first), typeid(structure::post_processor_cantilever_check));

  // A display name that the program registered keeps its check, and
  // registering all of them again changes nothing.
  register_post_processors();
  post_processor_registry().add_creator("ANSI/TPI 2007",
                                        make(structure::post_processor_cantilever_check()));
  const auto kept = post_processor_registry().create("ANSI/TPI 2007");
  EXPECT_EQ(dynamic_type(*kept), typeid(structure::tpi_2007_post_processor));
  register_post_processors();
  const auto again = post_processor_registry().create("ANSI/TPI 2007");
  EXPECT_EQ(dynamic_type(*again), typeid(structure::tpi_2007_post_processor));
}

}  // namespace
