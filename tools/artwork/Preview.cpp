#include "tools/artwork/Preview.h"

#include "art/Fonts.h"
#include "engine/Levels.h"
#include "look/WindowLayout.h"
#include "look/WindowPalette.h"

#include <QPainter>

namespace artwork {

namespace {

using layout::kSquare;

// Sixty-four squares in rank order from the top-left, eight to a rank: lowercase letters take the
// set's lower half, uppercase its upper half, and a space leaves the square empty.
const char* const kStartPosition = "rnbqkbnrpppppppp                                PPPPPPPPRNBQKBNR";

// Draws one piece of a set as the board does: from the square's corner plus the truncated centring offset,
// every pixel whose mask is not pure white.
void DrawPiece(QImage& board, const QImage& set, char letter, QPoint square) {
  // The set holds four rows of cells: picture then mask for uppercase pieces, then picture then
  // mask for lowercase ones, with columns in the order of the letters below.
  const int cell = set.height() / 4;
  const int kind = QString("PNBRQK").indexOf(QChar(letter).toUpper());
  const int row = QChar(letter).isLower() ? 2 : 0;
  // With kSquare 39 and a 40-pixel set the offset is -1/2, which truncates to 0, so a piece
  // overhangs its square by one pixel right and down; the contains check drops what would fall off
  // the board.
  const QPoint at = square + QPoint((kSquare - cell) / 2, (kSquare - cell) / 2);
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x)
      if (set.pixel(kind * cell + x, (row + 1) * cell + y) != qRgb(255, 255, 255) &&
          board.rect().contains(at + QPoint(x, y)))
        board.setPixel(at + QPoint(x, y), set.pixel(kind * cell + x, row * cell + y));
}

QImage Board(const QImage& set, QColor dark, QColor light) {
  // Eight squares of 39 pixels cover all 312 pixels each way, so no pixel keeps the image's unset
  // contents.
  QImage board(8 * kSquare, 8 * kSquare, QImage::Format_RGB32);
  for (int square = 0; square < 64; ++square) {
    const QPoint at(square % 8 * kSquare, square / 8 * kSquare);
    // Each painter is a temporary that ends with its statement, so none is active when DrawPiece
    // later writes pixels straight into the image.
    QPainter(&board).fillRect(QRect(at, QSize(kSquare, kSquare)),
                              (square % 8 + square / 8) % 2 ? dark : light);
  }
  for (int square = 0; square < 64; ++square)
    if (kStartPosition[square] != ' ')
      DrawPiece(board, set, kStartPosition[square], QPoint(square % 8 * kSquare, square / 8 * kSquare));
  return board;
}

// Copies a button picture, leaving out its key-coloured pixels as the window's picture buttons do.
void DrawButton(QPainter& painter, const QImage& picture, QPoint at, QRgb key) {
  // The ARGB32 copy gives room for full transparency, and the comparison masks off the alpha byte
  // so only the colour must match the key.
  QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y)
    for (int x = 0; x < keyed.width(); ++x)
      if ((keyed.pixel(x, y) & 0xffffff) == (key & 0xffffff)) keyed.setPixel(x, y, qRgba(0, 0, 0, 0));
  painter.drawImage(at, keyed);
}

void DrawButtons(QPainter& painter, const Pictures& pictures) {
  using namespace layout;
  const std::pair<const char*, QRect> buttons[] = {{"newgame-up", kNewGame},  {"undo-up", kUndo},
                                                   {"white-latched", kWhite}, {"black-up", kBlack},
                                                   {"about-up", kAbout},      {"exit-down", kExit}};
  for (const auto& [name, place] : buttons)
    DrawButton(painter, Find(pictures, QString("buttons/") + name + ".bmp"), place.topLeft(),
               look::kButtonKey);
  DrawButton(painter, Find(pictures, "buttons/arrow-up-up.bmp"), kLevelUp.topLeft(), look::kArrowKey);
  DrawButton(painter, Find(pictures, "buttons/arrow-down-down.bmp"), kLevelDown.topLeft(), look::kArrowKey);
}

// Stand-ins for the level display and the move list, which the window draws itself.
void DrawLevelAndMoves(QPainter& painter) {
  using namespace layout;
  painter.fillRect(kLevel, QColor(look::kLevelBack));
  painter.setPen(QColor(look::kLevelLit));
  painter.setFont(Font(kSans, 17, QFont::Bold));
  painter.drawText(kLevel, Qt::AlignCenter, QString::number(engine::DefaultLevel));
  painter.setPen(QColor(look::kMoveListText));
  painter.setFont(Font(kSans, 11));
  // The leading spaces push Black's replies to the right, under White's moves.
  const char* const moves[] = {"1. E2-E4", "              E7-E5", "2. G1-F3", "              B8-C6"};
  for (int line = 0; line < 4; ++line)
    painter.drawText(
        QRect(kMoveList.left() + 2, kMoveList.top() + kMoveListRow * line, kMoveList.width(), kMoveListRow),
        Qt::AlignVCenter, moves[line]);
}

// The main window with White chosen, NEW GAME and UNDO shown, EXIT and the down arrow pressed.
QImage Window(const Pictures& pictures) {
  QImage window = Find(pictures, "pictures/background.jpg").convertToFormat(QImage::Format_RGB32);
  QPainter painter(&window);
  painter.drawImage(layout::kBoard.topLeft(), Board(Find(pictures, "pieces/window-set.bmp"),
                                                    QColor(128, 128, 128), QColor(192, 192, 192)));
  DrawButtons(painter, pictures);
  DrawLevelAndMoves(painter);
  return window;
}

}  // namespace

Pictures PreviewPictures(const Pictures& pictures) {
  Pictures preview;
  for (const Picture& picture : pictures)
    preview.push_back({QString(picture.path).replace('/', '-') + ".png", picture.image});
  const QColor grey(128, 128, 128), silver(192, 192, 192);
  preview.push_back({"board-40.png", Board(Find(pictures, "pieces/SETKOLDAR40.bmp"), grey, silver)});
  preview.push_back({"board-38.png", Board(Find(pictures, "pieces/window-set.bmp"), grey, silver)});
  preview.push_back({"window.png", Window(pictures)});
  return preview;
}

}  // namespace artwork
