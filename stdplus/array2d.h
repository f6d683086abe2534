#ifndef STDPLUS_ARRAY2D_H
#define STDPLUS_ARRAY2D_H

// Dense matrix of doubles kept as a vector of rows, and a window (a view onto
// a rectangular block of one) for block arithmetic. Mismatched operand sizes
// are programming errors: they are reported like a failed assert (condition,
// source and line on the standard error) and end the program in every build.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace stdplus {

[[noreturn]] inline void array2d_assertion_failed(const char* condition, const char* file,
                                                  unsigned line, const char* function) {
  std::fprintf(stderr, "%s:%u: %s: Assertion `%s' failed.\n", file, line, function, condition);
  std::abort();
}

}  // namespace stdplus

// The size check with the line number that its report has always carried
// (independent of where the check sits in this file).
#define STDPLUS_ARRAY2D_ASSERT_AT(cond, line) \
  ((cond) ? static_cast<void>(0)              \
          : ::stdplus::array2d_assertion_failed(#cond, __FILE__, line, __PRETTY_FUNCTION__))

namespace stdplus {

class array2d {
 public:
  using row_type = std::vector<double>;

  array2d() = default;
  array2d(std::size_t rows, std::size_t columns) : m_rows(rows, row_type(columns, 0.0)) {}
  array2d(std::size_t rows, std::size_t columns, double value)
      : m_rows(rows, row_type(columns, value)) {}

  std::size_t rows() const noexcept { return m_rows.size(); }
  // The length of the first row; 0 without rows.
  std::size_t columns() const noexcept { return m_rows.empty() ? 0 : m_rows.front().size(); }

  // No bounds checks.
  double& operator()(std::size_t row, std::size_t column) noexcept { return m_rows[row][column]; }
  double operator()(std::size_t row, std::size_t column) const noexcept {
    return m_rows[row][column];
  }
  row_type& operator[](std::size_t row) noexcept { return m_rows[row]; }
  const row_type& operator[](std::size_t row) const noexcept { return m_rows[row]; }

  // Keeps the elements inside both sizes; only new elements take the value.
  void resize(std::size_t rows, std::size_t columns) { resize(rows, columns, 0.0); }
  void resize(std::size_t rows, std::size_t columns, double value) {
    m_rows.resize(rows);
    for (row_type& row : m_rows) row.resize(columns, value);
  }

 private:
  std::vector<row_type> m_rows;
};

// A view onto the block of an array that starts at (first row, first column);
// owns nothing, checks no bounds. The array must outlive the window.
class array2d_window {
 public:
  array2d_window(array2d& array, int first_row, int first_column, int rows, int columns) noexcept
      : m_array(&array), m_first_row(first_row), m_rows(rows),
        m_first_column(first_column), m_columns(columns) {}

  // Block copy: the window's elements take the array's; the rest of the
  // viewed array is untouched.
  array2d_window& operator=(const array2d& rhs) {
    STDPLUS_ARRAY2D_ASSERT_AT(rows() == rhs.rows(), 180);
    STDPLUS_ARRAY2D_ASSERT_AT(columns() == rhs.columns(), 181);
    for (std::size_t i = 0; i < rows(); ++i)
      for (std::size_t j = 0; j < columns(); ++j) (*this)(i, j) = rhs(i, j);
    return *this;
  }

  std::size_t rows() const noexcept { return static_cast<std::size_t>(m_rows); }
  std::size_t columns() const noexcept { return static_cast<std::size_t>(m_columns); }

  double& operator()(std::size_t row, std::size_t column) const noexcept {
    return (*m_array)(m_first_row + row, m_first_column + column);
  }

 private:
  array2d* m_array;
  int m_first_row;
  int m_rows;
  int m_first_column;
  int m_columns;
};

template <class L, class R>
concept array2d_product_operands =
    (std::is_same_v<L, array2d_window> && std::is_same_v<R, array2d>) ||
    (std::is_same_v<L, array2d> && std::is_same_v<R, array2d_window>);

// The matrix product of a window and an array (either order). Each term is
// added to the result element itself, k ascending.
template <class L, class R>
  requires array2d_product_operands<L, R>
array2d operator*(const L& lhs, const R& rhs) {
  STDPLUS_ARRAY2D_ASSERT_AT(lhs.columns() == rhs.rows(), 103);
  const std::size_t rows = lhs.rows();
  const std::size_t columns = rhs.columns();
  const std::size_t inner = lhs.columns();
  array2d product(rows, columns);
  for (std::size_t i = 0; i < rows; ++i) {
    for (std::size_t j = 0; j < columns; ++j) {
      double& p = product(i, j);
      for (std::size_t k = 0; k < inner; ++k) p += lhs(i, k) * rhs(k, j);
    }
  }
  return product;
}

// A new array with rows and columns exchanged.
inline array2d transpose(const array2d& array) {
  const std::size_t rows = array.rows();
  const std::size_t columns = array.columns();
  array2d result(columns, rows);
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t j = 0; j < columns; ++j) result(j, i) = array(i, j);
  return result;
}

}  // namespace stdplus

#endif
