#include "tools/artwork/Preview.h"

#include <QFileInfo>
#include <QPainter>

namespace artwork {

namespace {

constexpr int kSquare = 39;
const char* const kStartPosition = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

// Draws one piece of a set as the board does: from the square's corner plus the truncated centring offset,
// every pixel whose mask is not pure white.
void DrawPiece(QImage& board, const QImage& set, char letter, QPoint square) {
  const int cell = set.height() / 4;
  const int kind = QString("PNBRQK").indexOf(QChar(letter).toUpper());
  const int row = QChar(letter).isLower() ? 2 : 0;
  const QPoint at = square + QPoint((kSquare - cell) / 2, (kSquare - cell) / 2);
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x)
      if (set.pixel(kind * cell + x, (row + 1) * cell + y) != qRgb(255, 255, 255) &&
          board.rect().contains(at + QPoint(x, y)))
        board.setPixel(at + QPoint(x, y), set.pixel(kind * cell + x, row * cell + y));
}

QImage Board(const QImage& set, QColor dark, QColor light) {
  QImage board(8 * kSquare, 8 * kSquare, QImage::Format_RGB32);
  for (int square = 0; square < 64; ++square) {
    const QPoint at(square % 8 * kSquare, square / 8 * kSquare);
    QPainter(&board).fillRect(QRect(at, QSize(kSquare, kSquare)),
                              (square % 8 + square / 8) % 2 ? dark : light);
  }
  for (int square = 0; square < 64; ++square)
    if (kStartPosition[square] != ' ')
      DrawPiece(board, set, kStartPosition[square], QPoint(square % 8 * kSquare, square / 8 * kSquare));
  return board;
}

}  // namespace

Pictures PreviewPictures(const Pictures& pictures) {
  Pictures preview;
  for (const Picture& picture : pictures)
    preview.push_back({QFileInfo(picture.path).completeBaseName() + ".png", picture.image});
  const QColor grey(128, 128, 128), silver(192, 192, 192);
  preview.push_back({"board-40.png", Board(Find(pictures, "pieces/SETKOLDAR40.bmp"), grey, silver)});
  preview.push_back({"board-38.png", Board(Find(pictures, "pieces/window-set.bmp"), grey, silver)});
  return preview;
}

}  // namespace artwork
