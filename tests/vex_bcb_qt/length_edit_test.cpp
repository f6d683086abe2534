/*
 * Checks how TVexLengthEdit turns length text into inches and back. SetLengthSpec trims and stores
 * a spec, or throws EPropertyError and keeps the old text. SetLength writes inches with four
 * decimals, and text that does not parse reads as zero. textChanged fires only when the stored
 * text really changes.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "vcl/SysUtils.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

using vex_bcb::TVexLengthEdit;

TEST(LengthEdit, LengthSpecStoresTheTrimmedTextOrZero) {
  struct row {
    const char* spec;
    const char* stored;
    long double inches;
  };
  // Specs whose length comes out as zero ("0'0", "-0", "0.00001") are all stored as "0", while
  // "0.0002" keeps its text. Blank or whitespace-only specs store an empty text.
  const row rows[] = {
      {"  2'6  ", "2'6", 30},
      {"12'", "12'", 144},
      {"2' 6", "2' 6", 30},  // not normalised
      {"0'0", "0", 0},
      {"-0", "0", 0},
      {"0.00001", "0", 0},
      {"0.0002", "0.0002", 0.0002L},
      {"", "", 0},
      {"   ", "", 0},
      {"\t1.5\"\n", "1.5\"", 1.5},
  };
  for (const row& r : rows) {
    TVexLengthEdit edit;
    edit.SetLengthSpec(r.spec);
    EXPECT_EQ(edit.GetLengthSpec(), r.stored) << r.spec;
    // The long double inches are compared as doubles, within 1e-12, so 0.0002L need not match bit
    // for bit.
    EXPECT_NEAR(static_cast<double>(edit.GetLength()), static_cast<double>(r.inches), 1e-12) << r.spec;
  }
}

TEST(LengthEdit, ABadSpecRaisesAndKeepsTheText) {
  TVexLengthEdit edit;
  edit.SetLengthSpec("4'");
  try {
    // The edit already holds "4'", so the check below proves the rejected spec left it untouched.
    edit.SetLengthSpec("four feet");
    ADD_FAILURE() << "no exception";
  } catch (const EPropertyError& e) {
    EXPECT_EQ(e.Message(), "invalid length specification");
  }
  EXPECT_EQ(edit.GetLengthSpec(), "4'");
}

TEST(LengthEdit, LengthWritesFourDecimals) {
  struct row {
    long double inches;
    const char* text;
  };
  // Values are rounded, not truncated, to four places: 1.23456 becomes "1.2346". 0.00004 becomes
  // "0.0000".
  const row rows[] = {{30, "30.0000"}, {0, "0.0000"},       {6, "6.0000"},         {2.5, "2.5000"},
                      {-1, "-1.0000"}, {0.00004, "0.0000"}, {1.23456, "1.2346"}, {12345.5, "12345.5000"}};
  for (const row& r : rows) {
    TVexLengthEdit edit;
    edit.SetLength(r.inches);
    EXPECT_EQ(edit.text(), r.text) << static_cast<double>(r.inches);
  }
  TVexLengthEdit edit;
  edit.SetLength(30);
  // The written text reads back to exactly the inches set.
  EXPECT_EQ(edit.GetLength(), 30);
}

TEST(LengthEdit, UnparsableTextReadsAsZero) {
  TVexLengthEdit edit;
  edit.setText("12 feet and a bit");
  EXPECT_EQ(edit.GetLength(), 0);
}

TEST(LengthEdit, ChangesFireTheChangeEvent) {
  TVexLengthEdit edit;
  QSignalSpy changes(&edit, &QLineEdit::textChanged);
  edit.SetLengthSpec("1'");
  edit.SetLengthSpec(" 1' ");  // the same text: no change
  edit.SetLength(12);
  // Only two signals fire: "1'" and the "12.0000" written by SetLength. " 1' " trims to the text
  // already stored, so it emits nothing.
  EXPECT_EQ(changes.count(), 2);
}

}  // namespace
