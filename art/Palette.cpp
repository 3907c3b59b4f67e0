/*
 * Reduces an image to 256 palette entries: the given exact colours first, unchanged, then one mean
 * colour per median-cut box over the remaining colours. OtherColours builds a pixel-count
 * histogram. MedianCut then repeatedly splits the box with the widest channel spread at its
 * weighted median. Finally, ToIndexed8 maps each pixel to its nearest entry by a weighted squared
 * distance.
 */
#include "art/Palette.h"

#include <unordered_map>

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
  // Starting below zero makes a box of one repeated colour report channel 0 with width 0. Ties go
  // to the earlier channel. The box must not be empty.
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
  // Green weighs most and blue least: a difference of 10 in green costs 400, while the same
  // difference in blue costs 200.
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Splits the colours into at most the given number of boxes, always the widest box next.
std::vector<Box> MedianCut(Box colours, int boxCount) {
  std::vector<Box> boxes;
  if (!colours.empty()) boxes.push_back(std::move(colours));
  // Single-colour boxes rank below any splittable one, so splitting stops once every box holds one
  // colour, which can leave fewer boxes than asked for.
  auto width = [](const Box& box) { return box.size() > 1 ? WidestChannel(box).width : -1; };
  while (int(boxes.size()) < boxCount) {
    auto widest = std::max_element(boxes.begin(), boxes.end(),
                                   [&](const Box& a, const Box& b) { return width(a) < width(b); });
    if (widest == boxes.end() || widest->size() < 2) break;
    auto [low, high] = Split(std::move(*widest));
    *widest = std::move(low);
    boxes.push_back(std::move(high));
  }
  return boxes;
}

// The image's colours other than the exact ones, with their pixel counts, in a fixed order.
Box OtherColours(const QImage& rgb, const QList<QRgb>& exactColours) {
  std::unordered_map<QRgb, int> histogram;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x)
      if (!exactColours.contains(rgb.pixel(x, y))) ++histogram[rgb.pixel(x, y)];
  Box colours;
  for (const auto& [colour, count] : histogram) colours.push_back({colour, count});
  // The hash order is arbitrary; sorting keeps the palette the same from run to run.
  std::sort(colours.begin(), colours.end(),
            [](const Weighted& a, const Weighted& b) { return a.colour < b.colour; });
  return colours;
}

}  // namespace

QImage ToIndexed8(const QImage& image, const QList<QRgb>& exactColours) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // Exact colours take the first indices, and ties in the nearest search go to the earliest entry,
  // so a pixel of an exact colour always maps to an entry of exactly that colour.
  QList<QRgb> palette = exactColours;
  for (const Box& box : MedianCut(OtherColours(rgb, exactColours), 256 - exactColours.size()))
    palette.append(Mean(box));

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
