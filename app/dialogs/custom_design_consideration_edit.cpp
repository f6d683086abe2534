#include "app/dialogs/custom_design_consideration_edit.h"

#include <optional>
#include <string>

#include "joist/custom_design_consideration.h"
#include "vcl/qt/dialogs.h"

bool edit_custom_design_consideration(brindlast::custom_design_consideration& spec) {
  // The text as the file gave it: left alone, its bytes stay.
  const std::optional<std::string> text = vcl::input_query_given(
      QStringLiteral("Custom Design Consideration"), QStringLiteral("Design Consideration:"), spec.message());
  if (!text) return false;
  spec.set_message(*text);
  return true;
}
