#include "board/ChessBrd.h"

#include "board/ChessThread.h"

TChessBrd::TChessBrd(QWidget* parent) : TGraphicControl(parent) {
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
