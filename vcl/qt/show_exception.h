#ifndef VCL_QT_SHOW_EXCEPTION_H
#define VCL_QT_SHOW_EXCEPTION_H

// The error display that every escaped exception ends in.

#include <exception>

namespace vcl {

// Shows the exception in a critical message box whose caption is the
// application's title and whose text is the exception's message: a platform
// Exception's Message; a standard exception's what() alone, once the
// exception bridge (ExceptObjProc) takes it; for any other thrown object
// the Message of the Exception that the bridge makes for it; "External
// exception" when there is no bridge. EAbort, and everything derived from
// it (also as the bridge translates it), shows nothing. Never throws.
void show_exception(std::exception_ptr thrown = std::current_exception()) noexcept;

}  // namespace vcl

#endif
