// The main of every test program that needs no display.

#include <gtest/gtest.h>

#include "common/test_locale.h"

int main(int argc, char** argv) {
  if (!test_support::apply_test_locale()) return 1;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
