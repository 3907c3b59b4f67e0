#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace artwork {

// One generated file: its path under the resources folder (the suffix names the format) and its content.
struct Picture {
  QString path;
  QImage image;
};

using Pictures = std::vector<Picture>;

// The picture at a path; a null image when there is none.
inline QImage Find(const Pictures& pictures, const QString& path) {
  for (const Picture& picture : pictures)
    if (picture.path == path) return picture.image;
  return {};
}

}  // namespace artwork
