/*
 * These tests check that scope-bound helpers undo their changes when their scope is left by an
 * exception. The helpers cover HourGlassTask's wait cursor, nested over a cursor that was already
 * overriding; the enabled state of a widget and an action; an action's image index; and a canvas
 * font's style and brush settings. Each test throws inside a try block and checks the state after
 * the catch, so the restoring happens during unwinding. GuidStr is checked for its braced
 * upper-case form and for giving a new value on each call.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>
#include <stdexcept>

#include "vcl/qt/Action.h"
#include "vcl/qt/Canvas.h"
#include "vcl/qt/convert.h"
#include "vex_bcb/EnabledManager.h"
#include "vex_bcb/GuidStr.h"
#include "vex_bcb/HourGlassTask.h"
#include "vex_bcb/ImageIndexManager.h"
#include "vex_bcb/auto_TBrush_Settings.h"
#include "vex_bcb/auto_TFont_Style.h"

namespace {

// The arrow shape stands for an empty override stack, so the shape can be compared even when no
// override is set.
Qt::CursorShape cursor_shape() {
  const QCursor* c = QGuiApplication::overrideCursor();
  return c ? c->shape() : Qt::ArrowCursor;
}

TEST(HourGlassTask, NestedTasksRestoreTheCursorThatShowedBefore) {
  // A cross cursor is pushed first, so the test tells restoring the earlier override apart from
  // clearing every override.
  QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
  try {
    const vex_bcb::HourGlassTask outer;
    EXPECT_EQ(cursor_shape(), Qt::WaitCursor);
    {
      const vex_bcb::HourGlassTask inner;
      EXPECT_EQ(cursor_shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(cursor_shape(), Qt::WaitCursor);
    throw std::runtime_error("leave");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(cursor_shape(), Qt::CrossCursor);
  // The single pop here must empty the stack. That proves the two tasks removed exactly the
  // overrides they pushed.
  QGuiApplication::restoreOverrideCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ScopeGuards, WorkOnWidgetsActionsAndTheCanvas) {
  QWidget form;
  vcl::Action analyze;
  analyze.SetImageIndex(4);
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  vcl::Canvas canvas(&painter);
  // Underline and clInfoBk are set before the guards, so what gets restored is not simply the
  // default.
  canvas.Font()->Style << fsUnderline;
  canvas.Brush()->Color = clInfoBk;
  try {
    const vex_bcb::EnabledManager<QWidget> form_enabled(&form, false);
    const vex_bcb::EnabledManager<vcl::Action> action_enabled(&analyze, false);
    const vex_bcb::ImageIndexManager<vcl::Action> busy_image(&analyze, 10);
    const vex_bcb::auto_TFont_Style style(canvas.Font());
    const vex_bcb::auto_TBrush_Settings brush(canvas.Brush());
    EXPECT_FALSE(form.isEnabled());
    EXPECT_FALSE(analyze.isEnabled());
    EXPECT_EQ(analyze.ImageIndex(), 10);
    // These changes are made while the guards live. After unwinding, the style is underline alone
    // and the brush is clInfoBk and solid again.
    canvas.Font()->Style << fsBold;
    canvas.Brush()->Style = bsClear;
    throw std::runtime_error("leave");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(form.isEnabled());
  EXPECT_TRUE(analyze.isEnabled());
  EXPECT_EQ(analyze.ImageIndex(), 4);
  EXPECT_EQ(canvas.Font()->Style, TFontStyles() << fsUnderline);
  EXPECT_EQ(*canvas.Brush(), (TBrush{clInfoBk, bsSolid}));
}

TEST(GuidStr, BracedUpperCaseAndNew) {
  const QRegularExpression form(
      "^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
  const AnsiString a = vex_bcb::GuidStr();
  const AnsiString b = vex_bcb::GuidStr();
  // 38 characters = 32 hex digits + 4 hyphens + 2 braces.
  EXPECT_EQ(a.Length(), 38);
  EXPECT_TRUE(form.match(vcl::to_QString(a)).hasMatch()) << a;
  EXPECT_NE(a, b);
}

}  // namespace
