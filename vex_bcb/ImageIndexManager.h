#ifndef VEX_BCB_IMAGEINDEXMANAGER_H
#define VEX_BCB_IMAGEINDEXMANAGER_H

// Scope guard: shows another image on an action for the scope and puts the
// former image index back when it is left, also by an exception. Action is
// any class with ImageIndex() and SetImageIndex(int), as vcl::Action has.

namespace vex_bcb {

template <class Action>
class ImageIndexManager {
 public:
  ImageIndexManager(Action* action, int index) : m_action(action), m_saved(action->ImageIndex()) {
    m_action->SetImageIndex(index);
  }
  ~ImageIndexManager() { m_action->SetImageIndex(m_saved); }
  ImageIndexManager(const ImageIndexManager&) = delete;
  ImageIndexManager& operator=(const ImageIndexManager&) = delete;

 private:
  Action* m_action;
  int m_saved;
};

}  // namespace vex_bcb

#endif
