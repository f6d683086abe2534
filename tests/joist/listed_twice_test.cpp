// A modification that a joist holds only once, listed twice in a joist
// file: adding the second would take the first away (as the window's add
// command does), so the file is refused with the kind's name instead of
// opening quietly as another joist.

#include <gtest/gtest.h>

#include <string>

#include "common/error_text.h"
#include "document_text.h"
#include "joist/CD.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "stdplus/ini_mem.h"

namespace {

using document_text::document_of;
using test_support::error_text;

TEST(ListedTwice, AKindHeldOnceIsRefusedByName) {
  brindlast::register_spec_types();
  struct row {
    int id;
    const char* name;
  };
  for (const row& r : {row{2, "Flip Joist"}, row{5, "Full Trim"}, row{8, "File Name Design Consideration"},
                       row{10, "Change Deflection Criteria"}, row{11, "Concentrated Live Load"}}) {
    SCOPED_TRACE(r.name);
    const std::string id = std::to_string(r.id);
    // Apart, with another modification between them.
    const auto document = document_of("[Advanced]\n0=" + id + "\n1=1\n2=" + id + "\n");
    EXPECT_EQ(error_text([&] { brindlast::read_joist(document, false); }),
              std::string("\"") + r.name + "\" is listed twice in [Advanced]; a joist holds it only once");
    // Once, it reads.
    EXPECT_EQ(brindlast::read_joist(document_of("[Advanced]\n0=" + id + "\n"), false)->advanced_count(), 1);
  }
}

TEST(ListedTwice, KindsHeldMoreThanOnceOrReplacedStillRead) {
  brindlast::register_spec_types();
  // Two ply specs both act; a second duration factor replaces the first.
  EXPECT_EQ(brindlast::read_joist(document_of("[Advanced]\n0=1\n1=1\n"), false)->advanced_count(), 2);
  const auto joist =
      brindlast::read_joist(document_of("[Advanced]\n0=9\n1=9\n[Advanced/0]\nCd=1.15\n[Advanced/1]\nCd=1.25\n"), false);
  ASSERT_EQ(joist->advanced_count(), 1);
  EXPECT_EQ(dynamic_cast<const brindlast::CD&>(*joist->advanced(0)).cd(), 1.25);
}

}  // namespace
