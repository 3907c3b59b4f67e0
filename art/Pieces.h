#pragma once

#include "art/Glyphs.h"

#include <QColor>
#include <QImage>

namespace artwork {

// A piece-set picture: 6 columns (pawn, knight, bishop, rook, queen, king) by 4 rows (white pieces, their
// masks, black pieces, their masks) of square cells. Masks are black silhouettes on pure white, which the
// board treats as transparent; the image cells show the given background (the queen cells their own).
QImage PieceSet(int cell, QColor background, QColor queenBackground);

// Where every piece stands, as a share of its square's side from the top.
inline constexpr qreal kBaseline = 0.93;

// One piece drawn as in the sets, antialiased on transparency, in a square of the given side.
QImage PieceArt(Kind kind, bool black, int side);

}  // namespace artwork
