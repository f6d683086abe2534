#include "app/dialogs/custom_design_consideration_edit.h"

#include <optional>

#include "joist/custom_design_consideration.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/given_text.h"

bool edit_custom_design_consideration(brindlast::custom_design_consideration& spec) {
  // The text as the file gave it; given back unchanged, its bytes stay.
  const QString shown = vcl::to_QString_as_given(spec.message());
  const std::optional<QString> text = vcl::input_query(QStringLiteral("Custom Design Consideration"),
                                                       QStringLiteral("Design Consideration:"), shown);
  if (!text) return false;
  spec.set_message(vcl::text_to_store(spec.message(), shown, *text));
  return true;
}
