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

#endif
