/*
 * Keeps the thrown type's name and address; the message stays empty until AfterConstruction sets
 * it from BuildMessage.
 */
#include "vex_bcb/CppException.h"

namespace vex_bcb {

CppException::CppException(const char* type_name, const void* object)
    : Exception(AnsiString()), FTypeName(type_name), FObject(object) {}

void CppException::AfterConstruction() { SetMessage(BuildMessage()); }

AnsiString CppException::BuildMessage() const { return "C++ Exception (Type " + FTypeName + ")"; }

}  // namespace vex_bcb
