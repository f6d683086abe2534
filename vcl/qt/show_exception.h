#ifndef VCL_QT_SHOW_EXCEPTION_H
#define VCL_QT_SHOW_EXCEPTION_H

// The error display that every escaped exception ends in.

#include <exception>

namespace vcl {

// Shows the exception in a critical message box whose caption is the
// application's title and whose text is the exception's message: a platform
// Exception's Message, or for any other thrown object the Message of the
// Exception that ExceptObjProc (the exception bridge) makes for it, or
// "External exception" when there is none. EAbort, and everything derived
// from it, shows nothing. Never throws.
void show_exception(std::exception_ptr thrown = std::current_exception()) noexcept;

}  // namespace vcl

#endif
