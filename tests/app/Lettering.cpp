#include "Lettering.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

// Lightness from 0 to 1, where 0 is `floor` or darker and 1 is `ceiling`.
double Level(int grey, int floor, int ceiling) {
  return std::clamp(double(grey - floor) / (ceiling - floor), 0.0, 1.0);
}

// The smallest rectangle holding every pixel of a grey image lighter than `threshold`.
QRect LightExtent(const QImage& grey, int threshold) {
  QRect extent;
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x)
      if (qGray(grey.pixel(x, y)) > threshold) extent |= QRect(x, y, 1, 1);
  return extent;
}

// A character drawn white on black, large enough to keep its shape when shrunk to a label's size.
QImage Drawn(char c) {
  QImage image(96, 96, QImage::Format_Grayscale8);
  image.fill(0);
  QPainter painter(&image);
  QFont font("DejaVu Sans");
  font.setPixelSize(64);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(image.rect(), Qt::AlignCenter, QString(QChar(c)));
  return image;
}

}  // namespace

char ReadLettering(const QImage& picture, QRect cell, const std::string& candidates) {
  const QImage seen = picture.copy(cell).convertToFormat(QImage::Format_Grayscale8);
  int darkest = 255, lightest = 0;
  for (int y = 0; y < seen.height(); ++y)
    for (int x = 0; x < seen.width(); ++x) {
      darkest = std::min(darkest, qGray(seen.pixel(x, y)));
      lightest = std::max(lightest, qGray(seen.pixel(x, y)));
    }
  // Lettering stands out from its ground by far more than a bevel or a gradient does.
  if (lightest - darkest < 96) return '?';
  // Lightness counts from the middle of the range, below which lie the ground and the lettering's shadow;
  // the extent takes the pixels at least half lit, as the candidates' extents do.
  const int middle = (darkest + lightest) / 2;
  const QRect extent = LightExtent(seen, (middle + lightest) / 2);
  const QImage glyph = seen.copy(extent);

  char best = '?';
  double bestDistance = std::numeric_limits<double>::max();
  for (char candidate : candidates) {
    const QImage drawn = Drawn(candidate);
    const QImage fitted = drawn.copy(LightExtent(drawn, 127))
                              .scaled(extent.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double distance = 0;
    for (int y = 0; y < glyph.height(); ++y)
      for (int x = 0; x < glyph.width(); ++x) {
        const double difference =
            Level(qGray(glyph.pixel(x, y)), middle, lightest) - Level(qGray(fitted.pixel(x, y)), 0, 255);
        distance += difference * difference;
      }
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return best;
}
