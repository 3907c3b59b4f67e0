// Where the view puts the squares on its control, in either orientation.

#include "board/BoardView.h"

#include <algorithm>

// Subtracts the border, then takes the column and row from the top left, flipped when white is on
// top; a point on the border or outside gives None. With a border of 24 and squares of 40, (100,
// 30) is column 1, row 0: square 2, or 63 with white on top.
Square TBoardView::SquareAtPoint(int x, int y) const {
  const int s = FSizeOfSquare;
  x -= FSizeOfBorder;
  y -= FSizeOfBorder;
  if (x < 0 || x >= 8 * s || y < 0 || y >= 8 * s) return None;
  int column = std::min(x / s, 7);
  int row = std::min(y / s, 7);
  if (FWhiteOnTop) {
    column = 7 - column;
    row = 7 - row;
  }
  return static_cast<Square>(8 * row + column + 1);
}

// The reverse of SquareAtPoint: the square's top-left pixel on the control, border included.
TPoint TBoardView::SquareOrigin(Square s) const {
  int column = (s - 1) % 8;
  int row = (s - 1) / 8;
  if (FWhiteOnTop) {
    column = 7 - column;
    row = 7 - row;
  }
  return {FSizeOfBorder + column * FSizeOfSquare, FSizeOfBorder + row * FSizeOfSquare};
}

QPoint TBoardView::ScreenCell(Square s) const {
  const TPoint origin = SquareOrigin(s);
  return {(origin.X - FSizeOfBorder) / FSizeOfSquare, (origin.Y - FSizeOfBorder) / FSizeOfSquare};
}

// It goes through the cell's top-left pixel, so it keeps the same flip.
Square TBoardView::SquareAtCell(int column, int row) const {
  return SquareAtPoint(FSizeOfBorder + column * FSizeOfSquare, FSizeOfBorder + row * FSizeOfSquare);
}

// A8 is light; colours alternate along ranks and files.
bool TBoardView::IsLightSquare(Square s) const { return (s % 2 == 1) != ((s - 1) / 8 % 2 == 1); }

bool TBoardView::IsUsableBitmap(const TBitmap* bitmap) {
  return bitmap && bitmap->Width() > 0 && bitmap->Height() > 0;
}
