// The game's state and the operations that start a game.

#include "chess/Game.h"

#include "chess/Fen.h"

namespace chess {

void TGame::SetEnPassant(Square value) {
  if (IsEnPassantSquare(value)) FPosition.EnPassant = value;
}

void TGame::Reset() {
  FPosition = TPosition();
  FCurrentMove = 1;
  FFirstMoveNumber = 1;
  FRecord.Start(FCurrentMove, FPosition.WhiteToMove);
}

bool TGame::LoadFen(std::string_view fen, std::string* error) {
  TPosition position;
  int moveNumber = 1;
  const std::string reason = ReadFen(fen, position, moveNumber);
  if (!reason.empty()) {
    if (error) *error = reason;
    return false;
  }
  FPosition = position;
  FCurrentMove = 1;
  FFirstMoveNumber = moveNumber;
  FRecord.Start(FCurrentMove, FPosition.WhiteToMove);
  return true;
}

std::string TGame::Fen() const { return WriteFen(FPosition, FCurrentMove); }

}  // namespace chess
