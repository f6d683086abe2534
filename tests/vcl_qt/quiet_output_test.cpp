// What reaches standard error: with the toolkit's diagnostics filtered, only
// Qt's critical and fatal messages still do, and the program's own boxes
// write their texts as before; without a display no document is handed to
// the desktop, so nothing asks the platform for what it cannot do. The
// tests' own home gives Qt a runtime folder it takes without a word.

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QObject>
#include <QStandardPaths>
#include <QUrl>
#include <QtGlobal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "vcl/qt/Application.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/toolkit_messages.h"

namespace {

// Puts Qt's own message handler back at the end of the scope.
class filtered_messages {
 public:
  filtered_messages() { vcl::quiet_toolkit_messages(); }
  ~filtered_messages() { qInstallMessageHandler(nullptr); }
  filtered_messages(const filtered_messages&) = delete;
  filtered_messages& operator=(const filtered_messages&) = delete;
};

TEST(ToolkitMessages, OnlyCriticalAndFatalMessagesPassTheFilter) {
  const filtered_messages filter;
  // Installed twice, as two mains might: still one filter over Qt's handler.
  vcl::quiet_toolkit_messages();
  testing::internal::CaptureStderr();
  qDebug("debug text");
  qInfo("information text");
  qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-user'");
  vcl::message_box("Could not open file \"a.jdf\"", vcl::application_title());
  qCritical("critical text");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "BrindlastSelector: Could not open file \"a.jdf\"\ncritical text\n");
  EXPECT_DEATH(qFatal("fatal text"), "fatal text");
}

class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  std::vector<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls.push_back(url); }
};

TEST(OpenDocument, WithoutADisplayNothingIsAskedAndAHookAnswersInstead) {
  ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
  // A handler that the desktop services would call is left alone.
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "open");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(vcl::open_document("/data/BrindlastSelector/DL.out.xml"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(catcher.urls.empty());
  QDesktopServices::unsetUrlHandler("file");

  for (const bool opens : {true, false}) {
    std::vector<QString> asked;
    vcl::DialogHooks hooks;
    hooks.open_document = [&](const QString& path) {
      asked.push_back(path);
      return opens;
    };
    const vcl::ScopedDialogHooks scoped(hooks);
    EXPECT_EQ(vcl::open_document("/data/BrindlastSelector/cll.out.xml"), opens);
    EXPECT_EQ(asked, std::vector<QString>{"/data/BrindlastSelector/cll.out.xml"});
  }
}

// Qt's own handler is in place here: a runtime folder it had to make in
// the temporary directory, or one open to others, would make it warn.
TEST(PrivateHome, QtTakesTheRuntimeFolderInsideTheHomeWithoutAWarning) {
  testing::internal::CaptureStderr();
  const std::string runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const std::string home = std::getenv("HOME");
  EXPECT_EQ(runtime.rfind(home + "/", 0), 0u) << runtime;
  EXPECT_EQ(std::filesystem::status(runtime).permissions(), std::filesystem::perms::owner_all);
}

}  // namespace

#include "quiet_output_test.moc"
