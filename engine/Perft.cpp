/*
 * Counts the positions reached after depth moves by making and unmaking every generated move
 * recursively; Perft gives no count once the move stacks run out of room.
 */
#include "engine/ChessThread.h"

using namespace engine;

std::optional<std::uint64_t> TChessThread::Perft(int depth) {
  FPerftOverflow = false;
  const std::uint64_t leaves = CountLeaves(depth);
  if (FPerftOverflow) return std::nullopt;
  return leaves;
}

// Every leaf is reached by making the move, as the search does.
std::uint64_t TChessThread::CountLeaves(int depth) {
  if (depth == 0) return 1;
  if (!RoomToGenerate()) {
    FPerftOverflow = true;
    return 0;
  }
  GenerateMoves();
  std::uint64_t leaves = 0;
  for (int i = FMoveFirst[FPly]; i < FMoveLast[FPly]; ++i) {
    // Generated moves are pseudo-legal; MakeMove refuses those leaving the own king attacked, so
    // only legal moves are counted.
    if (!MakeMove(FMoves[i].Move)) continue;
    leaves += CountLeaves(depth - 1);
    UnmakeMove();
  }
  return leaves;
}
