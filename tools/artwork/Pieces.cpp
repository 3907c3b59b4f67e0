#include "tools/artwork/Pieces.h"

#include "tools/artwork/Glyphs.h"

#include <QLinearGradient>
#include <QPainter>

namespace artwork {

namespace {

// Pieces are drawn this many times larger and then averaged down, so thin glyph lines keep their weight.
constexpr int kSupersample = 8;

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
};

// The glyph placed in a hi-res cell: horizontally centred, standing on a common baseline.
QPainterPath Placed(const QPainterPath& glyph, const QPainterPath& reference, qreal size) {
  const QRectF box = reference.boundingRect();
  return glyph.translated(size / 2 - box.center().x(), size * 0.93);
}

Cell Draw(Kind kind, bool black, int cell) {
  const int size = cell * kSupersample;
  const qreal kingHeight = size * 0.80;
  const qreal em =
      100 * kingHeight / OutlineGlyph(Kind::King, 100).boundingRect().height() * RelativeHeight(kind);
  const QPainterPath outline = Placed(OutlineGlyph(kind, em), OutlineGlyph(kind, em), size);
  const QPainterPath solid = Placed(SolidGlyph(kind, em), OutlineGlyph(kind, em), size);
  const Colours& colours = black ? kBlackColours : kWhiteColours;

  const QSize hiRes(size, size);
  const Coverage body = FillHoles(Rasterise(outline, hiRes));
  Cell result{QImage(hiRes, QImage::Format_RGB32), Dilate(body, kSupersample * 9 / 10)};

  const QRectF box = outline.boundingRect();
  QLinearGradient shading(box.topLeft(), box.bottomRight());
  shading.setColorAt(0, colours.top);
  shading.setColorAt(1, colours.bottom);

  // Body pixels take the under-colour (the light fill of a white piece, the detail colour of a black one);
  // the glyph is then painted over them, antialiased.
  QImage under(hiRes, QImage::Format_RGB32);
  QPainter(&under).fillRect(under.rect(), black ? QBrush(colours.glyph) : QBrush(shading));
  result.image.fill(colours.edge);
  for (int y = 0; y < hiRes.height(); ++y)
    for (int x = 0; x < hiRes.width(); ++x)
      if (Covered(body, x, y)) result.image.setPixel(x, y, under.pixel(x, y));
  QPainter painter(&result.image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(black ? solid : outline, black ? QBrush(shading) : QBrush(colours.glyph));
  painter.end();
  if (colours.rim.isValid()) {
    const Coverage inner = Erode(body, kSupersample * 5 / 8);
    for (int y = 0; y < hiRes.height(); ++y)
      for (int x = 0; x < hiRes.width(); ++x)
        if (Covered(body, x, y) && !Covered(inner, x, y)) result.image.setPixel(x, y, colours.rim.rgb());
  }
  return result;
}

// The mean colour of the hi-res pixels behind one final pixel and the share of them inside the piece.
struct Sample {
  QRgb colour;
  qreal coverage;
};

Sample Average(const Cell& hiRes, int x, int y) {
  constexpr int kSamples = kSupersample * kSupersample;
  int covered = 0, r = 0, g = 0, b = 0;
  for (int sy = y * kSupersample; sy < (y + 1) * kSupersample; ++sy)
    for (int sx = x * kSupersample; sx < (x + 1) * kSupersample; ++sx) {
      const QRgb c = hiRes.image.pixel(sx, sy);
      covered += Covered(hiRes.shape, sx, sy);
      r += qRed(c), g += qGreen(c), b += qBlue(c);
    }
  return {qRgb(r / kSamples, g / kSamples, b / kSamples), qreal(covered) / kSamples};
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
