#include "vcl/qt/show_exception.h"

#include <QString>
#include <exception>
#include <memory>
#include <optional>

#include "vcl/AnsiString.h"
#include "vcl/SysUtils.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"

namespace vcl {

namespace {

// The text to show, or nullopt for a quiet abort.
std::optional<QString> message_of(const std::exception_ptr& thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const EAbort&) {
    return std::nullopt;
  } catch (const Exception& e) {
    return to_QString(e.Message());
  } catch (...) {
  }
  const std::unique_ptr<Exception> translated = ExceptObjProc ? ExceptObjProc(thrown) : nullptr;
  if (!translated) return QStringLiteral("External exception");
  if (dynamic_cast<const EAbort*>(translated.get())) return std::nullopt;
  // A standard exception's box says what it says, without the kind and
  // type that the bridge's message names for a programmer.
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& e) {
    return to_QString(AnsiString(e.what()));
  } catch (...) {
  }
  return to_QString(translated->Message());
}

}  // namespace

void show_exception(std::exception_ptr thrown) noexcept {
  if (!thrown) return;
  try {
    if (const std::optional<QString> text = message_of(thrown))
      message_box(*text, application_title(), MsgButtons::Ok, MsgIcon::Error);
  } catch (...) {
    // The display itself failed (no memory, no application): nothing left
    // to show it with.
  }
}

}  // namespace vcl
