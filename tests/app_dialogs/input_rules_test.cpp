#include "app/dialogs/input_rules.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "app/dialogs/TformLoadUniformEdit.h"
#include "app/dialogs/TformSupportEdit.h"
#include "dialog_fixture.h"
#include "joist/load_uniform.h"
#include "joist/support_pin.h"

namespace {

using InputRules = test_support::DialogTest;

// One position field against the 168-inch stock length: the bounds are
// included, a character no position holds is refused before any parsing,
// and a text the parser rejects is simply invalid.
TEST_F(InputRules, OneFieldPositionCheck) {
  struct row {
    const char* text;
    bool valid;
  };
  const row rows[] = {
      {"0", true},   {"14'", true}, {"168", true},  {"14'0.5", false}, {"169\"", false}, {"1 2", false},
      {"1a", false}, {"-1", false}, {"1,5", false}, {"", false},       {"1'2'", false},  {"12'6\"", true},
  };
  brindlast::support_pin spec;
  TformSupportEdit dialog(&spec);
  auto* edit = child<vex_bcb::TVexLengthEdit>(dialog, "editLength");
  for (const row& r : rows) {
    edit->setText(QStringLiteral("5'"));
    ASSERT_TRUE(enabled(dialog, "AlignedButton2"));
    edit->setText(QString::fromLatin1(r.text));
    EXPECT_EQ(normal(edit), r.valid) << r.text;
    EXPECT_EQ(red(edit), !r.valid) << r.text;
    EXPECT_EQ(enabled(dialog, "AlignedButton2"), r.valid) << r.text;
  }
  EXPECT_TRUE(dialogs.errors().empty());
}

// The From and To pair: no order between the two; the partner turns red
// only for a bad character; OK needs both.
TEST_F(InputRules, FromAndToPair) {
  brindlast::load_uniform spec;
  TformLoadUniformEdit dialog(&spec);
  auto* from = child<vex_bcb::TVexLengthEdit>(dialog, "editFrom");
  auto* to = child<vex_bcb::TVexLengthEdit>(dialog, "editTo");

  from->setText(QStringLiteral("10'"));
  to->setText(QStringLiteral("2'"));
  EXPECT_TRUE(normal(from) && normal(to));
  EXPECT_TRUE(enabled(dialog, "btnOk"));

  to->setText(QStringLiteral("15'"));  // beyond 14 ft
  EXPECT_TRUE(red(to));
  EXPECT_FALSE(enabled(dialog, "btnOk"));
  from->setText(QStringLiteral("1'"));  // valid, but the partner is not
  EXPECT_TRUE(normal(from));
  EXPECT_TRUE(red(to));
  EXPECT_FALSE(enabled(dialog, "btnOk"));
  to->setText(QStringLiteral("14'"));
  EXPECT_TRUE(normal(to));
  EXPECT_TRUE(enabled(dialog, "btnOk"));

  from->setText(QStringLiteral("x"));
  EXPECT_TRUE(red(from));
  EXPECT_FALSE(enabled(dialog, "btnOk"));
  to->setText(QStringLiteral("3'"));  // the partner's bad character keeps OK off
  EXPECT_TRUE(normal(to));
  EXPECT_TRUE(red(from));
  EXPECT_FALSE(enabled(dialog, "btnOk"));

  from->setText(QStringLiteral("1'2'"));  // parser rejects: invalid, no error box
  EXPECT_TRUE(red(from));
  EXPECT_FALSE(enabled(dialog, "btnOk"));
  EXPECT_TRUE(dialogs.errors().empty());
}

TEST(Magnitudes, ShownInTheDefaultStreamFormat) {
  EXPECT_EQ(magnitude_text(40), "40");
  EXPECT_EQ(magnitude_text(12.5L), "12.5");
  EXPECT_EQ(magnitude_text(0.1L), "0.1");
  EXPECT_EQ(magnitude_text(1234567), "1.23457e+06");
}

TEST(Magnitudes, ReadAsOneWholeNumber) {
  EXPECT_EQ(read_magnitude(QStringLiteral("12.5"), "Load"), 12.5L);
  EXPECT_EQ(read_magnitude(QStringLiteral("12 "), "Load"), 12.0L);
  EXPECT_EQ(read_magnitude(QStringLiteral("1e3"), "Load"), 1000.0L);
  // Refused texts raise the cast's own kind of error, naming the field.
  struct row {
    const char* text;
    const char* error;
  };
  const row rows[] = {
      {" 12", "Load \" 12\" is not a number"}, {"12x", "Load \"12x\" is not a number"},
      {"1,5", "Load \"1,5\" is not a number"}, {"abc", "Load \"abc\" is not a number"},
      {"", "Load is empty"},                    {"  ", "Load is empty"},
  };
  for (const row& r : rows) {
    EXPECT_THROW(read_magnitude(QString::fromLatin1(r.text), "Load"), boost::bad_lexical_cast)
        << r.text;
    try {
      read_magnitude(QString::fromLatin1(r.text), "Load");
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), r.error);
    }
  }
}

}  // namespace
