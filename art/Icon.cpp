#include "art/Icon.h"

#include "art/Pieces.h"
#include "art/Theme.h"

namespace artwork {

QImage Icon(int side) {
  // A square tile without transparency, so the 256-colour version looks the same as the PNG.
  QImage icon(side, side, QImage::Format_RGB32);
  QPainter painter(&icon);
  const QRectF tile(0.5, 0.5, side - 1, side - 1);
  painter.setPen(QPen(colours::kShadow, 1));
  painter.setBrush(VerticalGradient(tile, colours::kSteelLight, colours::kBackgroundBottom));
  painter.drawRect(tile);
  painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
  painter.drawLine(QPointF(1.5, 1.5), QPointF(side - 2, 1.5));
  const int pieceSide = side * 17 / 16;
  painter.drawImage(QPointF((side - pieceSide) / 2.0, side - pieceSide * 0.98),
                    PieceArt(Kind::Knight, false, pieceSide));
  return icon;
}

}  // namespace artwork
