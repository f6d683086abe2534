/*
 * Gives each standard exception class a platform Exception subclass that differs only in the kind
 * text handed to CppStdException. Each subclass's constructor takes a pointer of its own standard
 * type and forwards it as a std::exception pointer. The shared message layout comes from
 * CppStdException::BuildMessage, which AfterConstruction applies once the object is built. None of
 * these classes adds state of its own.
 */
#ifndef VEX_BCB_CPPSTDEXCEPTION_H
#define VEX_BCB_CPPSTDEXCEPTION_H

// The platform Exceptions that stand for thrown standard-library exceptions:
// one class per standard class, each with its kind text. The message is
// what() + "  [" + kind + "/" + type name + "]".

#include <exception>
#include <stdexcept>

#include "vcl/AnsiString.h"
#include "vex_bcb/CppException.h"

namespace vex_bcb {

class CppStdException : public CppException {
 public:
  // Kind "C++ Exception".
  CppStdException(const char* type_name, const std::exception* object);
  // category becomes the kind in the message; object must point to a live exception, because its
  // what() is read by the constructor.
  CppStdException(const char* type_name, const std::exception* object, const char* category);
  ~CppStdException() override = default;

  AnsiString BuildMessage() const override;

  const AnsiString& What() const { return FWhat; }
  const AnsiString& Category() const { return FCategory; }

 protected:
  // The thrown object's what() text, read once by the constructor.
  AnsiString FWhat;
  // The kind text shown before the slash in the message.
  AnsiString FCategory;
};

// Every subclass derives straight from CppStdException, not from the subclass of its standard
// base, so a handler for CppStdLogicError does not catch CppStdDomainError, nor one for
// CppStdRuntimeError a CppStdRangeError.
class CppStdLogicError : public CppStdException {
 public:
  // Taking the matching standard type lets the compiler refuse an object of another exception
  // class.
  CppStdLogicError(const char* type_name, const std::logic_error* object)
      : CppStdException(type_name, object, "Logic Error") {}
};

class CppStdDomainError : public CppStdException {
 public:
  CppStdDomainError(const char* type_name, const std::domain_error* object)
      : CppStdException(type_name, object, "Domain Error") {}
};

class CppStdInvalidArgument : public CppStdException {
 public:
  CppStdInvalidArgument(const char* type_name, const std::invalid_argument* object)
      : CppStdException(type_name, object, "Invalid Argument") {}
};

class CppStdLengthError : public CppStdException {
 public:
  CppStdLengthError(const char* type_name, const std::length_error* object)
      : CppStdException(type_name, object, "Length Error") {}
};

class CppStdOutOfRange : public CppStdException {
 public:
  CppStdOutOfRange(const char* type_name, const std::out_of_range* object)
      : CppStdException(type_name, object, "Out of Range") {}
};

class CppStdRuntimeError : public CppStdException {
 public:
  CppStdRuntimeError(const char* type_name, const std::runtime_error* object)
      : CppStdException(type_name, object, "Runtime Error") {}
};

class CppStdRangeError : public CppStdException {
 public:
  CppStdRangeError(const char* type_name, const std::range_error* object)
      : CppStdException(type_name, object, "Range Error") {}
};

class CppStdOverflowError : public CppStdException {
 public:
  // Here the kind is "Overflow", giving messages such as "too big
  // [Overflow/std::overflow_error]".
  CppStdOverflowError(const char* type_name, const std::overflow_error* object)
      : CppStdException(type_name, object, "Overflow") {}
};

}  // namespace vex_bcb

#endif
