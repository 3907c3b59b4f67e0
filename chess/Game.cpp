// The game's state and the operations that start a game.

#include "chess/Game.h"

#include "chess/Fen.h"

namespace chess {

void TGame::SetEnPassant(Square value) {
  // A square outside ranks 6 and 3 leaves the stored en-passant square unchanged.
  if (IsEnPassantSquare(value)) FPosition.EnPassant = value;
}

void TGame::Reset() { SetUp(TPosition(), 1); }

void TGame::SetUp(const TPosition& position, int fullMoveNumber) {
  FPosition = position;
  FCurrentMove = 1;
  FFirstMoveNumber = fullMoveNumber;
  // The record restarts at move 1 with the position's side to move, so its first half-move may be
  // Black's.
  FRecord.Start(FCurrentMove, FPosition.WhiteToMove);
  FOutOfTime = false;
}

TResult<void> TGame::LoadFen(std::string_view fen) {
  TResult<TFen> read = ReadFen(fen);
  if (!read) return TFailure{read.Error()};
  // SetUp runs only after a successful read, so a refused FEN leaves the game untouched.
  SetUp(read->Position, read->FullMoveNumber);
  return {};
}

std::string TGame::Fen() const { return WriteFen(FPosition, FCurrentMove); }

}  // namespace chess
