#include "look/PieceStyles.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <map>
#include <utility>

namespace look {

namespace {

// Glyphs are drawn this many times larger and averaged down.
constexpr int kSupersample = 4;
// The king's height and where every piece stands, as shares of the cell.
constexpr qreal kKingHeight = 0.80;
constexpr qreal kGround = 0.90;

const QColor kInk(20, 20, 20);
const QColor kWhiteBody(255, 255, 255);
const QColor kBlackDetail(200, 200, 200);

// U+2654 (white king) runs to U+2659 (white pawn), U+265A to U+265F the same
// kinds solid; columns run pawn to king.
QPainterPath Glyph(const QRawFont& font, int column, bool solid) {
  const char16_t symbol = char16_t((solid ? 0x265A : 0x2654) + 5 - column);
  const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(symbol)));
  return glyphs.isEmpty() || glyphs[0] == 0 ? QPainterPath() : font.pathForGlyph(glyphs[0]);
}

// Every closed contour filled whole: the glyph's outline with the holes
// inside it filled, which is the piece's body.
void FillBody(QPainter& painter, const QPainterPath& glyph) {
  for (const QPolygonF& contour : glyph.toSubpathPolygons()) painter.drawPolygon(contour);
}

// One piece, antialiased on transparency, in a cell of the given side.
QImage DrawPiece(const QRawFont& font, qreal scale, int column, bool black, int side) {
  QTransform place;
  const QPainterPath outline = Glyph(font, column, false);
  const QRectF box = outline.boundingRect();
  place.translate(side / 2.0 - box.center().x() * scale, side * kGround - box.bottom() * scale);
  place.scale(scale, scale);
  const QPainterPath glyph = place.map(Glyph(font, column, black));

  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(black ? QPen(kBlackDetail, side / 24.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen));
  painter.setBrush(black ? kBlackDetail : kWhiteBody);
  FillBody(painter, glyph);
  painter.fillPath(glyph, kInk);
  return image;
}

QImage DrawSet(const char* fontFile, int cell) {
  const int side = cell * kSupersample;
  const QRawFont font(QString::fromUtf8(fontFile), 100);
  if (!font.isValid()) return {};
  const qreal kingHeight = Glyph(font, 5, false).boundingRect().height();
  if (kingHeight <= 0) return {};
  const qreal scale = side * kKingHeight / kingHeight;

  QImage set(6 * cell, 4 * cell, QImage::Format_RGB32);
  set.fill(Qt::white);
  for (const bool black : {false, true})
    for (int column = 0; column < 6; ++column) {
      const QImage piece = DrawPiece(font, scale, column, black, side)
                               .scaled(cell, cell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32);
      const QPoint imageAt(column * cell, (black ? 2 : 0) * cell), maskAt = imageAt + QPoint(0, cell);
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          const QRgb pixel = piece.pixel(x, y);
          if (qAlpha(pixel) < 128) continue;
          set.setPixel(imageAt + QPoint(x, y), qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
          set.setPixel(maskAt + QPoint(x, y), qRgb(0, 0, 0));
        }
    }
  return set;
}

}  // namespace

QImage PieceSetPicture(TPieceStyle style, int cell) {
  static std::map<std::pair<TPieceStyle, int>, QImage> drawn;
  const TPieceStyleChoice& choice = kPieceStyles[std::size_t(style)];
  if (!choice.FontFile || cell < 8) return {};
  const auto key = std::pair(style, cell);
  if (const auto found = drawn.find(key); found != drawn.end()) return found->second;
  return drawn[key] = DrawSet(choice.FontFile, cell);
}

}  // namespace look
