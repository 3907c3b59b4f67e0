// Where squares lie on the control, in either orientation.

#include "board/ChessBrd.h"

#include <algorithm>

Square TChessBrd::SquareAtPoint(int x, int y) const {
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

TPoint TChessBrd::SquareOrigin(Square s) const {
  int column = (s - 1) % 8;
  int row = (s - 1) / 8;
  if (FWhiteOnTop) {
    column = 7 - column;
    row = 7 - row;
  }
  return {FSizeOfBorder + column * FSizeOfSquare, FSizeOfBorder + row * FSizeOfSquare};
}

// A8 is light; colours alternate along ranks and files.
bool TChessBrd::IsLightSquare(Square s) const { return (s % 2 == 1) != ((s - 1) / 8 % 2 == 1); }

bool TChessBrd::IsUsableBitmap(const TBitmap* bitmap) {
  return bitmap && bitmap->Width() > 0 && bitmap->Height() > 0;
}
