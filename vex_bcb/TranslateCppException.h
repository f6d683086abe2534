#ifndef VEX_BCB_TRANSLATECPPEXCEPTION_H
#define VEX_BCB_TRANSLATECPPEXCEPTION_H

// The exception bridge: turns a thrown object that is not a platform
// Exception into a CppException (or the class of its standard base), so that
// the error display shows its text, its kind and its type name. Installed as
// the platform's ExceptObjProc.

#include <exception>
#include <memory>

#include "vcl/SysUtils.h"

namespace vex_bcb {

// The thrown object as a std::exception, or null when it is none. The
// pointer stays valid while thrown holds the object.
const std::exception* as_std_exception(const std::exception_ptr& thrown);

// A new CppException or one of its descendants for the thrown object, its
// message already built. A platform Exception, and an empty pointer, are
// not foreign: they go to the translator installed before this one, and
// give null when there was none.
std::unique_ptr<Exception> TranslateCppException(std::exception_ptr thrown);

// Saves the present ExceptObjProc and installs TranslateCppException; the
// application does this once at start-up.
void install_exception_bridge();
// Puts the saved translator back, when one was saved by an installation.
void remove_exception_bridge();

}  // namespace vex_bcb

#endif
