/*
 * Holds the exception-translation hook, null until set, and raises EOSError with the C library's
 * text for an errno value.
 */
#include "vcl/SysUtils.h"

#include <cstring>

TExceptObjProc ExceptObjProc = nullptr;

void RaiseLastOSError(int error_code) { throw EOSError(std::strerror(error_code), error_code); }
