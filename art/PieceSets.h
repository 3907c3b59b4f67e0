#pragma once

// The pieces at any size for the game: a set of one style whose cells are a given number of device pixels
// on a side, drawn once per style and size.

#include <QImage>

namespace artwork {

// The looks of the pieces.
enum class PieceStyle { Classic };

// The style's set in the strip layout of PieceSet (pawn to king across; white pieces, their masks, black
// pieces, their masks down) on white, its cells `cell` device pixels on a side. Drawn on first use and
// kept: later calls with the same style and size return the same picture at once. The main thread's only.
QImage PieceSetPicture(PieceStyle style, int cell);

}  // namespace artwork
