#ifndef VEX_BCB_TVEXABOUTDIALOG_H
#define VEX_BCB_TVEXABOUTDIALOG_H

// The about box as a non-visual component: Execute shows the program's
// picture beside its company and product names and version facts, read from
// the running executable's version information.

#include <QObject>
#include <QPixmap>

class TVexAboutDialog : public QObject {
  Q_OBJECT

 public:
  explicit TVexAboutDialog(QObject* owner = nullptr);
  ~TVexAboutDialog() override;

  // The picture shown on the left; empty at first. Setting it copies the
  // picture given.
  const QPixmap& Picture() const { return FPicture; }
  void SetPicture(const QPixmap& picture) { FPicture = picture; }

  // Shows the box modally over the active window. The executable's version
  // information is read first; when it cannot be, its error passes on and
  // nothing is shown.
  void Execute();

 private:
  QPixmap FPicture;
};

#endif
