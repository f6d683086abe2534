#include "app/dialogs/custom_design_consideration_edit.h"

#include <optional>

#include "joist/custom_design_consideration.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"

bool edit_custom_design_consideration(brindlast::custom_design_consideration& spec) {
  const std::optional<QString> text =
      vcl::input_query(QStringLiteral("Custom Design Consideration"), QStringLiteral("Design Consideration:"),
                       vcl::to_QString(spec.message()));
  if (!text) return false;
  spec.set_message(text->toStdString());
  return true;
}
