#ifndef VEX_BCB_CPPEXCEPTION_H
#define VEX_BCB_CPPEXCEPTION_H

// A platform Exception standing for a thrown object of another class, so
// that the error display can show it. Its message is composed once the
// object is fully built (AfterConstruction), by the most derived
// BuildMessage.

#include "vcl/AnsiString.h"
#include "vcl/SysUtils.h"

namespace vex_bcb {

class CppException : public Exception {
 public:
  // type_name: the thrown type as the run time names it. object: the thrown
  // object, not owned and never dereferenced; null when its address is not
  // known.
  CppException(const char* type_name, const void* object);
  ~CppException() override = default;

  // Sets the message from BuildMessage. Whoever creates the object calls it
  // once the constructor has finished, as the platform does for its
  // exceptions.
  virtual void AfterConstruction();
  // "C++ Exception (Type " + type name + ")".
  virtual AnsiString BuildMessage() const;

  const AnsiString& TypeName() const { return FTypeName; }
  const void* Object() const { return FObject; }

 protected:
  AnsiString FTypeName;
  const void* FObject;
};

}  // namespace vex_bcb

#endif
