#ifndef VCL_QT_ACTION_H
#define VCL_QT_ACTION_H

// An action as the forms use it: a QAction (text, enabled, checked,
// visible, triggered) with a tag, an image index into its action list's
// images, a category and an update handler that the action list runs when
// the application goes idle.

#include <QAction>
#include <QString>
#include <functional>

namespace vcl {

class ActionList;

class Action : public QAction {
  Q_OBJECT

 public:
  explicit Action(QObject* parent = nullptr);
  Action(const QString& text, QObject* parent);
  ~Action() override;

  int Tag() const { return m_tag; }
  void SetTag(int tag) { m_tag = tag; }
  int ImageIndex() const { return m_image_index; }
  // Shows the image of that index from the action list's images; -1 shows
  // none.
  void SetImageIndex(int index);
  QString Category() const { return m_category; }
  void SetCategory(const QString& category) { m_category = category; }
  ActionList* GetActionList() const { return m_list; }

  // Computes the action's state (enabled, checked ...); run by the action
  // list, or by Update.
  std::function<void(Action* sender)> OnUpdate;
  // Runs OnUpdate when it is set; answers whether it was.
  bool Update();

 private:
  friend class ActionList;
  void show_image();

  int m_tag = 0;
  int m_image_index = -1;
  QString m_category;
  ActionList* m_list = nullptr;
};

}  // namespace vcl

#endif
