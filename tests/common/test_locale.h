// Test programs run a second time under a locale with a decimal comma
// (BRINDLAST_TEST_LOCALE), as the desktop program runs under the user's
// locale, so that the suite shows that no text depends on it.
#pragma once

namespace test_support {

// Makes BRINDLAST_TEST_LOCALE, when set, the C and C++ global locale.
// Returns false, after saying why on standard error, when it cannot be set:
// the tests would otherwise pass without having run under it.
bool apply_test_locale();

}  // namespace test_support
