// The game state's setters and the operations that start a game: each stops
// the engine before the position changes and repaints what changed.

#include "board/ChessBrd.h"

#include <algorithm>

void TChessBrd::SetPosition(const std::string& value) {
  StopThinking();
  FGame.SetPlacement(value);
  Paint();
}

void TChessBrd::SetWhiteToMove(bool value) {
  StopThinking();
  FGame.SetWhiteToMove(value);
}

void TChessBrd::SetEnPassant(Square value) {
  if (!chess::TGame::IsEnPassantSquare(value)) return;
  StopThinking();
  FGame.SetEnPassant(value);
}

void TChessBrd::ResetGame() {
  StopThinking();
  FGame.Reset();
}

void TChessBrd::NewGame() {
  ResetGame();
  Paint();
}

chess::TResult<void> TChessBrd::LoadFen(const std::string& fen) {
  StopThinking();
  chess::TResult<void> loaded = FGame.LoadFen(fen);
  if (loaded) Paint();
  return loaded;
}

void TChessBrd::SetGame(const chess::TGame& game) {
  StopThinking();
  const char promotionPiece = FGame.PromotionPiece();
  FGame = game;
  FGame.SetPromotionPiece(promotionPiece);
  Paint();
}

void TChessBrd::SetResizeMinSize(int value) { FResizeMinSize = std::min(value, FResizeMaxSize); }

void TChessBrd::SetResizeMaxSize(int value) { FResizeMaxSize = std::max(value, FResizeMinSize); }
