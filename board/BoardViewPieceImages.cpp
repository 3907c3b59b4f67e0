// The twelve piece images, cut from a piece-set bitmap: six columns (pawn,
// knight, bishop, rook, queen, king, the order of the piece letters) by four
// rows (white images, their masks, black images, their masks) of square cells.

#include "board/BoardView.h"
#include "chess/Pieces.h"
#include "platform/GraphicControl.h"

#include <QPainter>

namespace {

TBitmap Cell(const TBitmap& source, int column, int row, int size) {
  return TBitmap(source.Image().copy(column * size, row * size, size, size));
}

// A set drawn for ratio 1 shown on a screen of a higher ratio: its pieces
// scaled smoothly to the screen's pixels rather than doubled, their masks
// kept sharp, without grey.
TBitmap ForRatio(const TBitmap& source, qreal ratio) {
  if (source.Image().devicePixelRatio() != 1 || ratio == 1) return source;
  const int cell = source.Height() / 4, scaledCell = qRound(cell * ratio);
  QImage scaled(6 * scaledCell, 4 * scaledCell, QImage::Format_RGB32);
  QPainter painter(&scaled);
  for (int row = 0; row < 4; ++row) {
    const bool mask = row % 2 == 1;
    painter.drawImage(0, row * scaledCell,
                      source.Image()
                          .copy(0, row * cell, 6 * cell, cell)
                          .scaled(6 * scaledCell, scaledCell, Qt::IgnoreAspectRatio,
                                  mask ? Qt::FastTransformation : Qt::SmoothTransformation));
  }
  painter.end();
  scaled.setDevicePixelRatio(qreal(scaledCell) / cell);
  return TBitmap(std::move(scaled));
}

}  // namespace

bool TBoardView::IsValidPieceSet(const TBitmap* bitmap) {
  return bitmap && bitmap->Width() > 0 && bitmap->Height() > 0 && 2 * bitmap->Width() == 3 * bitmap->Height();
}

// A custom set that is unsuitable gives way to the built-in one. A set drawn
// for a higher device pixel ratio has cells of that many more pixels, shown
// at the size the ratio divides them to.
void TBoardView::BuildPieceImages() {
  const TBitmap source = ForRatio(IsValidPieceSet(&FCustomPieceSet) ? FCustomPieceSet : FDefaultPieceSet,
                                  FControl.devicePixelRatioF());
  const int size = source.Height() / 4;
  FPieceSize = qRound(size / source.Image().devicePixelRatio());
  FPieceImages.Masked = true;
  FPieceImages.SetSize(FPieceSize, FPieceSize);
  for (int colour = 0; colour < 2; ++colour) {
    for (int kind = 0; kind < 6; ++kind) {
      const TBitmap image = Cell(source, kind, 2 * colour, size);
      const TBitmap mask = Cell(source, kind, 2 * colour + 1, size);
      FPieceIndex[colour][kind] = FPieceImages.Add(image, &mask);
    }
  }
}

int TBoardView::PieceImageIndex(char letter) const {
  const std::size_t p = chess::kPieceLetters.find(letter);
  if (p == std::string_view::npos) return -1;
  return FPieceIndex[p / 6][p % 6];
}

void TBoardView::LoadDefaultPieceSet() { FDefaultPieceSet.LoadFromResourceName("SETKOLDAR40"); }

// An unsuitable set is ignored; none brings back the built-in set.
void TBoardView::SetCustomPieceSet(const TBitmap* value) {
  if (value && !IsValidPieceSet(value)) return;
  FCustomPieceSet.Assign(value);
  BuildPieceImages();
  Paint();
}
