#ifndef VCL_QT_ACTIONLIST_H
#define VCL_QT_ACTIONLIST_H

// A list of actions sharing one image list. Whenever the event loop is
// about to wait for events (the application is idle) it runs every action's
// OnUpdate, so the enabled and checked states follow the program's state;
// UpdateActions does the same on demand.

#include <QList>
#include <QObject>

namespace vcl {

class Action;
class ImageList;

class ActionList : public QObject {
  Q_OBJECT

 public:
  explicit ActionList(QObject* parent = nullptr);
  ~ActionList() override;

  // Takes the action into the list (out of any other list). An action
  // without a parent gets the list as its parent.
  void Add(Action* action);
  void Remove(Action* action);
  const QList<Action*>& Actions() const { return m_actions; }

  ImageList* Images() const { return m_images; }
  // The actions show their images from images (none when null).
  void SetImages(ImageList* images);

  // Runs every action's OnUpdate, in the order of the list. An exception
  // from one handler is shown by the error display and the others still
  // run. A call made while the list is updating does nothing.
  void UpdateActions();

 private:
  QList<Action*> m_actions;
  ImageList* m_images = nullptr;
  bool m_updating = false;
};

}  // namespace vcl

#endif
