// The game side's state: the setters and the operations that start a game,
// each stopping the engine before the position changes, and replay of the
// game record. The view is told what to show anew.

#include "board/BoardGame.h"

#include "board/ChessThread.h"
#include "platform/GraphicControl.h"

TBoardGame::TBoardGame(TGraphicControl& owner, const TBoardEvents& events, TGameDisplay& display)
    : FOwner(owner), FEvents(events), FDisplay(display) {
  FTurnCheckTimer.Owner = &owner;
  CreateEngineThread();
  ResetGame();
}

// The thread reads our fields; it must be gone before they are.
TBoardGame::~TBoardGame() { FThread.reset(); }

void TBoardGame::SetPosition(const std::string& value) {
  StopThinking();
  FGame.SetPlacement(value);
  FDisplay.ShowPosition();
}

void TBoardGame::SetWhiteToMove(bool value) {
  StopThinking();
  FGame.SetWhiteToMove(value);
}

void TBoardGame::SetEnPassant(Square value) {
  if (!chess::TGame::IsEnPassantSquare(value)) return;
  StopThinking();
  FGame.SetEnPassant(value);
}

void TBoardGame::ResetGame() {
  StopThinking();
  FGame.Reset();
}

void TBoardGame::NewGame() {
  ResetGame();
  FDisplay.ShowPosition();
}

chess::TResult<void> TBoardGame::LoadFen(const std::string& fen) {
  StopThinking();
  chess::TResult<void> loaded = FGame.LoadFen(fen);
  if (loaded) FDisplay.ShowPosition();
  return loaded;
}

void TBoardGame::SetGame(const chess::TGame& game) {
  StopThinking();
  const char promotionPiece = FGame.PromotionPiece();
  FGame = game;
  FGame.SetPromotionPiece(promotionPiece);
  FDisplay.ShowPosition();
}

bool TBoardGame::GotoMove(int moveNumber, bool whiteToMove) {
  StopThinking();
  const std::string previous = Position();
  if (!FGame.GotoMove(moveNumber, whiteToMove)) return false;
  FDisplay.ShowChangedSquares(previous);
  return true;
}

bool TBoardGame::UndoMove() {
  StopThinking();
  const std::string previous = Position();
  if (!FGame.UndoMove()) return false;
  FDisplay.ShowChangedSquares(previous);
  return true;
}
