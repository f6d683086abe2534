/*
 * Implements the application object, which catches any exception escaping event delivery and
 * passes it to the error display, and helpers that reach the running application through
 * QCoreApplication::instance(); terminate and terminated share one file-level flag.
 */
#include "vcl/qt/Application.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>

#include "vcl/qt/show_exception.h"

namespace vcl {

namespace {
// Set by terminate and never cleared, so terminated stays true for the rest of the run.
bool terminate_requested = false;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application() = default;

// An empty title, including one set through SetTitle, falls back to the application name.
QString Application::Title() const { return m_title.isEmpty() ? applicationName() : m_title; }

void Application::SetTitle(const QString& title) { m_title = title; }

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    show_exception(std::current_exception());
    // The sender sees the event as not handled.
    return false;
  }
}

QString application_title() {
  if (const auto* app = qobject_cast<const Application*>(QCoreApplication::instance())) return app->Title();
  return QCoreApplication::applicationName();
}

void process_messages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

QString exe_name() { return QCoreApplication::applicationFilePath(); }

void terminate() {
  terminate_requested = true;
  // Queued, so that a loop that has not started yet ends as soon as it runs.
  if (QCoreApplication* app = QCoreApplication::instance())
    QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool terminated() { return terminate_requested; }

}  // namespace vcl
