/*
 * Chains a translator onto the platform's ExceptObjProc hook. install_exception_bridge saves the
 * hook's current value in previous_proc and puts TranslateCppException in its place;
 * remove_exception_bridge puts the saved value back; the installed flag turns a repeated call of
 * either one into a no-op. TranslateCppException rethrows the pointer to learn what it holds.
 * Platform Exceptions and empty pointers go on to the saved translator; any other object gets its
 * demangled type name and becomes the CppStd class of its nearest standard base, or a plain
 * CppException.
 */
#include "vex_bcb/TranslateCppException.h"

#include <cxxabi.h>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "stdplus/demangle.h"
#include "vex_bcb/CppStdException.h"

namespace vex_bcb {

namespace {

TExceptObjProc previous_proc = nullptr;
bool installed = false;

// Built as the platform builds its exceptions: constructor, then
// AfterConstruction.
template <class T, class... Args>
std::unique_ptr<Exception> make(Args&&... args) {
  auto e = std::make_unique<T>(std::forward<Args>(args)...);
  e->AfterConstruction();
  return e;
}

template <class Std>
const Std* as(const std::exception* e) {
  return dynamic_cast<const Std*>(e);
}

// The class of the nearest of the eight standard bases, most derived first.
std::unique_ptr<Exception> translate_std(const char* type, const std::exception* e) {
  if (auto* x = as<std::domain_error>(e)) return make<CppStdDomainError>(type, x);
  if (auto* x = as<std::invalid_argument>(e)) return make<CppStdInvalidArgument>(type, x);
  if (auto* x = as<std::length_error>(e)) return make<CppStdLengthError>(type, x);
  if (auto* x = as<std::out_of_range>(e)) return make<CppStdOutOfRange>(type, x);
  if (auto* x = as<std::logic_error>(e)) return make<CppStdLogicError>(type, x);
  if (auto* x = as<std::range_error>(e)) return make<CppStdRangeError>(type, x);
  if (auto* x = as<std::overflow_error>(e)) return make<CppStdOverflowError>(type, x);
  if (auto* x = as<std::runtime_error>(e)) return make<CppStdRuntimeError>(type, x);
  return make<CppStdException>(type, e);
}

std::unique_ptr<Exception> to_previous(std::exception_ptr thrown) {
  return previous_proc ? previous_proc(std::move(thrown)) : nullptr;
}

}  // namespace

const std::exception* as_std_exception(const std::exception_ptr& thrown) {
  if (!thrown) return nullptr;
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& e) {
    return &e;
  } catch (...) {
    return nullptr;
  }
}

std::unique_ptr<Exception> TranslateCppException(std::exception_ptr thrown) {
  // An empty exception_ptr must not reach rethrow_exception, so it is handed on before the try.
  if (!thrown) return to_previous(thrown);
  std::string type_name;
  try {
    std::rethrow_exception(thrown);
  } catch (const Exception&) {
    return to_previous(thrown);
  } catch (...) {
    // The type of the throw expression, as the run time records it.
    const std::type_info* type = abi::__cxa_current_exception_type();
    // The type is read inside the catch block, while the exception is still being handled; a null
    // type_info gives the text "unknown".
    type_name = type ? stdplus::type_name(*type) : std::string("unknown");
  }
  if (const std::exception* e = as_std_exception(thrown)) return translate_std(type_name.c_str(), e);
  // A thrown value that is no std::exception, such as a thrown int, gets a CppException with no
  // std::exception behind it.
  return make<CppException>(type_name.c_str(), nullptr);
}

void install_exception_bridge() {
  if (installed) return;
  // The old hook is saved before it is replaced, so that objects this translator passes on still
  // reach it.
  previous_proc = ExceptObjProc;
  ExceptObjProc = &TranslateCppException;
  installed = true;
}

void remove_exception_bridge() {
  if (!installed) return;
  ExceptObjProc = previous_proc;
  previous_proc = nullptr;
  installed = false;
}

}  // namespace vex_bcb
