#include "art/Background.h"

#include "art/Fonts.h"
#include "art/Glyphs.h"
#include "art/Theme.h"
#include "look/WindowLayout.h"
#include "look/WindowPalette.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace artwork {

namespace {

using namespace layout;

void DrawBase(QPainter& painter) {
  const QRect all(QPoint(0, 0), kBackgroundPicture);
  painter.fillRect(all, VerticalGradient(all, colours::kBackgroundTop, colours::kBackgroundBottom));
  QRadialGradient glow(kBoard.center(), 360);
  glow.setColorAt(0, QColor(90, 130, 200, 70));
  glow.setColorAt(1, QColor(90, 130, 200, 0));
  painter.fillRect(all, glow);
  // Fine diagonal grain, barely visible, so large areas do not look flat.
  painter.setPen(QPen(QColor(255, 255, 255, 7), 1));
  for (int x = -kBackgroundPicture.height(); x < kBackgroundPicture.width(); x += 4)
    painter.drawLine(x, 0, x + kBackgroundPicture.height(), kBackgroundPicture.height());
}

void DrawBoardFrame(QPainter& painter) {
  const QRect frame = kBoard.adjusted(-26, -26, 26, 26);
  RaisedFrame(painter, frame, 9);
  const QRect groove = kBoard.adjusted(-4, -4, 4, 4);
  RecessedPlate(painter, groove, 2, colours::kSteelDark, colours::kSteelDark);
  painter.setPen(QPen(colours::kGold, 1));
  painter.drawRect(kBoard.adjusted(-2, -2, 1, 1));
  for (int square = 0; square < 64; ++square)
    painter.fillRect(kBoard.x() + square % 8 * kSquare, kBoard.y() + square / 8 * kSquare, kSquare, kSquare,
                     (square % 8 + square / 8) % 2 ? QColor(128, 128, 128) : QColor(192, 192, 192));
}

// File letters above and below, rank digits down both sides, each centred on its row or column of squares:
// A to H and 8 to 1 with White at the bottom, H to A and 1 to 8 with Black.
void DrawCoordinates(QPainter& painter, SideAtBottom side) {
  const QFont font = Font(kSans, 12, QFont::Bold);
  const bool white = side == SideAtBottom::White;
  for (int i = 0; i < 8; ++i) {
    const int column = kBoard.x() + i * kSquare, row = kBoard.y() + i * kSquare;
    const QString file(QChar(white ? 'A' + i : 'H' - i)), rank(QChar(white ? '8' - i : '1' + i));
    ShadowedText(painter, QRect(column, kBoard.top() - 25, kSquare, 22), file, font, colours::kLabel);
    ShadowedText(painter, QRect(column, kBoard.bottom() + 4, kSquare, 22), file, font, colours::kLabel);
    ShadowedText(painter, QRect(kBoard.left() - 25, row, 22, kSquare), rank, font, colours::kLabel);
    ShadowedText(painter, QRect(kBoard.right() + 4, row, 22, kSquare), rank, font, colours::kLabel);
  }
}

void DrawLogo(QPainter& painter) {
  RecessedPlate(painter, QRect(408, 30, 164, 40), 5, colours::kPlateTop, colours::kPlateBottom);
  const QPainterPath knight = SolidGlyph(Kind::Knight, 40);
  const QRectF box = knight.boundingRect();
  GoldPath(painter, knight.translated(QPointF(432, 50) - box.center()));
  GoldText(painter, QPointF(kLogo.left() + 1, kLogo.top() + 17), "Tavrenchi", Font(kSerif, 19, QFont::Bold));
  ShadowedText(painter, QRect(kLogo.left(), kLogo.top() + 18, kLogo.width(), 13), "CHESS",
               Spaced(Font(kSans, 10, QFont::Bold), 6), colours::kLabel);
}

void DrawLevelPanel(QPainter& painter) {
  RecessedPlate(painter, QRect(408, 71, 164, 41), 5, colours::kPlateTop, colours::kPlateBottom);
  ShadowedText(painter, QRect(412, 71, 72, 41), "LEVEL", Spaced(Font(kSans, 12, QFont::Bold), 1),
               colours::kLabel);
  RecessedPlate(painter, kLevel.adjusted(-3, -3, 3, 3), 3, QColor(4, 4, 40), QColor(4, 4, 40));
  painter.fillRect(kLevel, QColor(look::kLevelBack));
  RecessedPlate(painter, QRect(kLevelUp.topLeft(), kLevelDown.bottomRight()).adjusted(-2, -2, 2, 2), 4,
                colours::kSteelDark, colours::kSteelDark);
}

void DrawMoveListPanel(QPainter& painter) {
  RecessedPlate(painter, kMoveList.adjusted(-8, -24, 8, 8), 6, colours::kPlateTop, colours::kPlateBottom);
  ShadowedText(painter, QRect(kMoveList.left(), kMoveList.top() - 23, kMoveList.width(), 22), "MOVES",
               Spaced(Font(kSans, 11, QFont::Bold), 3), colours::kLabel);
  painter.fillRect(kMoveList.adjusted(-1, -1, 1, 1), colours::kShadow);
  painter.fillRect(kMoveList, QColor(look::kMoveListBack));
}

void DrawSidePanel(QPainter& painter) {
  RaisedFrame(painter, QRect(398, 24, 184, kBoard.bottom() + 27 - 24), 9);
  DrawLogo(painter);
  DrawLevelPanel(painter);
  DrawMoveListPanel(painter);
}

// A shallow tray under the board for NEW GAME and UNDO, which appear there after the first click on the
// board.
void DrawButtonTray(QPainter& painter) {
  const QRect tray(kNewGame.left() - 8, kNewGame.top() - 3, kUndo.right() - kNewGame.left() + 17, 40);
  RecessedPlate(painter, tray, 6, QColor(8, 18, 44), QColor(14, 28, 62));
}

}  // namespace

QImage Background(SideAtBottom side, qreal scale) {
  QImage image(kBackgroundPicture * scale, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawBase(painter);
  DrawBoardFrame(painter);
  DrawCoordinates(painter, side);
  DrawSidePanel(painter);
  DrawButtonTray(painter);
  return image;
}

}  // namespace artwork
