#include "art/Pieces.h"

#include "art/Glyphs.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace artwork {

namespace {

// Pieces are drawn this many times larger and then averaged down, so thin glyph lines keep their weight:
// eight times up to the window's own cells, fewer for larger cells, whose own pixels are fine enough.
int Supersample(int cell) { return std::clamp(320 / std::max(cell, 1), 2, 8); }

// DejaVu draws every kind equally tall; real sets have a small pawn and a tall king.
qreal RelativeHeight(Kind kind) {
  constexpr std::array kHeights = {0.80, 0.92, 0.94, 0.84, 0.97, 1.0};
  return kHeights[int(kind)];
}

struct Colours {
  QColor top, bottom;  // body shading, lit from the top left
  QColor glyph;        // the glyph's own lines (white pieces) or body (black pieces)
  QColor edge;         // the ring that thickens the outer contour
  QColor rim;          // a band just inside the contour that sets the piece off a dark square
};

const Colours kWhiteColours = {QColor(255, 254, 248), QColor(206, 198, 180), QColor(22, 20, 18),
                               QColor(22, 20, 18), QColor()};
const Colours kBlackColours = {QColor(98, 98, 106), QColor(16, 16, 20), QColor(205, 205, 210),
                               QColor(8, 8, 10), QColor(104, 104, 112)};

struct Cell {
  QImage image;  // hi-res colours, edge colour outside the piece
  Coverage shape;
  int supersample;  // hi-res pixels along a final pixel
};

struct PlacedGlyphs {
  QPainterPath outline, solid;
};

// The kind's two glyphs in a hi-res cell of the given side: horizontally centred, on a common baseline.
PlacedGlyphs Place(Kind kind, int side) {
  const qreal kingHeight = side * 0.80;
  const qreal em =
      100 * kingHeight / OutlineGlyph(Kind::King, 100).boundingRect().height() * RelativeHeight(kind);
  const QPainterPath outline = OutlineGlyph(kind, em);
  const QPointF offset(side / 2.0 - outline.boundingRect().center().x(), side * kBaseline);
  return {outline.translated(offset), SolidGlyph(kind, em).translated(offset)};
}

// Paints the brush over the image wherever the coverage is set.
void PaintWhere(QImage& image, const Coverage& where, const QBrush& brush) {
  QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter(&layer).fillRect(layer.rect(), brush);
  layer.setAlphaChannel(where);
  QPainter(&image).drawImage(0, 0, layer);
}

Cell Draw(Kind kind, bool black, int cell) {
  const int supersample = Supersample(cell);
  const int side = cell * supersample;
  const PlacedGlyphs glyphs = Place(kind, side);
  const Colours& colours = black ? kBlackColours : kWhiteColours;
  const Coverage body = FillHoles(Rasterise(glyphs.outline, QSize(side, side)));
  Cell result{QImage(side, side, QImage::Format_RGB32), Dilate(body, supersample * 9 / 10), supersample};

  QLinearGradient shading(glyphs.outline.boundingRect().topLeft(),
                          glyphs.outline.boundingRect().bottomRight());
  shading.setColorAt(0, colours.top);
  shading.setColorAt(1, colours.bottom);

  // The body takes the under-colour (the light fill of a white piece, the detail colour of a black one);
  // the glyph is then painted over it, antialiased.
  result.image.fill(colours.edge);
  PaintWhere(result.image, body, black ? QBrush(colours.glyph) : QBrush(shading));
  QPainter painter(&result.image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(black ? glyphs.solid : glyphs.outline, black ? QBrush(shading) : QBrush(colours.glyph));
  painter.end();
  if (colours.rim.isValid())
    PaintWhere(result.image, Without(body, Erode(body, supersample * 5 / 8)), colours.rim);
  return result;
}

// The mean colour of the hi-res pixels behind one final pixel and the share of them inside the piece.
struct Sample {
  QRgb colour;
  qreal coverage;
};

Sample Average(const Cell& hiRes, int x, int y) {
  const int n = hiRes.supersample, samples = n * n;
  int covered = 0, r = 0, g = 0, b = 0;
  for (int sy = y * n; sy < (y + 1) * n; ++sy)
    for (int sx = x * n; sx < (x + 1) * n; ++sx) {
      const QRgb c = hiRes.image.pixel(sx, sy);
      covered += Covered(hiRes.shape, sx, sy);
      r += qRed(c), g += qGreen(c), b += qBlue(c);
    }
  return {qRgb(r / samples, g / samples, b / samples), qreal(covered) / samples};
}

}  // namespace

// A pixel is opaque when at least half of it is covered; its colour then mixes only piece colours (the edge
// colour stands outside), so no background fringe shows on the board.
QImage PieceSet(int cell, QColor background, QColor queenBackground) {
  QImage set(6 * cell, 4 * cell, QImage::Format_RGB32);
  for (int colour = 0; colour < 2; ++colour)
    for (Kind kind : kKinds) {
      const Cell piece = Draw(kind, colour == 1, cell);
      const QPoint imageAt(int(kind) * cell, 2 * colour * cell), maskAt = imageAt + QPoint(0, cell);
      const QRgb under = (kind == Kind::Queen ? queenBackground : background).rgb();
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          const Sample sample = Average(piece, x, y);
          const bool opaque = sample.coverage >= 0.5;
          set.setPixel(imageAt + QPoint(x, y), opaque ? sample.colour : under);
          set.setPixel(maskAt + QPoint(x, y), opaque ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
  return set;
}

QImage PieceArt(Kind kind, bool black, int side) {
  const Cell piece = Draw(kind, black, side);
  QImage art(side, side, QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const Sample sample = Average(piece, x, y);
      art.setPixel(x, y,
                   qRgba(qRed(sample.colour), qGreen(sample.colour), qBlue(sample.colour),
                         qRound(255 * sample.coverage)));
    }
  return art;
}

}  // namespace artwork
