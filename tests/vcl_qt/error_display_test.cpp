/*
 * Tests how errors reach the user through vcl::show_exception, guarded slots, the application's
 * own event handling and the dialog functions. DialogRecorder installs hooks that record every
 * box, input and beep instead of showing them, and the hooks nest. Exceptions arrive as
 * std::exception_ptr built by thrown, and the text shown depends on the exception's type and on
 * whether the vex_bcb exception bridge is installed. The application tests check the title, the
 * message pump, and that a terminate request made before the loop starts ends that loop.
 */
#include <gtest/gtest.h>

#include "common/thrown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "common/dialog_recorder.h"
#include "common/watchdog.h"
#include "stdplus/silent.h"
#include "vcl/SysUtils.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/show_exception.h"
#include "vex_bcb/TranslateCppException.h"
#include "vex_bcb/guarded.h"

namespace {

using test_support::thrown;

// A standard exception's box shows its message alone: not the kind and
// type that the exception bridge names (its message for a programmer).
TEST(ErrorDisplay, ShowsTheMessageInACriticalBoxWithTheTitle) {
  test_support::DialogRecorder user;
  vcl::show_exception(thrown(EConvertError("'x' is not a number")));
  vcl::show_exception(thrown(std::out_of_range("index 7")));
  // An int carries no message, so its box names its C++ type instead.
  vcl::show_exception(thrown(7));
  vcl::show_exception(thrown(std::runtime_error("Cd \"abc\" is not a number")));
  ASSERT_EQ(user.boxes.size(), 4u);
  for (const auto& box : user.boxes) {
    // Whatever is thrown, each box has the application title as caption, the error icon and only
    // an OK button.
    EXPECT_EQ(box.caption, vcl::application_title());
    EXPECT_EQ(box.icon, vcl::MsgIcon::Error);
    EXPECT_EQ(box.buttons, vcl::MsgButtons::Ok);
  }
  EXPECT_EQ(user.boxes[0].text, "'x' is not a number");
  EXPECT_EQ(user.boxes[1].text, "index 7");
  EXPECT_EQ(user.boxes[2].text, "C++ Exception (Type int)");
  EXPECT_EQ(user.boxes[3].text, "Cd \"abc\" is not a number");
}

TEST(ErrorDisplay, QuietAbortsShowNothing) {
  test_support::DialogRecorder user;
  vcl::show_exception(thrown(EAbort()));
  vcl::show_exception(thrown(stdplus::silent()));
  // A null exception_ptr is accepted and shows nothing.
  vcl::show_exception(std::exception_ptr());
  EXPECT_TRUE(user.boxes.empty());
}

TEST(ErrorDisplay, WithoutTheBridgeAForeignObjectIsAnExternalException) {
  test_support::DialogRecorder user;
  // The bridge is installed again before the checks, so a failed ASSERT cannot leave later tests
  // without it.
  vex_bcb::remove_exception_bridge();
  vcl::show_exception(thrown(std::runtime_error("lost")));
  vex_bcb::install_exception_bridge();
  ASSERT_EQ(user.errors().size(), 1u);
  EXPECT_EQ(user.errors()[0], "External exception");
}

TEST(ErrorDisplay, AGuardedSlotShowsItsErrorAndTheLoopGoesOn) {
  test_support::DialogRecorder user;
  QEventLoop loop;
  bool later_ran = false;
  // The throw is caught inside the slot and shown, and the loop runs on to the 20 ms timer;
  // later_ran proves the exception did not end it.
  QTimer::singleShot(0, &loop, vex_bcb::guarded_slot([] { throw std::runtime_error("position off joist"); }));
  QTimer::singleShot(20, &loop, [&] {
    later_ran = true;
    loop.quit();
  });
  loop.exec();
  EXPECT_TRUE(later_ran);
  ASSERT_EQ(user.errors().size(), 1u);
  EXPECT_EQ(user.errors()[0], "position off joist");
  // guarded returns false when its callable throws and true when it returns normally.
  EXPECT_FALSE(vex_bcb::guarded([] { throw 1; }));
  EXPECT_TRUE(vex_bcb::guarded([] {}));
}

// An event handler that forgets to guard itself.
class careless_widget : public QWidget {
 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::logic_error("unguarded handler");
    return QWidget::event(e);
  }
};

TEST(ErrorDisplay, TheApplicationCatchesWhatAnUnguardedHandlerThrows) {
  test_support::DialogRecorder user;
  careless_widget w;
  QEvent direct(QEvent::User);
  // A direct send also reaches the application's catch and records one error; the posted event
  // below records the second.
  EXPECT_FALSE(QCoreApplication::sendEvent(&w, &direct));

  QEventLoop loop;
  bool later_ran = false;
  QCoreApplication::postEvent(&w, new QEvent(QEvent::User));
  QTimer::singleShot(20, &loop, [&] {
    later_ran = true;
    loop.quit();
  });
  loop.exec();
  EXPECT_TRUE(later_ran);
  EXPECT_EQ(user.errors(), (std::vector<QString>(2, "unguarded handler")));
}

TEST(Dialogs, BoxesGoThroughTheHooks) {
  test_support::DialogRecorder user;
  // box_answers holds the results that the next box calls return, in order.
  user.box_answers = {vcl::MsgResult::No};
  EXPECT_EQ(vcl::message_box("Confirm", "Are you sure?", vcl::MsgButtons::YesNo), vcl::MsgResult::No);
  vcl::show_message("Coming Soon");
  ASSERT_EQ(user.boxes.size(), 2u);
  // message_box takes the text first and the caption second.
  EXPECT_EQ(user.boxes[0].caption, "Are you sure?");
  EXPECT_EQ(user.boxes[1].text, "Coming Soon");
  EXPECT_EQ(user.boxes[1].caption, vcl::application_title());
  EXPECT_EQ(user.boxes[1].icon, vcl::MsgIcon::None);

  user.input_answers = {std::nullopt, QString("DL")};
  // A nullopt answer acts as Cancel, and input_box then returns the default it was given.
  EXPECT_EQ(vcl::input_box("Initials", "Your initials", "???"), "???");  // Cancel keeps the value
  EXPECT_EQ(vcl::input_box("Initials", "Your initials", "???"), "DL");
  vcl::beep();
  EXPECT_EQ(user.beeps, 1);

  {  // hooks nest: the inner ones go, the outer ones come back
    // The inner recorder takes the hooks while it lives, so the outer count stays at 1 until it
    // goes.
    test_support::DialogRecorder inner;
    vcl::beep();
    EXPECT_EQ(inner.beeps, 1);
  }
  vcl::beep();
  EXPECT_EQ(user.beeps, 2);
}

TEST(Application, TitleNameAndPump) {
  auto* app = qobject_cast<vcl::Application*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(vcl::application_title(), "BrindlastSelector tests");
  EXPECT_TRUE(vcl::exe_name().endsWith("vcl_qt_tests"));

  bool handled = false;
  QObject context;
  QMetaObject::invokeMethod(&context, [&] { handled = true; }, Qt::QueuedConnection);
  // process_messages runs the queued call before it returns, so handled is already set.
  vcl::process_messages();
  EXPECT_TRUE(handled);
}

TEST(Application, TerminateEndsTheLoopThatStartsLater) {
  EXPECT_FALSE(vcl::terminated());
  // The request is kept even though no loop is running yet.
  vcl::terminate();
  EXPECT_TRUE(vcl::terminated());
  QTimer too_late;  // ends the loop should the request be lost
  too_late.setSingleShot(true);
  QObject::connect(&too_late, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  too_late.start(test_support::far_wait_ms);
  // exec returns 0 at once if the request was kept; the timer would end the loop with 1 after
  // far_wait_ms, so a lost request fails instead of hanging.
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

}  // namespace
