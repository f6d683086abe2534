/*
 * Tests the typed readers and writers of TCustomIniFile over map_ini, a subclass that keeps every
 * value as text in one std::map. Each typed call goes through the overridden ReadString and
 * WriteString, so the tests show which text each write stores and how each read parses stored text
 * or falls back to its default. The float tests set a global locale with a comma decimal point
 * through global_locale_guard, to show the conversions ignore it.
 */
#include <gtest/gtest.h>

#include <locale>
#include <map>
#include <string>
#include <utility>

#include "vcl/Classes.h"
#include "vcl/IniFiles.h"

namespace {

// The smallest concrete INI file: one map of (section, key) to value, so the
// typed readers and writers of the base are tested on their own.
class map_ini : public TCustomIniFile {
 public:
  map_ini() : TCustomIniFile("settings.ini") {}

  AnsiString ReadString(const AnsiString& section, const AnsiString& ident,
                        const AnsiString& def) const override {
    // The lookup compares section and key byte for byte, so this map itself is case-sensitive; the
    // case-free match in the existence test happens in the string list that ReadSection fills.
    const auto it = values.find({section.str(), ident.str()});
    // A missing key gives def; a stored empty string comes back as empty text, and only the typed
    // readers turn it into their default.
    return it == values.end() ? def : AnsiString(it->second);
  }
  void WriteString(const AnsiString& section, const AnsiString& ident, const AnsiString& value) override {
    values[{section.str(), ident.str()}] = value.str();
  }
  // Lists the keys of one section in map order; SectionExists and ValueExists reach the stored
  // keys through this method.
  void ReadSection(const AnsiString& section, TStrings* list) const override {
    list->Clear();
    for (const auto& [name, value] : values)
      if (name.first == section.str()) list->Add(name.second);
  }
  void ReadSections(TStrings*) const override {}
  void ReadSectionValues(const AnsiString&, TStrings*) const override {}
  void EraseSection(const AnsiString&) override {}
  void DeleteKey(const AnsiString&, const AnsiString&) override {}
  void UpdateFile() override {}

  // std::map orders its pairs, so ReadSection lists a section's keys sorted by their bytes.
  std::map<std::pair<std::string, std::string>, std::string> values;
};

// A locale whose decimal point is a comma, to show that numbers do not
// follow the global locale.
struct comma_point : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// std::locale::global returns the locale it replaces; m_old keeps it so the destructor can put it
// back even when a test fails.
class global_locale_guard {
 public:
  explicit global_locale_guard(const std::locale& l) : m_old(std::locale::global(l)) {}
  ~global_locale_guard() { std::locale::global(m_old); }

 private:
  std::locale m_old;
};

}  // namespace

// The rows show that ReadBool reads the text as an integer, decimal or 0x/0X hex, and gives true
// for any nonzero value; text that is not a whole integer ("yes", "true", "1.5", "", a bare "0x")
// gives the default.
TEST(TCustomIniFile, ReadBoolReadsIntegers) {
  struct row {
    const char* stored;  // nullptr: key missing
    bool def;
    bool expected;
  };
  const row rows[] = {
      {nullptr, false, false}, {nullptr, true, true}, {"1", false, true},   {"0", true, false},
      {"2", false, true},      {"-1", false, true},   {"0x10", false, true}, {"0X0", true, false},
      {"yes", false, false},   {"yes", true, true},   {"true", false, false}, {"", true, true},
      {"1.5", false, false},   {"0x", true, true},
  };
  for (const row& r : rows) {
    map_ini ini;
    // A null row leaves the key absent, which is a different case from storing an empty string.
    if (r.stored) ini.WriteString("S", "k", r.stored);
    EXPECT_EQ(ini.ReadBool("S", "k", r.def), r.expected)
        << "stored " << (r.stored ? r.stored : "(missing)") << ", default " << r.def;
  }
}

// WriteBool stores "1" or "0" and WriteInteger decimal text; ReadInteger also takes hex, so "0x1F"
// is 1 * 16 + 15 = 31.
TEST(TCustomIniFile, WriteBoolAndIntegerStoreTheirTexts) {
  map_ini ini;
  ini.WriteBool("S", "t", true);
  ini.WriteBool("S", "f", false);
  ini.WriteInteger("S", "i", -42);
  EXPECT_EQ(ini.ReadString("S", "t", "?"), "1");
  EXPECT_EQ(ini.ReadString("S", "f", "?"), "0");
  EXPECT_EQ(ini.ReadString("S", "i", "?"), "-42");
  EXPECT_EQ(ini.ReadInteger("S", "i", 0), -42);
  ini.WriteString("S", "h", "0x1F");
  EXPECT_EQ(ini.ReadInteger("S", "h", 0), 31);
  EXPECT_EQ(ini.ReadInteger("S", "missing", 7), 7);
}

// A point is always the decimal separator: under the comma locale "1,5" gives the default,
// trailing text as in "2.5x" does too, while blanks round " 3.25 " and the exponent in "1e3" are
// accepted.
TEST(TCustomIniFile, ReadFloatGivesDefaultForMissingEmptyOrBadValues) {
  struct row {
    const char* stored;
    double expected;
  };
  const row rows[] = {
      {nullptr, 24.0}, {"", 24.0},  {"abc", 24.0},  {"1,5", 24.0},    {"2.5x", 24.0},
      {"2.5", 2.5},    {"1e3", 1000.0}, {" 3.25 ", 3.25}, {"-0.125", -0.125},
  };
  // The locale takes over the new facet; the guard spans the whole loop so every row is read under
  // the comma locale.
  const global_locale_guard comma(std::locale(std::locale::classic(), new comma_point));
  for (const row& r : rows) {
    map_ini ini;
    if (r.stored) ini.WriteString("S", "x", r.stored);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "x", 24.0), r.expected) << (r.stored ? r.stored : "(missing)");
  }
}

// WriteFloat keeps fifteen significant digits and drops trailing zeros: 1/3 becomes fifteen threes
// after "0.", and 24.0 becomes "24".
TEST(TCustomIniFile, WriteFloatUsesFifteenDigitsAndAPoint) {
  const global_locale_guard comma(std::locale(std::locale::classic(), new comma_point));
  map_ini ini;
  const std::pair<double, const char*> cases[] = {
      {24.0, "24"}, {0.1, "0.1"}, {1.0 / 3.0, "0.333333333333333"}, {1234567.125, "1234567.125"}, {-2.5, "-2.5"}};
  for (const auto& [value, text] : cases) {
    ini.WriteFloat("S", "x", value);
    EXPECT_EQ(ini.ReadString("S", "x", ""), text);
    // Fifteen digits cut off the tail of 1/3, so the round trip is checked to within 1e-14 rather
    // than exactly.
    EXPECT_NEAR(ini.ReadFloat("S", "x", -1.0), value, 1e-14);
  }
}

// A section exists once any key is written to it, even with an empty value, since the check looks
// at the listed keys, not their values.
TEST(TCustomIniFile, ExistenceTestsGoThroughReadSection) {
  map_ini ini;
  EXPECT_EQ(ini.FileName(), "settings.ini");
  EXPECT_FALSE(ini.SectionExists("S"));
  ini.WriteString("S", "Key", "");
  EXPECT_TRUE(ini.SectionExists("S"));
  EXPECT_TRUE(ini.ValueExists("S", "key"));  // string lists compare without case
  EXPECT_FALSE(ini.ValueExists("S", "other"));
  EXPECT_FALSE(ini.ValueExists("T", "Key"));
}
