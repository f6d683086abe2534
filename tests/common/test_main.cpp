// The main of every test program that needs no display; the program runs
// with a home folder of its own.

#include <gtest/gtest.h>

#include "common/private_home.h"
#include "common/test_locale.h"

int main(int argc, char** argv) {
  const test_support::private_home home;
  if (!test_support::apply_test_locale()) return 1;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
