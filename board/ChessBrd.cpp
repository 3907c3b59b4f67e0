#include "board/ChessBrd.h"

#include "engine/ChessThread.h"

TChessBrd::TChessBrd(QWidget* parent) : TGraphicControl(parent) {
  FBoard[0] = '_';
  FBoard[65] = '\0';
  FLineStyle.Color = clBlack;
  FCoordFont.Color = clWhite;
  FCoordFont.Name = "Arial";
  FCoordFont.Size = 7;
  FCoordFont.Pitch = fpDefault;
  FTurnCheckTimer.Owner = this;

  LoadDefaultPieceSet();
  BuildPieceImages();
  SetBounds(0, 0, 8 * FSizeOfSquare + 2 * FSizeOfBorder, 8 * FSizeOfSquare + 2 * FSizeOfBorder);
  ResetGame();
  if (!Designing()) CreateEngineThread();
  InitAccess();
}

// The thread reads our fields; it must be gone before they are.
TChessBrd::~TChessBrd() { FThread.reset(); }

Square TChessBrd::SquareAt(int file, int rank) {
  if (file < 1 || file > 8 || rank < 1 || rank > 8) return None;
  return static_cast<Square>((8 - rank) * 8 + file);
}

int TChessBrd::PieceColor(Square s) const {
  const char c = s <= H1 ? FBoard[s] : '_';
  if (c >= 'B' && c <= 'R') return 1;
  if (c >= 'b' && c <= 'r') return 0;
  return -1;
}

MoveInfo& TChessBrd::Slot(int moveNumber, bool whiteToMove) {
  return FHistory[moveNumber - 1][whiteToMove ? 0 : 1];
}

const MoveInfo& TChessBrd::Slot(int moveNumber, bool whiteToMove) const {
  return FHistory[moveNumber - 1][whiteToMove ? 0 : 1];
}
