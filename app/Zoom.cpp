#include "app/Zoom.h"

#include <algorithm>
#include <cmath>

namespace zoom {

double Step(double zoom, bool up) {
  if (up) {
    const auto next = std::upper_bound(kLevels.begin(), kLevels.end(), zoom + 1e-9);
    return next == kLevels.end() ? std::max(zoom, kLevels.back()) : *next;
  }
  const auto below = std::lower_bound(kLevels.begin(), kLevels.end(), zoom - 1e-9);
  return below == kLevels.begin() ? std::min(zoom, kLevels.front()) : *(below - 1);
}

double Fit(QSize area, QSize client, int square, qreal devicePixelRatio) {
  const double largest =
      std::min(double(area.width()) / client.width(), double(area.height()) / client.height());
  const double devicePixels = std::floor(largest * square * devicePixelRatio + 1e-9);
  return std::max(kSmallestFit, devicePixels / (square * devicePixelRatio));
}

namespace {

int Round(int length, double zoom) { return int(std::lround(length * zoom)); }

}  // namespace

QRect Scaled(const QRect& rect, double zoom) {
  const QPoint topLeft(Round(rect.left(), zoom), Round(rect.top(), zoom));
  const QPoint end(Round(rect.left() + rect.width(), zoom), Round(rect.top() + rect.height(), zoom));
  return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

QSize Scaled(QSize size, double zoom) { return {Round(size.width(), zoom), Round(size.height(), zoom)}; }

}  // namespace zoom
