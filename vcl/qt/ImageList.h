#ifndef VCL_QT_IMAGELIST_H
#define VCL_QT_IMAGELIST_H

// A list of icons of one size, addressed by index; actions and tabs show
// their image by index.

#include <QIcon>
#include <QList>
#include <QObject>

namespace vcl {

class ImageList : public QObject {
  Q_OBJECT

 public:
  explicit ImageList(QObject* parent = nullptr, int width = 16, int height = 16);

  // Appends the icon; answers its index.
  int Add(const QIcon& icon);
  int Count() const;
  // The icon at index; a null icon when there is none there.
  QIcon Icon(int index) const;
  int Width() const { return m_width; }
  int Height() const { return m_height; }

 private:
  QList<QIcon> m_icons;
  int m_width;
  int m_height;
};

}  // namespace vcl

#endif
