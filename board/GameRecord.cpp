// Replay of the game record: an earlier position shown on the board.

#include "board/ChessBrd.h"

bool TChessBrd::GotoMove(int moveNumber, bool whiteToMove) {
  StopThinking();
  const std::string previous = Position();
  if (!FGame.GotoMove(moveNumber, whiteToMove)) return false;
  RedrawChangedSquares(previous);
  return true;
}

bool TChessBrd::UndoMove() {
  StopThinking();
  const std::string previous = Position();
  if (!FGame.UndoMove()) return false;
  RedrawChangedSquares(previous);
  return true;
}
