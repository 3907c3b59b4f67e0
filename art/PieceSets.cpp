/*
 * Caches piece-set pictures by style and cell size, drawing each on white at its first request.
 */
#include "art/PieceSets.h"

#include "art/Pieces.h"

#include <map>
#include <utility>

namespace artwork {

QImage PieceSetPicture(PieceStyle style, int cell) {
  static std::map<std::pair<PieceStyle, int>, QImage> drawn;
  QImage& set = drawn[{style, cell}];
  if (set.isNull()) set = PieceSet(cell, Qt::white, Qt::white);
  return set;
}

}  // namespace artwork
