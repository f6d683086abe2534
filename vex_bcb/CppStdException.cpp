/*
 * Composes a standard exception's message from its what() text, its kind and the type name.
 */
#include "vex_bcb/CppStdException.h"

namespace vex_bcb {

CppStdException::CppStdException(const char* type_name, const std::exception* object)
    : CppStdException(type_name, object, "C++ Exception") {}

// object must not be null, since its what() is read here.
CppStdException::CppStdException(const char* type_name, const std::exception* object,
                                 const char* category)
    : CppException(type_name, object), FWhat(object->what()), FCategory(category) {}

// E.g. "bad index", "Out of Range" and "std::out_of_range" give "bad index  [Out of
// Range/std::out_of_range]".
AnsiString CppStdException::BuildMessage() const {
  return FWhat + "  [" + FCategory + "/" + FTypeName + "]";
}

}  // namespace vex_bcb
