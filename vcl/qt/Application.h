#ifndef VCL_QT_APPLICATION_H
#define VCL_QT_APPLICATION_H

// The application object, and the helpers that act on the running
// application. The application shows any exception that escapes an event
// handler (see notify), so none unwinds further through Qt.

#include <QApplication>
#include <QString>

namespace vcl {

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);
  ~Application() override;

  // The caption of the program's message boxes and error display; the
  // executable's name until set.
  QString Title() const;
  void SetTitle(const QString& title);

  // Delivers the event; an exception thrown by the receiver is shown by the
  // error display and the event counts as not handled. Event handlers are
  // meant to catch their own exceptions (vex_bcb::guarded): this is the
  // last line.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  QString m_title;
};

// The running application's title (the application name when the
// application object is not a vcl::Application).
QString application_title();
// Handles every event that is waiting, then returns.
void process_messages();
// The full path of the running executable.
QString exe_name();
// Asks the event loop to end: it ends as soon as it handles the request,
// also when it starts only after this call.
void terminate();
// True once terminate has been called.
bool terminated();

}  // namespace vcl

#endif
