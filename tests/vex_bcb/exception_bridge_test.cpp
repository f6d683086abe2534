/*
 * Tests how foreign C++ exceptions, captured as std::exception_ptr, become the platform's
 * Exception objects. Each standard error class gets its own CppStd class. Its message is the
 * what() text, two spaces, then the category and type name in brackets. A derived type takes the
 * class of the nearest standard base that has one. A non-standard object becomes CppException and
 * shows only its type name. The later tests cover as_std_exception, and check that installing the
 * bridge into ExceptObjProc keeps the earlier translator for platform exceptions and empty
 * pointers, and that removing it restores that translator once.
 */
#include <gtest/gtest.h>

#include "common/thrown.h"

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "stdplus/length.h"
#include "vcl/SysUtils.h"
#include "vex_bcb/CppStdException.h"
#include "vex_bcb/TranslateCppException.h"

namespace {

namespace here {
// Has no standard base, so the bridge can report only its type name.
struct not_an_exception {};
// std::underflow_error has no class of its own in the table, so the expected result is
// CppStdRuntimeError, carrying this type's full name including the anonymous namespace.
struct plate_error : std::underflow_error {
  plate_error() : std::underflow_error("plate too small") {}
};
}  // namespace here

using test_support::thrown;

// One row: the captured exception, a test on the exact dynamic class of the result, and the full
// expected message.
struct bridge_case {
  const char* name;
  std::exception_ptr object;
  std::function<bool(const Exception*)> is_class;
  std::string message;
};

// typeid of the pointee must equal C exactly, so a subclass of C fails; this checks which class
// was chosen, not merely a base of it.
template <class C>
std::function<bool(const Exception*)> is() {
  return [](const Exception* e) { return typeid(*e) == typeid(C); };
}

TEST(ExceptionBridge, ClassesKindsAndMessages) {
  // The bad_cast and std::exception rows build their expected text from what() at run time,
  // because the standard library defines those strings.
  const bridge_case cases[] = {
      {"runtime_error", thrown(std::runtime_error("position off joist")), is<vex_bcb::CppStdRuntimeError>(),
       "position off joist  [Runtime Error/std::runtime_error]"},
      {"out_of_range", thrown(std::out_of_range("index 7")), is<vex_bcb::CppStdOutOfRange>(),
       "index 7  [Out of Range/std::out_of_range]"},
      {"overflow_error", thrown(std::overflow_error("too many")), is<vex_bcb::CppStdOverflowError>(),
       "too many  [Overflow/std::overflow_error]"},
      {"logic_error", thrown(std::logic_error("no")), is<vex_bcb::CppStdLogicError>(),
       "no  [Logic Error/std::logic_error]"},
      {"domain_error", thrown(std::domain_error("d")), is<vex_bcb::CppStdDomainError>(),
       "d  [Domain Error/std::domain_error]"},
      {"invalid_argument", thrown(std::invalid_argument("a")), is<vex_bcb::CppStdInvalidArgument>(),
       "a  [Invalid Argument/std::invalid_argument]"},
      {"length_error", thrown(std::length_error("l")), is<vex_bcb::CppStdLengthError>(),
       "l  [Length Error/std::length_error]"},
      {"range_error", thrown(std::range_error("r")), is<vex_bcb::CppStdRangeError>(),
       "r  [Range Error/std::range_error]"},
      // A library's own error gets the class of its nearest standard base.
      {"derived runtime_error", thrown(stdplus::invalid_length_specification()),
       is<vex_bcb::CppStdRuntimeError>(),
       "invalid length specification  [Runtime Error/stdplus::invalid_length_specification]"},
      {"underflow is a plain runtime error", thrown(here::plate_error()), is<vex_bcb::CppStdRuntimeError>(),
       "plate too small  [Runtime Error/(anonymous namespace)::here::plate_error]"},
      {"bad_cast", thrown(std::bad_cast()), is<vex_bcb::CppStdException>(),
       std::string(std::bad_cast().what()) + "  [C++ Exception/std::bad_cast]"},
      {"plain exception", thrown(std::exception()), is<vex_bcb::CppStdException>(),
       std::string(std::exception().what()) + "  [C++ Exception/std::exception]"},
      {"int", thrown(42), is<vex_bcb::CppException>(), "C++ Exception (Type int)"},
      {"object of no standard class", thrown(here::not_an_exception()), is<vex_bcb::CppException>(),
       "C++ Exception (Type (anonymous namespace)::here::not_an_exception)"},
  };
  for (const bridge_case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<Exception> e = vex_bcb::TranslateCppException(c.object);
    // An ASSERT failure here ends the whole test, not just this row, and it keeps typeid(*e) in
    // is_class from ever seeing a null pointer.
    ASSERT_NE(e, nullptr);
    const Exception& raised = *e;
    // Streams the actual dynamic class name when the class test fails.
    EXPECT_TRUE(c.is_class(e.get())) << typeid(raised).name();
    EXPECT_EQ(e->Message().str(), c.message);
  }
}

TEST(ExceptionBridge, KeepsWhatKindAndTypeApart) {
  const auto e = vex_bcb::TranslateCppException(thrown(std::out_of_range("index 7")));
  // Any std::exception translation derives from CppStdException, which exposes the text, category
  // and type name separately.
  const auto* std_e = dynamic_cast<const vex_bcb::CppStdException*>(e.get());
  ASSERT_NE(std_e, nullptr);
  EXPECT_EQ(std_e->What(), "index 7");
  EXPECT_EQ(std_e->Category(), "Out of Range");
  EXPECT_EQ(std_e->TypeName(), "std::out_of_range");
  EXPECT_NE(std_e->Object(), nullptr);
  // The message is built by the most derived BuildMessage once the object
  // is complete; a bare construction has none yet.
  const std::logic_error object("x");
  // Built directly from a type name and a pointer to an object this test owns, outside the
  // translator.
  vex_bcb::CppStdLogicError bare("std::logic_error", &object);
  EXPECT_EQ(bare.Message(), "");
  bare.AfterConstruction();
  EXPECT_EQ(bare.Message(), "x  [Logic Error/std::logic_error]");
}

TEST(ExceptionBridge, AsStdException) {
  // bad_alloc has no row of its own above, but as a std::exception it is still found; a double and
  // an empty pointer give null.
  EXPECT_NE(vex_bcb::as_std_exception(thrown(std::bad_alloc())), nullptr);
  EXPECT_STREQ(vex_bcb::as_std_exception(thrown(std::runtime_error("t")))->what(), "t");
  EXPECT_EQ(vex_bcb::as_std_exception(thrown(3.5)), nullptr);
  EXPECT_EQ(vex_bcb::as_std_exception(std::exception_ptr()), nullptr);
}

// Installed before the bridge. Its fixed message shows whenever the call was passed on to it.
std::unique_ptr<Exception> earlier_translator(std::exception_ptr) {
  return std::make_unique<Exception>(AnsiString("from the earlier translator"));
}

TEST(ExceptionBridge, InstallationChainsToTheEarlierTranslator) {
  // Saved and put back at the end, so other tests see the global as they found it.
  const TExceptObjProc before = ExceptObjProc;
  ExceptObjProc = &earlier_translator;
  // Installing replaces ExceptObjProc with TranslateCppException and keeps the previous value to
  // delegate to.
  vex_bcb::install_exception_bridge();
  EXPECT_EQ(ExceptObjProc, &vex_bcb::TranslateCppException);

  // Platform exceptions, and an empty pointer, are not foreign: the earlier
  // translator decides.
  EXPECT_EQ(ExceptObjProc(thrown(EConvertError("c")))->Message(), "from the earlier translator");
  EXPECT_EQ(ExceptObjProc(std::exception_ptr())->Message(), "from the earlier translator");
  // A standard exception is answered by the bridge itself, not passed on.
  EXPECT_EQ(ExceptObjProc(thrown(std::runtime_error("t")))->Message(), "t  [Runtime Error/std::runtime_error]");

  // Removal puts back the saved translator and forgets it, which is why a second removal changes
  // nothing.
  vex_bcb::remove_exception_bridge();
  EXPECT_EQ(ExceptObjProc, &earlier_translator);
  vex_bcb::remove_exception_bridge();  // nothing saved any more: no change
  EXPECT_EQ(ExceptObjProc, &earlier_translator);

  // Without an earlier translator a platform exception gives null.
  ExceptObjProc = nullptr;
  // Called directly, since ExceptObjProc is null here.
  EXPECT_EQ(vex_bcb::TranslateCppException(thrown(EAbort())), nullptr);
  ExceptObjProc = before;
}

}  // namespace
