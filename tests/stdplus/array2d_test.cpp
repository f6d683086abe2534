/*
 * Tests stdplus::array2d, a grid of doubles whose rows are handed out as sequences, and
 * array2d_window, a view onto a rectangular block of one array. Arrays are built from nested
 * vectors and compared cell by cell. The tests cover sizing, resizing that keeps old cells, deep
 * copy and transpose. They also check that assigning through a window writes into the underlying
 * array, that products work with the window on either side, and that mismatched sizes end the
 * program through asserts.
 */
#include "stdplus/array2d.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using stdplus::array2d;
using stdplus::array2d_window;

// The column count comes from the first row, so an empty list gives a 0x0 array.
array2d from_rows(const std::vector<std::vector<double>>& rows) {
  array2d a(rows.size(), rows.empty() ? 0 : rows.front().size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) a(i, j) = rows[i][j];
  return a;
}

void expect_equal(const array2d& actual, const std::vector<std::vector<double>>& expected) {
  ASSERT_EQ(actual.rows(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Row sizes are checked one by one because rows can differ in length, as the ragged case
    // shows.
    ASSERT_EQ(actual[i].size(), expected[i].size()) << "row " << i;
    for (std::size_t j = 0; j < expected[i].size(); ++j)
      EXPECT_EQ(actual(i, j), expected[i][j]) << "(" << i << ", " << j << ")";
  }
}

TEST(Array2d, SizesFollowTheRows) {
  array2d empty;
  EXPECT_EQ(empty.rows(), 0u);
  EXPECT_EQ(empty.columns(), 0u);

  array2d a;
  a.resize(3, 0);
  EXPECT_EQ(a.rows(), 3u);
  EXPECT_EQ(a.columns(), 0u);
  // With no rows, columns() reports 0 even though 5 was asked for, since it reads the first row.
  a.resize(0, 5);
  EXPECT_EQ(a.rows(), 0u);
  EXPECT_EQ(a.columns(), 0u);

  expect_equal(array2d(2, 3), {{0, 0, 0}, {0, 0, 0}});
  expect_equal(array2d(2, 1, 7.5), {{7.5}, {7.5}});

  // Rows are handed out as sequences; the column count reports the first row.
  array2d ragged(2, 2);
  ragged[1].push_back(1.0);
  EXPECT_EQ(ragged.columns(), 2u);
}

TEST(Array2d, ResizeKeepsOldElementsAndFillsOnlyNewOnes) {
  array2d a = from_rows({{1, 2}, {3, 4}});
  a.resize(3, 3, 9.0);
  expect_equal(a, {{1, 2, 9}, {3, 4, 9}, {9, 9, 9}});
  // Shrinking drops the 9s, so growing again fills the new column with the default 0 rather than
  // 9.
  a.resize(2, 2);
  expect_equal(a, {{1, 2}, {3, 4}});
  a.resize(2, 3);
  expect_equal(a, {{1, 2, 0}, {3, 4, 0}});
}

TEST(Array2d, CopyIsDeep) {
  array2d a = from_rows({{1, 2}, {3, 4}});
  array2d b = a;
  b(0, 0) = 10;
  EXPECT_EQ(a(0, 0), 1.0);
  a = b;
  EXPECT_EQ(a(0, 0), 10.0);
}

TEST(Array2d, Transpose) {
  expect_equal(stdplus::transpose(from_rows({{1, 2, 3}, {4, 5, 6}})), {{1, 4}, {2, 5}, {3, 6}});
  const array2d t = stdplus::transpose(array2d());
  EXPECT_EQ(t.rows(), 0u);
  EXPECT_EQ(t.columns(), 0u);
}

TEST(Array2dWindow, BlockCopyChangesExactlyTheBlock) {
  array2d a(6, 6, -1.0);
  // The arguments read as first row 3, first column 0, 3 rows and 3 columns, which is the
  // lower-left block checked below.
  array2d_window w(a, 3, 0, 3, 3);
  EXPECT_EQ(w.rows(), 3u);
  EXPECT_EQ(w.columns(), 3u);
  w = from_rows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  for (std::size_t i = 0; i < 6; ++i) {
    for (std::size_t j = 0; j < 6; ++j) {
      const bool inside = i >= 3 && j < 3;
      // For example, cell (4, 1) expects (4-3)*3+1+1 = 5.
      const double expected = inside ? static_cast<double>((i - 3) * 3 + j + 1) : -1.0;
      EXPECT_EQ(a(i, j), expected) << "(" << i << ", " << j << ")";
    }
  }
  EXPECT_EQ(w(2, 1), 8.0);
}

TEST(Array2dWindow, ProductsInBothOrders) {
  // A 6x6 array whose lower-left 3x3 block is B; the rest must not take part.
  array2d a(6, 6, 100.0);
  array2d_window w(a, 3, 0, 3, 3);
  w = from_rows({{1, 2, 0}, {0, 1, 3}, {4, 0, 1}});
  const array2d before = a;
  const array2d r = from_rows({{1, 0, 2}, {0, 1, 0}, {1, 1, 1}});

  // B x R and R x B computed by hand.
  expect_equal(w * r, {{1, 2, 2}, {3, 4, 3}, {5, 1, 9}});
  expect_equal(r * w, {{9, 2, 2}, {0, 1, 3}, {5, 3, 4}});
  // The products only read the window and never write into a.
  expect_equal(a, {before[0], before[1], before[2], before[3], before[4], before[5]});

  // Non-square: a 2x3 window of the array times a 3x1 array.
  array2d_window top(a, 3, 0, 2, 3);
  // Rows 3 and 4 of a are {1,2,0} and {0,1,3}, whose sums are 3 and 4.
  expect_equal(top * from_rows({{1}, {1}, {1}}), {{3}, {4}});
}

using Array2dDeathTest = ::testing::Test;

TEST_F(Array2dDeathTest, MismatchedSizesEndTheProgram) {
  array2d a(6, 6);
  array2d_window w(a, 0, 0, 3, 3);
  // The patterns name array2d.h and the line of each assert, so moving those asserts breaks these
  // expectations.
  EXPECT_DEATH(w = array2d(2, 3), "stdplus/array2d\\.h:180: .*Assertion `rows\\(\\) == rhs\\.rows\\(\\)' failed");
  EXPECT_DEATH(w = array2d(3, 2),
               "stdplus/array2d\\.h:181: .*Assertion `columns\\(\\) == rhs\\.columns\\(\\)' failed");
  EXPECT_DEATH(w * array2d(2, 3), "stdplus/array2d\\.h:103: .*Assertion `lhs\\.columns\\(\\) == rhs\\.rows\\(\\)' failed");
  EXPECT_DEATH(array2d(3, 2) * w, "stdplus/array2d\\.h:103: .*Assertion `lhs\\.columns\\(\\) == rhs\\.rows\\(\\)' failed");
}

}  // namespace
