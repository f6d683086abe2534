#ifndef VCL_SYSUTILS_H
#define VCL_SYSUTILS_H

// Stand-in for the platform's exception classes. Every platform exception
// derives from Exception, which carries a message; the user interface shows
// the message of any Exception it catches, except for EAbort (a quiet abort).

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "vcl/AnsiString.h"

class Exception : public std::exception {
 public:
  explicit Exception(const AnsiString& message) : m_message(message) {}
  const char* what() const noexcept override { return m_message.c_str(); }
  const AnsiString& Message() const { return m_message; }
  void SetMessage(const AnsiString& message) { m_message = message; }

 private:
  AnsiString m_message;
};

// The quiet exception: leaves the current operation, shows nothing.
class EAbort : public Exception {
 public:
  EAbort() : Exception(AnsiString()) {}
  explicit EAbort(const AnsiString& message) : Exception(message) {}
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};

// A file that exists could not be opened.
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// A file could not be created or written.
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

class EStringListError : public Exception {
 public:
  using Exception::Exception;
};

// A property was given a value that it does not take.
class EPropertyError : public Exception {
 public:
  using Exception::Exception;
};

// An operation that the object's present state does not allow.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// A printer operation failed.
class EPrinter : public Exception {
 public:
  using Exception::Exception;
};

// A system call failed; the message is the system's text for the error code.
class EOSError : public Exception {
 public:
  EOSError(const AnsiString& message, int error_code) : Exception(message), m_error_code(error_code) {}
  int ErrorCode() const { return m_error_code; }

 private:
  int m_error_code;
};

// Raises EOSError for the error code (an errno value) with the system's text
// for it.
[[noreturn]] void RaiseLastOSError(int error_code);

// The error display asks this hook for an Exception that stands for a thrown
// object of any other class; the hook answers null when it does not know the
// object. Null until a translator is installed.
using TExceptObjProc = std::unique_ptr<Exception> (*)(std::exception_ptr thrown);
extern TExceptObjProc ExceptObjProc;

// The platform classes are named without a namespace, as the forms name them;
// vcl::Exception is the same class.
namespace vcl {
using ::Exception;
}

// File open modes: the access part (low two bits) and the sharing part.
// Sharing flags have no effect here; files are not locked on this system.
constexpr unsigned short fmOpenRead = 0x0000;
constexpr unsigned short fmOpenWrite = 0x0001;
constexpr unsigned short fmOpenReadWrite = 0x0002;
constexpr unsigned short fmShareCompat = 0x0000;
constexpr unsigned short fmShareExclusive = 0x0010;
constexpr unsigned short fmShareDenyWrite = 0x0020;
constexpr unsigned short fmShareDenyRead = 0x0030;
constexpr unsigned short fmShareDenyNone = 0x0040;
constexpr unsigned short fmCreate = 0xFFFF;

#endif
