// Without a display (Qt's offscreen platform, where these tests run) and
// without a test's hooks, nobody can answer a window: the boxes write what
// they would show to standard error and take their default button, and a
// modal run answers Cancel at once.

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <optional>

#include "vcl/SysUtils.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/show_exception.h"

namespace {

TEST(OffscreenAnswers, BoxesWriteToStandardErrorAndTakeTheirDefaultButton) {
  ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
  struct row {
    vcl::MsgButtons buttons;
    vcl::MsgResult answer;
  };
  for (const row r : {row{vcl::MsgButtons::Ok, vcl::MsgResult::Ok}, row{vcl::MsgButtons::OkCancel, vcl::MsgResult::Ok},
                      row{vcl::MsgButtons::YesNo, vcl::MsgResult::Yes},
                      row{vcl::MsgButtons::YesNoCancel, vcl::MsgResult::Yes}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(vcl::message_box("Analysis cannot continue due to the following:\n  why", "Warning", r.buttons), r.answer);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "BrindlastSelector: Warning: Analysis cannot continue due to the following:\n  why\n");
  }
  testing::internal::CaptureStderr();
  vcl::show_exception(std::make_exception_ptr(Exception("position off joist")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "BrindlastSelector: position off joist\n");
  EXPECT_EQ(vcl::input_box("New Initials", "Please provide your initials", "???"), "???");
  EXPECT_EQ(vcl::input_query("Custom Design Consideration", "Design Consideration:", "Snow"), std::nullopt);
}

TEST(OffscreenAnswers, AModalRunAnswersCancelWithoutShowing) {
  QDialog dialog;
  EXPECT_EQ(vcl::exec_modal(dialog), int(QDialog::Rejected));
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
