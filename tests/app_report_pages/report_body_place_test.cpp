// Where a report line goes in the body's column (y 2.3 to 8.8 inches, 6.5
// inches of room), decided from its measures: lines of 0.125 inches, so
// that 52 fit in an empty column, 4 in the half inch above the bottom.

#include <gtest/gtest.h>

#include "app/report_pages/report_page.h"

namespace {

TEST(BodyPlace, PlacingTable) {
  struct row {
    const char* what;
    body_line line;
    long double y;
    bool column_start;
    long double title;  // the section title's height at a column's top
    // Expected.
    bool next_column;
    int first;
    int count;
    long double top;
    bool clipped;
    int title_measured;  // how often the title was measured
  };
  const row rows[] = {
      {"a line that fits below the lines before it", {3, 0, 0.125L, false}, 5.0L, false, 0.25L,
       false, 0, 3, 5.0L, false, 0},
      {"one that fills the column to its bottom", {4, 0, 0.125L, false}, 8.3L, false, 0.25L, false, 0, 4, 8.3L,
       false, 0},
      {"a heading inside a column: half a line's gap", {1, 0, 0.125L, true}, 5.0L, false, 0, false, 0, 1,
       5.0625L, false, 0},
      {"a heading at a column's top: no gap", {1, 0, 0.125L, true}, 2.3L, true, 0, false, 0, 1, 2.3L, false, 1},
      {"a line that does not fit below goes whole to the next column", {10, 0, 0.125L, false}, 8.0L, false, 0.25L,
       true, 0, 0, 8.0L, false, 1},
      // 51 lines are 6.375 inches: a column holds them, but not under a
      // title of 0.25 inches.
      {"one a column holds only without its title", {51, 0, 0.125L, false}, 8.0L, false, 0, true, 0, 0, 8.0L,
       false, 1},
      {"one taller than a column under its title fills this one from y", {51, 0, 0.125L, false}, 8.0L, false,
       0.25L, false, 0, 6, 8.0L, false, 1},
      {"its rest goes on at the next column's top, under the title", {60, 6, 0.125L, false}, 2.3L, true, 0.25L,
       false, 6, 50, 2.3L, false, 1},
      {"the last part of it", {60, 56, 0.125L, false}, 2.3L, true, 0.25L, false, 56, 4, 2.3L, false, 1},
      {"a taller line with no room left below the lines before it", {60, 0, 0.125L, false}, 8.75L, false, 0,
       true, 0, 0, 8.75L, false, 1},
      // One wrapped line of 7 inches is taller than any column.
      {"a line taller than an empty column: one line, cut at the end", {1, 0, 7.0L, false}, 2.3L, true, 0, false,
       0, 1, 2.3L, true, 1},
      {"the same line below other lines goes to the next column", {1, 0, 7.0L, false}, 3.0L, false, 0, true, 0, 0,
       3.0L, false, 1},
      {"a title that leaves no room for a line in an empty column", {2, 0, 0.5L, false}, 2.3L, true, 6.4L, false, 0,
       1, 2.3L, true, 1},
      // 52 lines are 6.5 inches, a whole column without a title.
      {"one exactly a column tall goes whole to the next column", {52, 0, 0.125L, false}, 8.0L, false, 0, true, 0,
       0, 8.0L, false, 1},
      {"exactly one line that fits above the bottom", {1, 0, 0.125L, false}, 8.675L, false, 0.25L, false, 0, 1,
       8.675L, false, 0},
      // Measures that no text gives, placed without harm.
      {"no wrapped line: it takes one", {0, 0, 0.125L, false}, 5.0L, false, 0, false, 0, 1, 5.0L, false, 0},
      {"a part past the last wrapped line: the last", {3, 7, 0.125L, false}, 2.3L, true, 0, false, 2, 1, 2.3L,
       false, 1},
      {"lines of no height fit at the bottom", {3, 0, 0.0L, false}, 8.8L, false, 0.25L, false, 0, 3, 8.8L, false,
       0},
      {"and below it", {3, 0, 0.0L, true}, 9.5L, false, 0, false, 0, 3, 9.5L, false, 0},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    int measured = 0;
    const body_place place = place_body_line(r.line, r.y, r.column_start, [&] {
      ++measured;
      return r.title;
    });
    EXPECT_EQ(place.next_column, r.next_column);
    if (!r.next_column) {
      EXPECT_EQ(place.first, r.first);
      EXPECT_EQ(place.count, r.count);
      EXPECT_DOUBLE_EQ(static_cast<double>(place.top), static_cast<double>(r.top));
    }
    EXPECT_EQ(place.clipped, r.clipped);
    // The title lays text out: it is measured only where the placing
    // needs it, at most once.
    EXPECT_LE(measured, r.title_measured);
    if (r.title_measured == 0) {
      EXPECT_EQ(measured, 0);
    }
  }
}

}  // namespace
