#include "tools/artwork/Palette.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace artwork {

namespace {

struct Weighted {
  QRgb colour;
  int count;
};
using Box = std::vector<Weighted>;

int Channel(QRgb colour, int channel) {
  return channel == 0 ? qRed(colour) : channel == 1 ? qGreen(colour) : qBlue(colour);
}

struct Spread {
  int channel;
  int width;
};

// The channel along which the box's colours spread widest.
Spread WidestChannel(const Box& box) {
  Spread widest{0, -1};
  for (int channel = 0; channel < 3; ++channel) {
    const auto [low, high] =
        std::minmax_element(box.begin(), box.end(), [&](const Weighted& a, const Weighted& b) {
          return Channel(a.colour, channel) < Channel(b.colour, channel);
        });
    const int width = Channel(high->colour, channel) - Channel(low->colour, channel);
    if (width > widest.width) widest = {channel, width};
  }
  return widest;
}

// Splits the box at the weighted median of its widest channel.
std::pair<Box, Box> Split(Box box) {
  const int channel = WidestChannel(box).channel;
  std::sort(box.begin(), box.end(), [&](const Weighted& a, const Weighted& b) {
    return Channel(a.colour, channel) < Channel(b.colour, channel);
  });
  long total = 0;
  for (const Weighted& w : box) total += w.count;
  long running = 0;
  size_t cut = 1;
  while (cut < box.size() - 1 && (running += box[cut - 1].count) < total / 2) ++cut;
  return {Box(box.begin(), box.begin() + cut), Box(box.begin() + cut, box.end())};
}

QRgb Mean(const Box& box) {
  double r = 0, g = 0, b = 0, total = 0;
  for (const Weighted& w : box)
    r += qRed(w.colour) * w.count, g += qGreen(w.colour) * w.count, b += qBlue(w.colour) * w.count,
        total += w.count;
  return qRgb(qRound(r / total), qRound(g / total), qRound(b / total));
}

int Distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

QImage ToIndexed8(const QImage& image, const QList<QRgb>& exactColours) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> histogram;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb colour = rgb.pixel(x, y);
      if (!exactColours.contains(colour)) ++histogram[colour];
    }

  std::vector<Box> boxes(1);
  for (auto it = histogram.cbegin(); it != histogram.cend(); ++it) boxes[0].push_back({it.key(), it.value()});
  if (boxes[0].empty()) boxes.clear();
  while (int(boxes.size()) + exactColours.size() < 256) {
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      return (a.size() > 1 ? WidestChannel(a).width : -1) < (b.size() > 1 ? WidestChannel(b).width : -1);
    });
    if (widest == boxes.end() || widest->size() < 2) break;
    auto [low, high] = Split(std::move(*widest));
    *widest = std::move(low);
    boxes.push_back(std::move(high));
  }

  QList<QRgb> palette = exactColours;
  for (const Box& box : boxes) palette.append(Mean(box));

  QImage indexed(rgb.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb colour = rgb.pixel(x, y);
      const auto nearest = std::min_element(palette.begin(), palette.end(), [&](QRgb a, QRgb b) {
        return Distance(a, colour) < Distance(b, colour);
      });
      indexed.setPixel(x, y, uint(nearest - palette.begin()));
    }
  return indexed;
}

}  // namespace artwork
