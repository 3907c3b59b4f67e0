#pragma once

// The user's mouse on a board: the point of a square and a drag between two.

#include "board/ChessBrd.h"

#include <QPoint>

// The centre of a square, in the board's own coordinates.
QPoint SquareCentre(const TChessBrd& board, Square s);

// The user's drag of a piece from one square to another.
void DragPiece(TChessBrd& board, Square from, Square to);
