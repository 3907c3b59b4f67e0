/*
 * Finds a square's centre as its origin plus half the square's size, and drags a piece between two
 * such centres.
 */
#include "support/BoardInput.h"

#include "support/MouseInput.h"

QPoint SquareCentre(const TChessBrd& board, Square s) {
  const TPoint origin = board.SquareOrigin(s);
  const int half = board.SizeOfSquare() / 2;
  return {origin.X + half, origin.Y + half};
}

void DragPiece(TChessBrd& board, Square from, Square to) {
  DragOn(&board, SquareCentre(board, from), SquareCentre(board, to));
}
