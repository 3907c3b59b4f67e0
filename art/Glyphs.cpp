/*
 * Turns chess glyphs from the font into painter paths and reshapes the binary coverage pictures
 * made from them. Paths are rasterised into 0-or-255 grayscale pictures, which FillHoles, Dilate,
 * Erode and Without then work on. Each of these returns a new picture and leaves its input
 * unchanged.
 */
#include "art/Glyphs.h"

#include "art/Fonts.h"

#include <QPainter>

#include <vector>

namespace artwork {

namespace {

// U+2654..U+2659 run king to pawn (outlined), U+265A..U+265F the same kinds solid.
QPainterPath Glyph(Kind kind, qreal em, int firstCodePoint) {
  const QRawFont font = ChessFont(em);
  // King is the last kind, so the offset counts back from the first code point: the king lands on
  // it and the pawn five past it.
  const QChar symbol(firstCodePoint + int(Kind::King) - int(kind));
  return font.pathForGlyph(font.glyphIndexesForString(QString(symbol)).value(0));
}

}  // namespace

QPainterPath OutlineGlyph(Kind kind, qreal em) { return Glyph(kind, em, 0x2654); }
QPainterPath SolidGlyph(Kind kind, qreal em) { return Glyph(kind, em, 0x265A); }

Coverage Rasterise(const QPainterPath& path, QSize size) {
  Coverage coverage(size, QImage::Format_Grayscale8);
  coverage.fill(0);
  QPainter painter(&coverage);
  painter.fillPath(path, QColor(255, 255, 255));
  return coverage;
}

Coverage FillHoles(const Coverage& coverage) {
  const int w = coverage.width(), h = coverage.height();
  Coverage filled(coverage.size(), QImage::Format_Grayscale8);
  // Starts fully covered. The flood from the border clears every empty pixel it reaches, so the
  // shape and any holes enclosed by it stay at 255.
  filled.fill(255);
  std::vector<QPoint> pending;
  auto reach = [&](int x, int y) {
    // Skipping pixels already cleared keeps each one from being pushed twice; the explicit stack
    // avoids deep recursion on large pictures.
    if (x < 0 || y < 0 || x >= w || y >= h || Covered(coverage, x, y) || !Covered(filled, x, y)) return;
    filled.scanLine(y)[x] = 0;
    pending.emplace_back(x, y);
  };
  for (int x = 0; x < w; ++x) reach(x, 0), reach(x, h - 1);
  for (int y = 0; y < h; ++y) reach(0, y), reach(w - 1, y);
  while (!pending.empty()) {
    const QPoint p = pending.back();
    pending.pop_back();
    reach(p.x() + 1, p.y()), reach(p.x() - 1, p.y()), reach(p.x(), p.y() + 1), reach(p.x(), p.y() - 1);
  }
  return filled;
}

Coverage Dilate(const Coverage& coverage, int radius) {
  const int w = coverage.width(), h = coverage.height();
  Coverage grown = coverage.copy();
  auto edge = [&](int x, int y) {
    return (x > 0 && !Covered(coverage, x - 1, y)) || (x + 1 < w && !Covered(coverage, x + 1, y)) ||
           (y > 0 && !Covered(coverage, x, y - 1)) || (y + 1 < h && !Covered(coverage, x, y + 1));
  };
  // Only boundary pixels can grow the shape; stamp a disc on each.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!Covered(coverage, x, y) || !edge(x, y)) continue;
      // Radius 1 stamps the pixel and its four neighbours; radius 0 stamps only the pixel itself.
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (dx * dx + dy * dy <= radius * radius && x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
            grown.scanLine(y + dy)[x + dx] = 255;
    }
  return grown;
}

Coverage Erode(const Coverage& coverage, int radius) {
  Coverage eroded = coverage.copy();
  // Erosion by duality: grow the empty area, then invert back. Pixels beyond the picture's border
  // never count as empty, so a shape touching the border does not shrink from that side.
  eroded.invertPixels();
  eroded = Dilate(eroded, radius);
  eroded.invertPixels();
  return eroded;
}

Coverage Without(const Coverage& coverage, const Coverage& removed) {
  Coverage result = coverage.copy();
  for (int y = 0; y < result.height(); ++y)
    for (int x = 0; x < result.width(); ++x)
      if (Covered(removed, x, y)) result.scanLine(y)[x] = 0;
  return result;
}

}  // namespace artwork
