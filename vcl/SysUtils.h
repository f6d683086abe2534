#ifndef VCL_SYSUTILS_H
#define VCL_SYSUTILS_H

// Stand-in for the platform's exception classes. Every platform exception
// derives from Exception, which carries a message; the user interface shows
// the message of any Exception it catches, except for EAbort (a quiet abort).

#include <stdexcept>
#include <string>

#include "vcl/AnsiString.h"

class Exception : public std::exception {
 public:
  explicit Exception(const AnsiString& message) : m_message(message) {}
  const char* what() const noexcept override { return m_message.c_str(); }
  const AnsiString& Message() const { return m_message; }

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
